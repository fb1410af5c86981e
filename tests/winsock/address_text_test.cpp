// The address-text conversion against a table of known answers. Each row
// keeps its basis: a run on the platform the conversion follows, that
// platform's documentation, or the conversion rules themselves.

#include "AddressTextTable.h"
#include "winsock/winsock.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Row = testsupport::AddressTextRow;

// The rows are read once, on the first call, and shared from then on. That call comes from the
// suite's registration, before any test runs; a local static is ready by then, whatever order the
// globals are built in.
const std::vector<Row>& table()
{
    static const std::vector<Row> rows = testsupport::readAddressTextTable(ADDRESS_TEXT_TABLE);
    return rows;
}

// "a.b.c.d" as the value inet_addr gives for it: the bytes in network order.
std::uint32_t networkValue(const std::string& dotted)
{
    if (dotted == "NONE")
        return INADDR_NONE;
    std::array<unsigned char, 4> bytes {};
    std::istringstream parts(dotted);
    std::string part;
    for (auto& byte : bytes) {
        std::getline(parts, part, '.');
        byte = static_cast<unsigned char>(std::stoi(part));
    }
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

class AddressText : public testing::TestWithParam<Row> { };

} // namespace

namespace testsupport {
// GoogleTest finds this by the row's type, so it must stay in that type's namespace.
void PrintTo(const AddressTextRow& row, std::ostream* out)
{
    *out << "line " << row.line;
}
} // namespace testsupport

namespace {

// An empty table would generate no parameterised tests and so no failure; this test makes that
// visible.
TEST(AddressTextTable, IsReadable)
{
    ASSERT_FALSE(table().empty()) << ADDRESS_TEXT_TABLE;
}

TEST_P(AddressText, ConvertsAsTheTableSays)
{
    const Row& row = GetParam();
    EXPECT_EQ(winsock::inet_addr(row.input), networkValue(row.expected))
        << "line " << row.line << " (" << row.basis << ")";
    EXPECT_EQ(winsock::inet_addr(row.input.c_str()), networkValue(row.expected))
        << "line " << row.line << ", as a C string";
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressText, testing::ValuesIn(table()), [](const testing::TestParamInfo<Row>& row) {
        // Test names must be unique and hold only letters, digits and underscores: the line number
        // gives the first, and the basis must begin with such characters.
        return "line" + std::to_string(row.param.line) + "_" + row.param.basis.substr(0, 3);
    });

TEST(AddressText, EndsAtTheFirstNul)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the characters after the NUL in the view; a plain literal would lose
    // them before the conversion saw them.
    EXPECT_EQ(winsock::inet_addr("1.2.3.4\0garbage"sv), networkValue("1.2.3.4"));
    // The literal is split because "\04" would be read as one octal escape.
    EXPECT_EQ(winsock::inet_addr("1.2.3.\0"
                                 "4"sv),
        INADDR_NONE);
    EXPECT_EQ(winsock::inet_addr(""sv), INADDR_NONE);
    EXPECT_EQ(winsock::inet_addr(" \0"
                                 "1.2.3.4"sv),
        networkValue("0.0.0.0"))
        << "a lone space";
    EXPECT_EQ(winsock::inet_addr("  \0"sv), INADDR_NONE);
    EXPECT_EQ(winsock::inet_addr(static_cast<const char*>(nullptr)), INADDR_NONE);
}

TEST(AddressText, HugeTextsAreHandled)
{
    const std::string digits(1 << 20, '0');
    EXPECT_EQ(winsock::inet_addr(digits + "1"), networkValue("0.0.0.1")) << "leading zeros";
    // A number far beyond 32 bits must be refused, not wrapped round to some address.
    EXPECT_EQ(winsock::inet_addr(std::string(1 << 20, '9')), INADDR_NONE);
    EXPECT_EQ(winsock::inet_addr("1.2.3.4 " + std::string(1 << 20, 'x')), networkValue("1.2.3.4"));
    EXPECT_EQ(winsock::inet_addr(std::string(1 << 20, '.')), INADDR_NONE);
}

} // namespace
