#pragma once

#include <QLineEdit>

namespace vcl {

// Single-line edit field. changed() runs on every real change of the text,
// by the user or by the program; setting the text it already holds runs
// nothing. It selects its whole text when it gets the focus from the keyboard
// or from the program, but not from a mouse press, where the caret goes to
// the click.
class TEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent = nullptr);

    // Replaces the text, unless it already is that text: then nothing happens,
    // and the selection and the caret stay as they are.
    void assignText(const QString& text);

signals:
    void changed();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace vcl
