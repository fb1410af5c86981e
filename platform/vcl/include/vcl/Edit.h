#pragma once

#include <QLineEdit>

namespace vcl {

// Single-line edit field. changed() runs on every real change of the text,
// by the user or by the program; setting the text it already holds runs
// nothing. It selects its whole text when it gets the focus from the keyboard
// or from the program, but not from a mouse press, where the caret goes to
// the click. The arrow keys move the caret, Left and Up one character back,
// Right and Down one forward; with Shift they extend the selection.
class TEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QString onChange READ onChange WRITE setOnChange)
public:
    explicit TEdit(QWidget* parent = nullptr);

    // The name of the form's handler that a change runs; bound by the form.
    [[nodiscard]] QString onChange() const { return onChange_; }
    void setOnChange(const QString& handler) { onChange_ = handler; }

    // Replaces the text, unless it already is that text: then nothing happens,
    // and the selection and the caret stay as they are.
    void assignText(const QString& text);

signals:
    void changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString onChange_;
};

} // namespace vcl
