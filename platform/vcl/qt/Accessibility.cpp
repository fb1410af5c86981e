// What a screen reader is told of a form and its link, through the toolkit's
// accessibility interfaces (AT-SPI on Linux desktops).
//
// A form's native window is a bare top-level widget, which the toolkit would
// report as a "filler"; it is a window of its own, and is told as one
// ("frame"). A label with the pointing hand over it is a link: it is told as
// one, named by its text, with an action that presses it as a left click
// would, so that a screen reader's user can open what it opens. The action
// gives it no keyboard access: it stays out of the Tab order.

#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace vcl::qt {

namespace {

class FormAccessible final : public QAccessibleWidget {
public:
    explicit FormAccessible(QWidget* window)
        : QAccessibleWidget(window, QAccessible::Window)
    {
    }
};

class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("destroyed(QObject*)"));
    }

    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QStringList actionNames() const override { return { pressAction() }; }

    [[nodiscard]] QString localizedActionDescription(const QString& action) const override
    {
        if (action == pressAction())
            return label()->text();
        return QAccessibleWidget::localizedActionDescription(action);
    }

    // A left click in the middle of the label: the label reports the press
    // and the release to its control, whose rules decide what happens.
    void doAction(const QString& action) override
    {
        if (action != pressAction())
            return;
        QLabel* target = label();
        const QPointF at = QRectF(target->rect()).center();
        const QPointF global = target->mapToGlobal(at);
        QMouseEvent press(
            QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(
            QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
    }

    [[nodiscard]] QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    [[nodiscard]] QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// A form's window is the one bare QWidget that is a window: the program's
// other windows (message boxes, menus, tool tips) are of classes of their
// own.
bool isFormWindow(const QString& key, const QObject* object)
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    return key == QLatin1String("QWidget") && widget != nullptr && widget->isWindow()
        && widget->metaObject() == &QWidget::staticMetaObject;
}

bool isLink(const QString& key, QObject* object)
{
    const auto* label = qobject_cast<const QLabel*>(object);
    return key == QLatin1String("QLabel") && label != nullptr
        && label->testAttribute(Qt::WA_SetCursor)
        && label->cursor().shape() == Qt::PointingHandCursor;
}

QAccessibleInterface* accessibleFor(const QString& key, QObject* object)
{
    if (isFormWindow(key, object))
        return new FormAccessible(static_cast<QWidget*>(object));
    if (isLink(key, object))
        return new LinkAccessible(static_cast<QLabel*>(object));
    return nullptr;
}

} // namespace

// The widgets' own interfaces come from a factory that the application
// object installs as it starts, and the factory installed last is asked
// first.
void installAccessibility()
{
    QAccessible::installFactory(accessibleFor);
}

} // namespace vcl::qt
