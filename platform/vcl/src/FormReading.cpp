// Building a form from its class's stored description.

#include "vcl/Description.h"
#include "vcl/Form.h"

#include <map>

namespace vcl {

namespace {

// Made on first use: the classes register themselves while the program's
// statics are made, in no fixed order.
std::map<std::string, ComponentMaker, std::less<>>& componentClasses()
{
    // A function-local static is constructed by the first call, so a registration from another
    // file's static initializer finds a finished map whichever file is initialized first.
    static std::map<std::string, ComponentMaker, std::less<>> classes;
    return classes;
}

// Sets every property of one described component, saying where a failure is.
void applyProperties(
    TComponent& component, const ObjectDescription& description, const std::string& where)
{
    for (const DescriptionProperty& property : description.properties) {
        const std::string at = where + ": line " + std::to_string(property.line) + ": "
            + description.name + "." + property.name;
        try {
            // Thrown inside the try, so a refused property gets the same location prefix as a bad
            // value.
            if (!component.setProperty(property.name, property.value))
                throw EDescriptionError(description.className + " has no such property");
        } catch (const EDescriptionError& error) {
            throw EDescriptionError(at + ": " + error.what());
        }
    }
}

} // namespace

// Returns true so that a namespace-scope constant can call it as its initializer. Registering a
// name again replaces the earlier maker.
bool registerComponentClass(std::string className, ComponentMaker make)
{
    componentClasses()[std::move(className)] = make;
    return true;
}

// Gives null for an unregistered class and leaves the error to the caller, which knows the line.
TComponent* createComponent(const std::string& className, TForm& owner)
{
    const auto& classes = componentClasses();
    const auto known = classes.find(className);
    return known != classes.end() ? known->second(owner) : nullptr;
}

void TForm::readDescription(
    const std::string& className, std::vector<Field> fields, std::vector<Handler> handlers)
{
    // Stored before any property is applied, because an event property such as TLabel's OnClick
    // asks the form for its handler while it is being set.
    handlers_ = std::move(handlers);
    ObjectDescription description;
    try {
        description = parseDescription(storedDescription(className));
    } catch (const EDescriptionError& error) {
        throw EDescriptionError(className + ": " + error.what());
    }
    if (description.className != className)
        throw EDescriptionError(className + ": the description is of " + description.className);

    setName(description.name);
    setLoading(true);
    applyProperties(*this, description, className);
    for (const ObjectDescription& child : description.children) {
        const std::string at = className + ": line " + std::to_string(child.line) + ": ";
        TComponent* component = createComponent(child.className, *this);
        if (component == nullptr)
            throw EDescriptionError(at + "unknown class " + child.className);
        // Checked before the new component takes its name, so that the search cannot find the
        // component itself.
        if (findComponent(child.name) != nullptr)
            throw EDescriptionError(at + "a second component " + child.name);
        component->setName(child.name);
        // Descriptions nest one level only: the form owns every component directly.
        if (!child.children.empty())
            throw EDescriptionError(at + child.name + " cannot own components");
        applyProperties(*component, child, className);
    }
    // Runs once every component exists, since loaded() may look others up by name: a label's
    // FocusControl may be described after the label.
    for (TComponent* component : components()) {
        try {
            component->loaded();
        } catch (const EDescriptionError& error) {
            throw EDescriptionError(className + ": " + error.what());
        }
    }
    setLoading(false);

    // Fields are bound last, when all names are known; assign returning false means the component
    // found is of another class.
    for (const Field& field : fields) {
        TComponent* named = findComponent(field.name);
        if (named == nullptr)
            throw EDescriptionError(className + ": no component " + field.name + " for its field");
        if (!field.assign(named))
            throw EDescriptionError(className + ": " + field.name + " is not of its field's class");
    }
}

} // namespace vcl
