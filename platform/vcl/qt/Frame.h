#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QPainter;
class QWidget;

namespace vcl::qt {

// The frame that the widget set draws itself, inside its window, where the
// desktop draws none and the toolkit's own would offer what the window does
// not allow (on Wayland, the toolkit's frame has a maximize button for every
// window). It offers what the window's flags allow: its title, a close
// button, a minimize button and a maximize button each only where the flags
// have it, a double click on the title that maximizes only where they have
// the maximize button, and sizing edges only where the window's size may
// change. Each button keeps its place whichever others are there, so a click
// meant for one never lands on another.
class Frame {
public:
    // The frame's width around the client area.
    static QMargins margins() { return { 3, 30, 3, 3 }; }

    explicit Frame(QWidget& window)
        : window_(window)
    {
    }

    void paint(QPainter& painter) const;
    // True when the event was the frame's.
    bool press(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    bool doubleClick(const QMouseEvent& event);

private:
    enum class Part { client, title, edge, close, maximize, minimize };
    [[nodiscard]] Part partAt(QPoint point) const;
    [[nodiscard]] QRect buttonRect(Part button) const;
    [[nodiscard]] bool offers(Part button) const;
    [[nodiscard]] Qt::Edges edgesAt(QPoint point) const;
    void act(Part button);

    QWidget& window_;
    Part pressed_ = Part::client;
};

} // namespace vcl::qt
