#pragma once

#include <QWidget>

namespace vcl {

class TButton;

// A top-level window built from a stored description. It has a single fixed
// border, a caption with system menu and minimize button but no maximize
// button, its client size fixed at the described one, and the button-face
// colour. Its outer top-left corner goes to left, top. Its fonts and its
// controls' are drawn in the families in use (vcl/Fonts.h); fonts stored in
// points are given whole pixel heights; on a display of other than 96 pixels per inch
// the form is scaled to its text height. Bottom-aligned labels are docked
// along the bottom edge. When first activated it focuses the first control in
// tab order.
//
// Enter presses the active button: the focused button while a button has the
// focus, otherwise the button whose default flag is set, if any. The active
// button is drawn as the default button. Enter with Shift, Ctrl or Alt held
// presses nothing, and Escape does nothing.
//
// The controls' events run the form's handlers (its slots) named in the
// description. An error escaping a handler is shown in the application's
// error box, and the form goes on as before.
class TForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int left READ left WRITE setLeft)
    Q_PROPERTY(int top READ top WRITE setTop)
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    [[nodiscard]] int left() const { return left_; }
    void setLeft(int left);
    [[nodiscard]] int top() const { return top_; }
    void setTop(int top);

    // The button Enter presses now, or nullptr.
    [[nodiscard]] TButton* activeButton() const;

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void loaded();
    static bool useFamilyInUse(QWidget* widget);
    void bindHandlers();
    template <typename Control, typename Signal>
    void bindHandler(Control* control, Signal signal, const QString& name);
    void runHandler(int method);
    [[nodiscard]] QWidget* firstInTabOrder() const;
    void fitFonts(int pixelsPerInch);
    void scaleTo(int textHeight);
    void dockLabels();
    void updateActiveButton();

    int left_ = 0;
    int top_ = 0;
    bool loaded_ = false;
    bool activated_ = false;
};

} // namespace vcl
