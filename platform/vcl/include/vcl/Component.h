#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vcl {

class DescriptionValue;

// An event handler of a form, bound to a control's event by name.
using TNotifyEvent = std::function<void()>;

// Runs an event handler. An error escaping it is shown in the application's
// error box, and the program goes on as before; with no application object,
// the error goes on to the caller.
void callHandler(const TNotifyEvent& handler);

// The root of ownership: a component owns the components created with it as
// their owner and destroys them with itself, the last created first.
class TComponent {
public:
    explicit TComponent(TComponent* owner);
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    [[nodiscard]] TComponent* owner() const { return owner_; }

    // The components owned, in the order they were created.
    [[nodiscard]] const std::vector<TComponent*>& components() const { return components_; }
    // Those of them that are Components, in the same order.
    template <typename Component> [[nodiscard]] std::vector<Component*> componentsOf() const
    {
        std::vector<Component*> result;
        for (TComponent* component : components_) {
            if (auto* wanted = dynamic_cast<Component*>(component))
                result.push_back(wanted);
        }
        return result;
    }
    // The owned component of that name, or nullptr.
    [[nodiscard]] TComponent* findComponent(const std::string& name) const;

    // True while the component's stored description is being read.
    [[nodiscard]] bool loading() const;

    // Sets a property read from a stored description. False when the class
    // has no such property; a value of the wrong kind throws
    // EDescriptionError.
    virtual bool setProperty(const std::string& property, const DescriptionValue& value);

    // Runs once the whole description of the component's form has been read:
    // a property naming another component can then find it. Throws
    // EDescriptionError.
    virtual void loaded() { }

protected:
    // Destroys the owned components now, the last created first.
    void destroyComponents();

    // Marks the component and its owned ones as being read, or read.
    void setLoading(bool on) { loading_ = on; }

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    bool loading_ = false;
};

} // namespace vcl
