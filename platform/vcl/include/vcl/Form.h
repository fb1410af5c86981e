#pragma once

#include <QWidget>

namespace vcl {

// A top-level window built from a stored description. It has a single fixed
// border, a caption with system menu and minimize button but no maximize
// button, its client size fixed at the described one, and the button-face
// colour. Its outer top-left corner goes to left, top. Fonts stored in points
// are given whole pixel heights; on a display of other than 96 pixels per inch
// the form is scaled to its text height. Bottom-aligned labels are docked
// along the bottom edge. When first activated it focuses the first control in
// tab order.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
public:
    explicit TForm(QWidget* parent = nullptr);

    [[nodiscard]] int left() const { return left_; }
    void setLeft(int left);
    [[nodiscard]] int top() const { return top_; }
    void setTop(int top);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loaded();
    [[nodiscard]] QWidget* firstInTabOrder() const;
    void fitFonts(int pixelsPerInch);
    void scaleTo(int textHeight);
    void dockLabels();

    int left_ = 0;
    int top_ = 0;
    bool loaded_ = false;
    bool activated_ = false;
};

} // namespace vcl
