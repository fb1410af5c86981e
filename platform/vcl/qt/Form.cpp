#include "Form.h"

#include "Accessibility.h"
#include "FontsAndColors.h"
#include "Input.h"
#include "Text.h"
#include "WidgetSet.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>

namespace vcl::qt {

namespace {

TWindowState windowStateOf(Qt::WindowStates states)
{
    if ((states & Qt::WindowMinimized) != 0)
        return TWindowState::wsMinimized;
    if ((states & Qt::WindowMaximized) != 0)
        return TWindowState::wsMaximized;
    return TWindowState::wsNormal;
}

Qt::WindowState toQtState(TWindowState state)
{
    switch (state) {
    case TWindowState::wsMinimized:
        return Qt::WindowMinimized;
    case TWindowState::wsMaximized:
        return Qt::WindowMaximized;
    case TWindowState::wsNormal:
        break;
    }
    return Qt::WindowNoState;
}

} // namespace

// Hands activation, moves, state changes, close requests and the keys that
// reach the window itself to the form.
class Form::Window final : public QWidget, public Described {
public:
    explicit Window(ws::FormEvents& events)
        : Described(static_cast<QWidget&>(*this))
        , events_(events)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            events_.activated();
            break;
        case QEvent::WindowDeactivate:
            events_.deactivated();
            break;
        case QEvent::WindowStateChange:
            events_.windowStateChanged(windowStateOf(windowState()));
            break;
        default:
            break;
        }
        if (offerKey(events_, *event))
            return true;
        return QWidget::event(event);
    }

    // The outer corner: a window's position includes its frame.
    void moveEvent(QMoveEvent* /*event*/) override
    {
        if (isVisible() && !isMinimized())
            events_.moved(x(), y());
    }

    void resizeEvent(QResizeEvent* /*event*/) override
    {
        if (isVisible() && !isMinimized())
            events_.resized({ width(), height() });
    }

    // The form decides what closing does; the toolkit's own close, which
    // would hide the window, does not happen.
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        events_.closeRequested();
    }

private:
    ws::FormEvents& events_;
};

Form::Form(ws::FormEvents& events)
    : window_(new Window(events))
{
}

Form::~Form()
{
    delete window_.data();
}

std::unique_ptr<ws::FormPeer> WidgetSet::createForm(
    ws::FormEvents& events, const ws::FormState& state)
{
    auto peer = std::make_unique<Form>(events);
    peer->window()->setObjectName(toQString(state.name));
    peer->setCaption(state.caption);
    peer->setColor(state.color);
    peer->setBorder(state.sizeable, state.borderIcons);
    peer->setPlacement(state.left, state.top, state.clientSize);
    peer->setAccessible(state.accessible);
    return peer;
}

QWidget* windowOf(ws::FormPeer& peer)
{
    return static_cast<Form&>(peer).window();
}

void Form::setCaption(const std::string& caption)
{
    window_->setWindowTitle(toQString(caption));
}

void Form::setAccessible(const ws::AccessibleState& accessible)
{
    static_cast<Window*>(window_.data())->describe(accessible);
}

void Form::setColor(TColor color)
{
    // A system colour follows the desktop's palette, as it changes.
    if (isSystemColor(color)) {
        window_->setBackgroundRole(systemColorRole(color));
    } else {
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, toQColor(color));
        window_->setPalette(palette);
    }
    window_->setAutoFillBackground(true);
}

// A single border keeps the window at its size: its least and greatest sizes
// are the same.
void Form::setBorder(bool sizeable, const ws::TBorderIcons& icons)
{
    if (sizeable) {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        window_->setFixedSize(window_->size());
    }
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (icons.systemMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (icons.minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (icons.maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    window_->setWindowFlags(flags);
}

// Placed before the native window exists: then the toolkit puts the outer
// frame, not the client area, at left, top. A window of a single border
// stays fixed at its new size.
void Form::setPlacement(int left, int top, TSize clientSize)
{
    if (window_->minimumSize() == window_->maximumSize())
        window_->setFixedSize(clientSize.width, clientSize.height);
    else
        window_->resize(clientSize.width, clientSize.height);
    window_->move(left, top);
}

// A window shown already, minimized or not, is activated by a request to
// the desktop.
void Form::show(TWindowState state, bool activate)
{
    const bool shown = window_->isVisible();
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window_->setWindowState(toQtState(state));
    window_->show();
    if (shown && activate && state != TWindowState::wsMinimized)
        window_->activateWindow();
}

void Form::hide()
{
    window_->hide();
}

int Form::pixelsPerInch() const
{
    return qRound(window_->screen()->logicalDotsPerInchY());
}

int Form::textHeight(const TFont& font) const
{
    // The line's ascent plus descent, the same for every character.
    return QFontMetrics(toQFont(font)).size(0, QStringLiteral("0")).height();
}

} // namespace vcl::qt
