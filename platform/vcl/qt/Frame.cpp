/*
 * Draws a window's title bar, border and buttons within its contents margins, and turns mouse
 * events there into moving, sizing, closing, maximizing and minimizing. Painting and hit testing
 * share buttonRect and offers, so a button answers where it is drawn. A press leaves its button in
 * pressed_ for the release to compare, and act then carries it out. The mouse methods return false
 * for a point in the client part, which the window then passes on to the toolkit.
 */
#include "Frame.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace vcl::qt {

namespace {

constexpr int kButtonSize = 18;
constexpr int kButtonGap = 5;
constexpr int kRightMargin = 8;
constexpr int kIconSize = 22;

} // namespace

// From the right: close, maximize, minimize.
QRect Frame::buttonRect(Part button) const
{
    const int slot = button == Part::close ? 0 : button == Part::maximize ? 1 : 2;
    // Slots are fixed, 23 pixels apart, so a button that is not offered leaves its gap. In a
    // window 400 wide, close spans x 374 to 391, maximize 351 to 368 and minimize 328 to 345.
    const int right = window_.width() - kRightMargin - slot * (kButtonSize + kButtonGap);
    return { right - kButtonSize, (margins().top() - kButtonSize) / 2, kButtonSize, kButtonSize };
}

bool Frame::offers(Part button) const
{
    const Qt::WindowFlags flags = window_.windowFlags();
    switch (button) {
    case Part::close:
        return (flags & Qt::WindowCloseButtonHint) != 0;
    case Part::maximize:
        return (flags & Qt::WindowMaximizeButtonHint) != 0;
    case Part::minimize:
        return (flags & Qt::WindowMinimizeButtonHint) != 0;
    default:
        return false;
    }
}

// The edges only where the window's size may change.
Qt::Edges Frame::edgesAt(QPoint point) const
{
    Qt::Edges edges;
    // Equal least and greatest sizes are how Form::setBorder marks a window of fixed size.
    if (window_.minimumSize() == window_.maximumSize() || window_.isMaximized())
        return edges;
    const QMargins border = margins();
    if (point.x() < border.left())
        edges |= Qt::LeftEdge;
    if (point.x() >= window_.width() - border.right())
        edges |= Qt::RightEdge;
    // The top margin holds the whole title bar, so the sizing strip above it borrows the bottom
    // border's thickness. Near a corner two edges combine, and the window is sized both ways.
    if (point.y() < border.bottom())
        edges |= Qt::TopEdge;
    if (point.y() >= window_.height() - border.bottom())
        edges |= Qt::BottomEdge;
    return edges;
}

Frame::Part Frame::partAt(QPoint point) const
{
    if (window_.contentsRect().contains(point))
        return Part::client;
    if (edgesAt(point) != Qt::Edges())
        return Part::edge;
    // Edges were tested first, so they win over the title and buttons. A button not offered falls
    // through to the title, and its place drags the window.
    for (Part button : { Part::close, Part::maximize, Part::minimize }) {
        if (offers(button) && buttonRect(button).contains(point))
            return button;
    }
    return point.y() < margins().top() ? Part::title : Part::client;
}

void Frame::paint(QPainter& painter) const
{
    // The desktop's colours, not the form's.
    const QPalette palette = QGuiApplication::palette();
    const QColor ink = palette.color(
        window_.isActiveWindow() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    const QRect whole = window_.rect();
    const QRegion border = QRegion(whole).subtracted(whole.marginsRemoved(margins()));
    painter.save();
    // Clipping to the border keeps the fill below off the client area.
    painter.setClipRegion(border);
    painter.fillRect(whole, palette.color(QPalette::Active, QPalette::Window));

    const QIcon icon = window_.windowIcon();
    int titleLeft = margins().left() + kButtonGap;
    if (!icon.isNull()) {
        icon.paint(&painter, titleLeft, (margins().top() - kIconSize) / 2, kIconSize, kIconSize);
        titleLeft += kIconSize + kButtonGap;
    }
    QFont font = painter.font();
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(ink);
    // The caption stops short of the minimize slot, the leftmost, whether or not that button is
    // offered.
    const QRect titleBar(
        titleLeft, 0, buttonRect(Part::minimize).left() - kButtonGap - titleLeft, margins().top());
    painter.drawText(titleBar, Qt::AlignCenter,
        QFontMetrics(font).elidedText(window_.windowTitle(), Qt::ElideRight, titleBar.width()));

    QPen pen(ink);
    pen.setWidth(2);
    painter.setPen(pen);
    if (offers(Part::close)) {
        const QRectF cross = QRectF(buttonRect(Part::close)).adjusted(5, 5, -5, -5);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.bottomLeft(), cross.topRight());
    }
    if (offers(Part::minimize)) {
        const QRect line = buttonRect(Part::minimize).adjusted(5, 5, -5, -5);
        painter.drawLine(line.bottomLeft(), line.bottomRight());
    }
    if (offers(Part::maximize)) {
        pen.setWidth(1);
        painter.setPen(pen);
        const QRect box = buttonRect(Part::maximize).adjusted(4, 5, -4, -5);
        painter.drawRect(box);
        painter.drawLine(box.left(), box.top() + 1, box.right(), box.top() + 1);
    }
    painter.restore();
}

// A button acts when the press and the release are both on it, as a push
// button does; the title and the edges hand the pointer to the desktop,
// which moves or sizes the window.
bool Frame::press(const QMouseEvent& event)
{
    const QPoint at = event.position().toPoint();
    const Part part = partAt(at);
    // The client part stands for no button held, since act does nothing for it.
    pressed_ = Part::client;
    if (part == Part::client || event.button() != Qt::LeftButton)
        return part != Part::client;
    // Once the desktop takes over the pointer, pressed_ stays at client, so a later release sets
    // off nothing.
    if (QWindow* native = window_.windowHandle(); part == Part::title && native != nullptr)
        native->startSystemMove();
    else if (part == Part::edge && native != nullptr)
        native->startSystemResize(edgesAt(at));
    else
        pressed_ = part;
    return true;
}

bool Frame::release(const QMouseEvent& event)
{
    const Part part = partAt(event.position().toPoint());
    const Part pressed = pressed_;
    // Cleared before acting, so one press acts at most once.
    pressed_ = Part::client;
    if (event.button() == Qt::LeftButton && part == pressed)
        act(part);
    return part != Part::client;
}

bool Frame::doubleClick(const QMouseEvent& event)
{
    const Part part = partAt(event.position().toPoint());
    if (part == Part::title && event.button() == Qt::LeftButton && offers(Part::maximize))
        act(Part::maximize);
    return part != Part::client;
}

void Frame::act(Part button)
{
    switch (button) {
    case Part::close:
        // This arrives at the window's closeEvent, which leaves the decision to the form.
        window_.close();
        break;
    case Part::maximize:
        // Flips only the maximized bit, so the same button also restores the window.
        window_.setWindowState(window_.windowState() ^ Qt::WindowMaximized);
        break;
    case Part::minimize:
        window_.showMinimized();
        break;
    default:
        break;
    }
}

} // namespace vcl::qt
