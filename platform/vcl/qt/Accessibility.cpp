// The toolkit's accessibility interface of a described widget, made from the
// framework's description of it: every answer is read from the description
// as it stands. The default action is the toolkit's press (the one action a
// screen reader performs on a button or a link over AT-SPI); it gives the
// widget no keyboard access.

#include "Accessibility.h"

#include "Text.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <utility>

namespace vcl::qt {

namespace {

QAccessible::Role toolkitRole(ws::TAccessibleRole role)
{
    switch (role) {
    case ws::TAccessibleRole::window:
        return QAccessible::Window;
    case ws::TAccessibleRole::textField:
        return QAccessible::EditableText;
    case ws::TAccessibleRole::pushButton:
        return QAccessible::PushButton;
    case ws::TAccessibleRole::link:
        return QAccessible::Link;
    case ws::TAccessibleRole::staticText:
        break;
    }
    return QAccessible::StaticText;
}

class DescribedAccessible final : public QAccessibleWidget {
public:
    DescribedAccessible(QWidget* widget, Described& described)
        : QAccessibleWidget(widget, toolkitRole(described.description().role))
        , described_(described)
    {
    }

    [[nodiscard]] QAccessible::Role role() const override
    {
        return toolkitRole(description().role);
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return toQString(description().name);
        return QAccessibleWidget::text(t);
    }

    // The toolkit's own states of the widget (shown, focused, enabled), and
    // the description's.
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focusable = description().focusable;
        state.defaultButton = description().isDefault;
        state.readOnly = description().readOnly;
        state.linked = description().linked;
        return state;
    }

    [[nodiscard]] QStringList actionNames() const override
    {
        if (description().action == ws::TAccessibleAction::none)
            return {};
        return { pressAction() };
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && description().action != ws::TAccessibleAction::none)
            described_.performDefaultAction();
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] const ws::AccessibleState& description() const
    {
        return described_.description();
    }

    Described& described_;
};

QAccessibleInterface* accessibleFor(const QString& /*key*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    auto* described = dynamic_cast<Described*>(object);
    if (widget == nullptr || described == nullptr
        || described->description().role == ws::TAccessibleRole::textField)
        return nullptr;
    return new DescribedAccessible(widget, *described);
}

} // namespace

void Described::describe(const ws::AccessibleState& description)
{
    const ws::AccessibleState previous = std::exchange(description_, description);
    // The toolkit's own interface of a text field takes the name from here,
    // and tells a screen reader of its change.
    if (previous.name != description.name)
        widget_.setAccessibleName(toQString(description.name));
    if (previous.isDefault != description.isDefault && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.defaultButton = true;
        QAccessibleStateChangeEvent event(&widget_, changed);
        QAccessible::updateAccessibility(&event);
    }
}

// The widgets' own interfaces come from a factory that the application
// object installs as it starts, and the factory installed last is asked
// first.
void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

} // namespace vcl::qt
