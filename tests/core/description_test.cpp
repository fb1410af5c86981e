// The lookup window's stored description, read back through the framework's
// objects: every value the description gives, the handlers bound by name,
// and the form class's fields filled with the components of their names.

#include "LookupWindowTest.h"
#include "vcl/IpSocket.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The link's text as the program holds it, in the platform's 8-bit text:
// UTF-8 on Linux, Windows-1252 on Windows, as the description is stored.
#ifdef _WIN32
constexpr const char* kLinkText = "M\xE1s programas y nuevas versiones en https://quorvelt.example";
#else
// Here the á takes two bytes, C3 A1, where the Windows branch spells one, E1. That branch can
// write the escape straight before the s because s is no hexadecimal digit and so ends it. The
// texts are compared byte for byte, so this file has to stay UTF-8.
constexpr const char* kLinkText = "Más programas y nuevas versiones en https://quorvelt.example";
#endif

// The form class keeps its fields private. An explicit instantiation may
// name private members (access is not checked there), so this one hands the
// fields' member pointers to a friend function that reads them.
template <auto... Fields> struct FieldReader {
    // A friend defined inside a class template is still an ordinary function, and it gets its body
    // only when the template is instantiated. A second instantiation with other fields would
    // define the same function again, so there can be just one. The pack expands in argument
    // order, which fixes the order of the result.
    friend std::vector<const vcl::TComponent*> fieldsOf(const TformMenuPrincipal& form)
    {
        return { (form.*Fields)... };
    }
};

// Without this declaration the calls below would not compile: the friend is hidden from normal
// lookup, and argument-dependent lookup searches the classes of the arguments, which do not
// include FieldReader.
std::vector<const vcl::TComponent*> fieldsOf(const TformMenuPrincipal& form);

// The order here must match the list of names in FieldsFilledByName, which compares the two
// position by position. A field added to the form class has to be added in both places.
template struct FieldReader<&TformMenuPrincipal::txtIP, &TformMenuPrincipal::txtNombre,
    &TformMenuPrincipal::bNombre, &TformMenuPrincipal::Label1, &TformMenuPrincipal::Label2,
    &TformMenuPrincipal::TcpServer1, &TformMenuPrincipal::bIP, &TformMenuPrincipal::Label3,
    &TformMenuPrincipal::LWEB>;

class DescriptionTest : public coretest::LookupWindowTest {
protected:
    // Created but not shown, so there are no native peers yet and the controls still have their
    // described bounds. Showing the window would already replace the size of the labels that fit
    // their text.
    void SetUp() override { createWindow(); }
};

TEST_F(DescriptionTest, Form)
{
    EXPECT_EQ(form->name(), "formMenuPrincipal");
    EXPECT_EQ(form->caption(), "Quorvelt");
    EXPECT_EQ(form->left(), 251);
    EXPECT_EQ(form->top(), 195);
    EXPECT_EQ(form->clientWidth(), 357);
    EXPECT_EQ(form->clientHeight(), 195);
    EXPECT_EQ(form->color(), vcl::clBtnFace);
    EXPECT_FALSE(form->sizeable()) << "a single fixed border";
    EXPECT_TRUE(form->borderIcons().systemMenu);
    EXPECT_TRUE(form->borderIcons().minimize);
    EXPECT_FALSE(form->borderIcons().maximize);
    EXPECT_EQ(form->pixelsPerInch(), 96);
    EXPECT_EQ(form->textHeight(), 13);
    // Font heights are stored negative. 8 points at 96 pixels per inch are 8 * 96 / 72 = 10.67,
    // rounded to 11, hence -11.
    const vcl::TFont font { "MS Sans Serif", -11, false, vcl::clWindowText, vcl::kDefaultCharset };
    EXPECT_EQ(form->font(), font);
    EXPECT_EQ(fake.formsAlive(), 0) << "no window before the form is shown";
}

TEST_F(DescriptionTest, ComponentsInCreationOrder)
{
    std::vector<std::string> names;
    for (const vcl::TComponent* component : form->components())
        names.push_back(component->name());
    EXPECT_EQ(names,
        (std::vector<std::string> { "Label1", "txtIP", "bNombre", "Label2", "txtNombre", "bIP",
            "Label3", "LWEB", "TcpServer1" }));
    for (const vcl::TComponent* component : form->components())
        EXPECT_EQ(component->owner(), form) << component->name();
    EXPECT_EQ(form->controls().size(), 8U) << "the socket component is no control";
    // The labels come between these four among the components but take no place in the tab order,
    // so the positions run from 0 to 3 without gaps, as the rows in the Controls test have them.
    EXPECT_EQ(
        form->tabOrder(), (std::vector<vcl::TWinControl*> { txtIP, bNombre, txtNombre, bIP }));
}

TEST_F(DescriptionTest, FieldsFilledByName)
{
    std::vector<const vcl::TComponent*> named;
    for (const char* name : { "txtIP", "txtNombre", "bNombre", "Label1", "Label2", "TcpServer1",
             "bIP", "Label3", "LWEB" })
        named.push_back(form->findComponent(name));
    // Equality alone would also hold if a name were not found and its field were null too, so the
    // loop after it requires every field to be set.
    EXPECT_EQ(fieldsOf(*form), named);
    for (const vcl::TComponent* field : fieldsOf(*form))
        EXPECT_NE(field, nullptr);
}

struct ControlRow {
    const char* name;
    // A reference, since type_info cannot be copied. The objects typeid yields live until the
    // program ends, so the rows may refer to them.
    const std::type_info& type;
    vcl::TRect bounds;
    const char* text;
    vcl::TFont font;
    int tabOrder; // -1 for a control without one
};

TEST_F(DescriptionTest, Controls)
{
    using vcl::kAnsiCharset;
    using vcl::kDefaultCharset;
    const vcl::TFont lucida { "Lucida Bright", -13, true, vcl::clBlack, kAnsiCharset };
    const vcl::TFont papyrus { "Papyrus", -13, false, vcl::clWindowText, kAnsiCharset };
    const ControlRow rows[] = {
        { "Label1", typeid(vcl::TLabel), { 8, 8, 183, 15 }, "IP (Red local/Web Internet)", lucida,
            -1 },
        { "txtIP", typeid(vcl::TEdit), { 8, 32, 233, 21 }, "127.0.0.1",
            { "Microsoft Sans Serif", -11, false, vcl::clWindowText, kAnsiCharset }, 0 },
        { "bNombre", typeid(vcl::TButton), { 245, 32, 106, 25 }, "Obtener nombre", papyrus, 1 },
        { "Label2", typeid(vcl::TLabel), { 8, 76, 82, 15 }, "URL Web/PC", lucida, -1 },
        { "txtNombre", typeid(vcl::TEdit), { 8, 96, 233, 24 }, "",
            { "Microsoft Sans Serif", -13, false, vcl::clWindowText, kAnsiCharset }, 2 },
        { "bIP", typeid(vcl::TButton), { 245, 96, 106, 25 }, "Obtener IP", papyrus, 3 },
        { "Label3", typeid(vcl::TLabel), { 87, 143, 178, 15 }, "Quorvelt v. 1.0.1.35",
            { "MS Sans Serif", -11, false, vcl::clMaroon, kDefaultCharset }, -1 },
        { "LWEB", typeid(vcl::TLabel), { 0, 177, 357, 18 }, kLinkText,
            { "MS Sans Serif", -11, false, vcl::clBlue, kDefaultCharset }, -1 },
    };
    for (const ControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto& control = component<vcl::TControl>(row.name);
        // Through a reference to the polymorphic base, typeid gives the object's own class. The
        // match is exact: a class derived from the expected one would fail, which a dynamic_cast
        // would let through.
        EXPECT_EQ(typeid(control), row.type);
        EXPECT_EQ(control.bounds(), row.bounds);
        EXPECT_EQ(control.caption(), row.text);
        EXPECT_FALSE(control.parentFont());
        EXPECT_EQ(control.font(), row.font);
        if (const auto* focusable = dynamic_cast<const vcl::TWinControl*>(&control)) {
            EXPECT_EQ(focusable->tabOrder(), row.tabOrder);
            EXPECT_TRUE(focusable->tabStop());
        } else {
            // Guards the table itself: a row that promises a tab position fails here if its
            // control turns out not to be a TWinControl, instead of passing unchecked.
            EXPECT_EQ(row.tabOrder, -1);
        }
    }
    EXPECT_EQ(typeid(component<vcl::TComponent>("TcpServer1")), typeid(vcl::TTcpServer));
    EXPECT_FALSE(bNombre->defaultFlag());
    EXPECT_FALSE(bIP->defaultFlag());
}

TEST_F(DescriptionTest, Labels)
{
    for (const char* name : { "Label1", "Label2", "Label3" }) {
        SCOPED_TRACE(name);
        const auto& label = component<vcl::TLabel>(name);
        EXPECT_TRUE(label.autoSize());
        EXPECT_EQ(label.align(), vcl::TAlign::alNone);
        EXPECT_EQ(label.alignment(), vcl::TAlignment::taLeftJustify);
        EXPECT_EQ(label.cursor(), vcl::TCursor::crDefault);
        EXPECT_FALSE(label.transparent());
        EXPECT_FALSE(label.onClick) << "a label without a click event";
    }
    // The field labels name their fields for the screen reader.
    EXPECT_EQ(component<vcl::TLabel>("Label1").focusControl(), txtIP);
    EXPECT_EQ(component<vcl::TLabel>("Label2").focusControl(), txtNombre);
    EXPECT_EQ(component<vcl::TLabel>("Label3").focusControl(), nullptr);
    EXPECT_EQ(LWEB->focusControl(), nullptr);
    EXPECT_FALSE(LWEB->autoSize());
    // The described bounds already agree with this alignment: the top at 177 plus the height of 18
    // gives 195, the client height, and the width of 357 is the client width.
    EXPECT_EQ(LWEB->align(), vcl::TAlign::alBottom);
    EXPECT_EQ(LWEB->alignment(), vcl::TAlignment::taCenter);
    EXPECT_EQ(LWEB->cursor(), vcl::TCursor::crHandPoint);
    EXPECT_FALSE(LWEB->transparent());
}

// Shown, the window hands all of it to its native side.
class ShownDescriptionTest : public coretest::LookupWindowTest {
protected:
    void SetUp() override { showWindow(false); }
};

TEST_F(ShownDescriptionTest, ReachesTheNativeWindow)
{
    const fakews::FakeForm& window = fakews::peerOf(*form);
    EXPECT_EQ(window.caption, "Quorvelt");
    EXPECT_EQ(window.color, vcl::clBtnFace);
    EXPECT_FALSE(window.sizeable);
    EXPECT_TRUE(window.borderIcons.systemMenu);
    EXPECT_TRUE(window.borderIcons.minimize);
    EXPECT_FALSE(window.borderIcons.maximize);
    EXPECT_EQ(window.left, 251);
    EXPECT_EQ(window.top, 195);
    // The described size, unscaled. It holds while the display measures text at the described
    // height; at a height of 16, for example, 357 would become 357 * 16 / 13, rounded to 439.
    EXPECT_EQ(window.clientSize, (vcl::TSize { 357, 195 }));
    EXPECT_EQ(window.shown, vcl::TWindowState::wsNormal);

    // The native side is compared with the control's current values and not with the described
    // ones, because showing the window has resized the labels that fit their text.
    for (const vcl::TControl* control : form->controls()) {
        SCOPED_TRACE(control->name());
        const fakews::ControlRecord& native = fakews::recordOf(*control);
        EXPECT_EQ(native.bounds, control->bounds());
        EXPECT_EQ(native.font, control->font());
        EXPECT_EQ(native.text, control->caption());
    }
    // The labels that size themselves keep their corner and fit their text.
    const auto& label = component<vcl::TLabel>("Label1");
    const vcl::TSize text = fakews::FakeLabel::extentOf(label.caption(), label.font());
    // The corner stays at 8, 8, while the described 183 by 15 gives way to the extent of the
    // caption in the label's font.
    EXPECT_EQ(label.bounds(), (vcl::TRect { 8, 8, text.width, text.height }));
    const fakews::FakeLabel& link = fakews::peerOf(*LWEB);
    EXPECT_EQ(link.alignment, vcl::TAlignment::taCenter);
    EXPECT_EQ(link.cursor, vcl::TCursor::crHandPoint);
    EXPECT_FALSE(link.transparent);
    EXPECT_EQ(fakews::peerOf(label).alignment, vcl::TAlignment::taLeftJustify);
    // The native label must point at the edit's native peer, not at the edit itself. Label1 comes
    // before txtIP among the components, so the link has to hold even though the label is the
    // earlier of the two.
    EXPECT_EQ(fakews::peerOf(label).focusControl, txtIP->peer());
    EXPECT_EQ(fakews::peerOf(component<vcl::TLabel>("Label2")).focusControl, txtNombre->peer());
    EXPECT_EQ(fakews::peerOf(component<vcl::TLabel>("Label3")).focusControl, nullptr);
    EXPECT_FALSE(fakews::peerOf(*bNombre).defaultDrawn);
    EXPECT_FALSE(fakews::peerOf(*bIP).defaultDrawn);
}

// Each event runs the handler of its name: the one with that handler's
// effect.
TEST_F(DescriptionTest, EventsBoundByName)
{
    // Calling the event directly runs the handler without changing any text. Each of the two
    // change handlers must set one button's flag and clear the other's, so a swapped pair of
    // bindings shows up here.
    txtIP->onChange();
    EXPECT_TRUE(bNombre->defaultFlag());
    EXPECT_FALSE(bIP->defaultFlag());
    txtNombre->onChange();
    EXPECT_TRUE(bIP->defaultFlag());
    EXPECT_FALSE(bNombre->defaultFlag());

    bNombre->onClick();
    EXPECT_EQ(resolver.addressQueries.size(), 1U);
    EXPECT_EQ(txtNombre->text(), "localhost");
    bIP->onClick();
    EXPECT_EQ(resolver.nameQueries, std::vector<std::string> { "localhost" });
    EXPECT_EQ(txtIP->text(), "");

    LWEB->onClick();
    // An assertion that stops the test, since the next line reads the first call.
    ASSERT_EQ(fakeshell::calls().size(), 1U);
    EXPECT_EQ(fakeshell::calls()[0].file, "https://quorvelt.example");

    // The first two entries come from the direct calls above, the last two from the texts the
    // lookups wrote: first the name, then the emptied address. Clicks are kept in a list of their
    // own, so the order between a click and a change is not checked.
    EXPECT_EQ(takeChanges(),
        (std::vector<std::string> {
            "txtIPChange", "txtNombreChange", "txtNombreChange", "txtIPChange" }));
    EXPECT_EQ(
        takeClicks(), (std::vector<std::string> { "bNombreClick", "bIPClick", "LWEBClick2" }));
}

} // namespace
