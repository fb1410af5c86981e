#pragma once

#include <QLabel>

namespace vcl {

// Text label. With autoSize on it fits its size to its text and font. A label
// aligned to the bottom is docked by its form along the bottom edge at the
// full client width. clicked() runs when the left button is released over the
// label after it was pressed over it.
class TLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool alignBottom READ alignBottom WRITE setAlignBottom)
    Q_PROPERTY(QString onClick READ onClick WRITE setOnClick)
public:
    explicit TLabel(QWidget* parent = nullptr);

    // The name of the form's handler that a click runs; bound by the form.
    [[nodiscard]] QString onClick() const { return onClick_; }
    void setOnClick(const QString& handler) { onClick_ = handler; }

    [[nodiscard]] bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    [[nodiscard]] bool alignBottom() const { return alignBottom_; }

    // With autoSize on, fits the size to the text again, keeping the corner;
    // before the label is first polished there is nothing to fit yet.
    void adjustBounds();
    void setAlignBottom(bool on) { alignBottom_ = on; }

signals:
    void clicked();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QString onClick_;
    bool autoSize_ = true;
    bool alignBottom_ = false;
    bool pressed_ = false;
};

} // namespace vcl
