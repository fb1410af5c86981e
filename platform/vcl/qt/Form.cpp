#include "Form.h"

#include "FontsAndColors.h"
#include "Input.h"
#include "Text.h"
#include "WidgetSet.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

namespace vcl::qt {

// Hands activation, close requests and the keys that reach the window itself
// to the form.
class Form::Window final : public QWidget {
public:
    explicit Window(ws::FormEvents& events)
        : events_(events)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate)
            events_.activated();
        else if (event->type() == QEvent::WindowDeactivate)
            events_.deactivated();
        if (offerKey(events_, *event))
            return true;
        return QWidget::event(event);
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

void Form::setBorder(bool sizeable, const ws::TBorderIcons& icons)
{
    sizeable_ = sizeable;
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
// frame, not the client area, at left, top.
void Form::setPlacement(int left, int top, TSize clientSize)
{
    if (sizeable_)
        window_->resize(clientSize.width, clientSize.height);
    else
        window_->setFixedSize(clientSize.width, clientSize.height);
    window_->move(left, top);
}

void Form::show(TWindowState state)
{
    switch (state) {
    case TWindowState::wsMinimized:
        window_->setWindowState(Qt::WindowMinimized);
        break;
    case TWindowState::wsMaximized:
        window_->setWindowState(Qt::WindowMaximized);
        break;
    case TWindowState::wsNormal:
        break;
    }
    window_->show();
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
