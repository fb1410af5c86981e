#include "winsock/resolver.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <netdb.h>
#include <resolv.h>
#include <vector>

namespace winsock {
namespace {

// Entries larger than this are treated as not found rather than grown into.
constexpr std::size_t kMaxBuffer = std::size_t { 16 } << 20;

class SystemResolver final : public Resolver {
public:
    bool prepare() override { return res_init() == 0; }

    bool release() override
    {
        res_nclose(&_res);
        return true;
    }

    const hostent* byName(const char* name) override
    {
        return lookup(
            [name](::hostent* entry, char* buffer, std::size_t size, ::hostent** result,
                int* error) { return gethostbyname_r(name, entry, buffer, size, result, error); });
    }

    const hostent* byAddress(std::uint32_t address) override
    {
        return lookup([&address](::hostent* entry, char* buffer, std::size_t size,
                          ::hostent** result, int* error) {
            return gethostbyaddr_r(
                &address, sizeof address, AF_INET, entry, buffer, size, result, error);
        });
    }

private:
    // Runs one reentrant glibc lookup, growing the buffer while glibc says it
    // is too small. Found or not is decided by the result pointer alone.
    template <typename Call> const hostent* lookup(Call call)
    {
        for (;;) {
            ::hostent* result = nullptr;
            int hostError = 0;
            const int status
                = call(&glibcEntry_, buffer_.data(), buffer_.size(), &result, &hostError);
            if (status == ERANGE && buffer_.size() < kMaxBuffer) {
                buffer_.resize(buffer_.size() * 2);
                continue;
            }
            if (result == nullptr)
                return nullptr;
            entry_.h_name = result->h_name;
            entry_.h_aliases = result->h_aliases;
            entry_.h_addrtype = static_cast<short>(result->h_addrtype);
            entry_.h_length = static_cast<short>(result->h_length);
            entry_.h_addr_list = result->h_addr_list;
            return &entry_;
        }
    }

    std::vector<char> buffer_ = std::vector<char>(1024);
    ::hostent glibcEntry_ {};
    hostent entry_ {};
};

SystemResolver& systemLookups()
{
    thread_local SystemResolver resolver;
    return resolver;
}

} // namespace

Resolver& currentResolver()
{
    Resolver* const replaced = replacementResolver();
    return replaced != nullptr ? *replaced : systemLookups();
}

const hostent* gethostbyname(const char* name)
{
    if (name == nullptr)
        return nullptr;
    // Without a replacement the system's lookups are called directly: the
    // seam for tests costs one test of a pointer.
    if (Resolver* const replaced = replacementResolver())
        return replaced->byName(name);
    return systemLookups().byName(name);
}

const hostent* gethostbyaddr(const char* addr, int len, int type)
{
    if (addr == nullptr || type != AF_INET || len != 4)
        return nullptr;
    std::uint32_t address = 0;
    std::memcpy(&address, addr, sizeof address);
    if (Resolver* const replaced = replacementResolver())
        return replaced->byAddress(address);
    return systemLookups().byAddress(address);
}

} // namespace winsock
