#pragma once

// Stored window descriptions: the text form that forms are built from.
//
//   object formMain: TformMain        a component: its name and class
//     Left = 251                      an integer
//     Caption = 'Quorvelt'            a string; '' is a quote inside one
//     Color = clBtnFace               an identifier
//     Font.Style = [fsBold]           a set of identifiers
//     object txtName: TEdit           an owned component, in creation order
//       OnChange = txtNameChange      an event, bound to the handler so named
//     end
//   end
//
// A line comment starts with //. Texts are in the program's 8-bit encoding.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent;
class TForm;

// An error in a stored description: malformed text, or a name (class,
// property, handler, field) that the program does not know. Its message
// says where.
class EDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DescriptionValue {
public:
    enum class Kind { integer, string, identifier, set };

    static DescriptionValue integer(long long value);
    static DescriptionValue string(std::string text);
    static DescriptionValue identifier(std::string name);
    static DescriptionValue set(std::vector<std::string> members);

    [[nodiscard]] Kind kind() const { return kind_; }

    // The value as the given kind; another kind throws EDescriptionError.
    [[nodiscard]] int asInt() const;
    [[nodiscard]] const std::string& asString() const;
    [[nodiscard]] const std::string& asIdentifier() const;
    [[nodiscard]] bool asBool() const; // True or False
    [[nodiscard]] const std::vector<std::string>& asSet() const;

private:
    Kind kind_ = Kind::integer;
    long long integer_ = 0;
    std::string text_;
    std::vector<std::string> members_;
};

struct DescriptionProperty {
    std::string name;
    DescriptionValue value;
    int line = 0;
};

struct ObjectDescription {
    std::string name;
    std::string className;
    std::vector<DescriptionProperty> properties;
    std::vector<ObjectDescription> children;
    int line = 0;
};

// Reads the text of one description. Throws EDescriptionError.
ObjectDescription parseDescription(std::string_view text);

// The stored description of a form class, found by the class name among the
// executable's stored resources; throws EDescriptionError when there is none.
std::string_view storedDescription(std::string_view className);

// The name a form class's description is stored under: the class name in
// capitals.
std::string storedDescriptionName(std::string_view className);

// Makes a new component owned by the form.
using ComponentMaker = TComponent* (*)(TForm& owner);

// Lets descriptions create components of the class className. Each class of
// component registers itself so from its own file, as the program starts
// (that file is in the program whenever the program uses the class). Returns
// true, for the static it initialises.
bool registerComponentClass(std::string className, ComponentMaker make);

// A component of the class registered as className owned by the form, or
// nullptr when no class is registered so.
TComponent* createComponent(const std::string& className, TForm& owner);

} // namespace vcl
