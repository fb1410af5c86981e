#include "Form.h"

#include "Accessibility.h"
#include "FontsAndColors.h"
#include "Frame.h"
#include "Input.h"
#include "Text.h"
#include "Wayland.h"
#include "WidgetSet.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <optional>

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
// reach the window itself to the form. With a frame of its own, the frame
// takes the window's edge and the client area is its contents rectangle.
class Form::Window final : public QWidget, public Described {
public:
    Window(ws::FormEvents& events, bool framed)
        : Described(static_cast<QWidget&>(*this))
        , events_(events)
    {
        if (framed) {
            frame_.emplace(*this);
            setContentsMargins(Frame::margins());
        }
    }

protected:
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::WindowActivate:
            update();
            events_.activated();
            break;
        case QEvent::WindowDeactivate:
            update();
            events_.deactivated();
            break;
        case QEvent::WindowTitleChange:
        case QEvent::WindowIconChange:
            update();
            break;
        case QEvent::WindowStateChange:
            events_.windowStateChanged(windowStateOf(windowState()));
            break;
        // The desktop's palette changed, or a theme's: the core may draw
        // the texts in other colours now.
        case QEvent::PaletteChange:
        case QEvent::ApplicationPaletteChange:
            events_.colorsChanged();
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
            events_.resized({ contentsRect().width(), contentsRect().height() });
    }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (frame_) {
            QPainter painter(this);
            frame_->paint(painter);
        }
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (!frame_ || !frame_->press(*event))
            QWidget::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!frame_ || !frame_->release(*event))
            QWidget::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (!frame_ || !frame_->doubleClick(*event))
            QWidget::mouseDoubleClickEvent(event);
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
    std::optional<Frame> frame_;
};

Form::Form(ws::FormEvents& events)
    : window_(new Window(events, framesOfOurOwn()))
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
    // The toolkit draws no frame of its own where the window draws one
    // (Frame.h); the frameless hint stands for the customizing hint then,
    // which with a minimize or maximize button would drop it.
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint
        | (window_->contentsMargins().isNull() ? Qt::CustomizeWindowHint : Qt::FramelessWindowHint);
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
// stays fixed at its new size. A frame of the window's own goes around the
// client area.
void Form::setPlacement(int left, int top, TSize clientSize)
{
    const QMargins frame = window_->contentsMargins();
    const QSize size(clientSize.width + frame.left() + frame.right(),
        clientSize.height + frame.top() + frame.bottom());
    if (window_->minimumSize() == window_->maximumSize())
        window_->setFixedSize(size);
    else
        window_->resize(size);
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
