#include "vcl/Form.h"

#include "vcl/Application.h"
#include "vcl/Button.h"
#include "vcl/Density.h"
#include "vcl/Edit.h"
#include "vcl/Fonts.h"
#include "vcl/Label.h"

#include <QApplication>
#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <exception>

namespace vcl {

TForm::TForm(QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
}

TForm::~TForm()
{
    // The focused button loses the focus while QWidget tears the children
    // down, when this form is already half destroyed: it must not reach us.
    for (auto* button : findChildren<TButton*>())
        button->disconnect(this);
}

// Moving before the native window exists places the outer frame, not the
// client area, at left, top.
void TForm::setLeft(int left)
{
    left_ = left;
    move(left_, top_);
}

void TForm::setTop(int top)
{
    top_ = top;
    move(left_, top_);
}

// The first showing finishes the form before its native window exists: a
// size set on a native window that is not mapped yet would make the toolkit
// take left, top for the client area instead of the outer frame.
void TForm::setVisible(bool visible)
{
    if (visible && !loaded_)
        loaded();
    QWidget::setVisible(visible);
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        if (auto* control = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            control->installEventFilter(this);
        break;
    case QEvent::FontChange:
        if (useFamilyInUse(this))
            return true;
        break;
    case QEvent::WindowActivate:
        if (!activated_) {
            activated_ = true;
            if (QWidget* first = firstInTabOrder())
                first->setFocus(Qt::TabFocusReason);
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool TForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        if (auto* control = qobject_cast<QWidget*>(watched); control && useFamilyInUse(control))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Gives a font set on the form or a control the family in use, before the
// toolkit looks the font up (an edit lays its text out as soon as it has a
// font): asking it for a family that is not installed sends it through a
// search of every font. True when the font was replaced; the change that
// reported the old one then goes no further.
bool TForm::useFamilyInUse(QWidget* widget)
{
    if (!widget->testAttribute(Qt::WA_SetFont))
        return false;
    QFont font = widget->font();
    const QString inUse = familyInUse(font.family());
    if (inUse == font.family())
        return false;
    font.setFamily(inUse);
    widget->setFont(font);
    return true;
}

QWidget* TForm::firstInTabOrder() const
{
    for (QWidget* control = nextInFocusChain(); control != this;
         control = control->nextInFocusChain()) {
        if ((control->focusPolicy() & Qt::TabFocus) && control->isEnabled()
            && control->isVisibleTo(this))
            return control;
    }
    return nullptr;
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    dockLabels();
}

// Runs once, when the description has been read and before the form is
// first shown.
void TForm::loaded()
{
    loaded_ = true;
    const int pixelsPerInch = qRound(screen()->logicalDotsPerInchY());
    fitFonts(pixelsPerInch);
    if (pixelsPerInch != kDesignPixelsPerInch) {
        // The height of "0" as text is drawn: the line's ascent plus descent,
        // the same for every character of the font.
        const int textHeight = QFontMetrics(font()).size(0, QStringLiteral("0")).height();
        if (textHeight != kDesignTextHeight)
            scaleTo(textHeight);
    }
    setFixedSize(size());
    dockLabels();
    bindHandlers();

    for (auto* button : findChildren<TButton*>()) {
        connect(button, &TButton::defaultFlagSet, this, &TForm::updateActiveButton);
        connect(button, &TButton::focusMoved, this, &TForm::updateActiveButton);
    }
    updateActiveButton();
}

void TForm::bindHandlers()
{
    for (auto* button : findChildren<TButton*>())
        bindHandler(button, &TButton::clicked, button->onClick());
    for (auto* label : findChildren<TLabel*>())
        bindHandler(label, &TLabel::clicked, label->onClick());
    for (auto* edit : findChildren<TEdit*>())
        bindHandler(edit, &TEdit::changed, edit->onChange());
}

template <typename Control, typename Signal>
void TForm::bindHandler(Control* control, Signal signal, const QString& name)
{
    if (name.isEmpty())
        return;
    const QByteArray signature = name.toLatin1() + "()";
    const int method = metaObject()->indexOfSlot(signature.constData());
    if (method < 0) {
        qFatal("%s: the form has no handler %s for %s", qPrintable(objectName()),
            signature.constData(), qPrintable(control->objectName()));
    }
    connect(control, signal, this, [this, method] { runHandler(method); });
}

// Calls the handler itself rather than through the toolkit's dispatch, and
// catches what escapes it right here: between the throw and this frame there
// is only the program's own code. The toolkit's widget library is built
// without exception support, so an error unwinding through its frames would
// skip their clean-up, leaving the event it was delivering half handled.
void TForm::runHandler(int method)
{
    try {
        void* noArguments[] = { nullptr };
        qt_metacall(QMetaObject::InvokeMetaMethod, method, noArguments);
    } catch (const std::exception& error) {
        if (auto* application = qobject_cast<TApplication*>(QCoreApplication::instance()))
            application->showException(error);
        else
            qCritical("%s", error.what());
    }
}

TButton* TForm::activeButton() const
{
    if (auto* focused = qobject_cast<TButton*>(QApplication::focusWidget());
        focused != nullptr && focused->window() == this)
        return focused;
    for (auto* button : findChildren<TButton*>()) {
        if (button->defaultFlag())
            return button;
    }
    return nullptr;
}

void TForm::updateActiveButton()
{
    TButton* const active = activeButton();
    for (auto* button : findChildren<TButton*>())
        button->setDefault(button == active);
}

void TForm::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Consumed whether or not it presses anything; an Enter that presses
    // nothing is silent.
    event->accept();
    const auto held
        = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (held != Qt::NoModifier)
        return;
    if (TButton* button = activeButton())
        button->click();
}

// Gives each font stored in points a whole pixel height for the display. A
// control without a font of its own follows the form's.
void TForm::fitFonts(int pixelsPerInch)
{
    QFont formFont = font();
    if (formFont.pointSize() > 0) {
        const int designPixels = pointsToPixels(formFont.pointSize());
        formFont.setPixelSize(scaledFontPixels(designPixels, pixelsPerInch));
        setFont(formFont);
    }
    for (QWidget* control : findChildren<QWidget*>()) {
        QFont own = control->font();
        if (!control->testAttribute(Qt::WA_SetFont) || own.pointSize() <= 0)
            continue;
        // Controls keep their design height here; scaleTo() fits them.
        own.setPixelSize(pointsToPixels(own.pointSize()));
        control->setFont(own);
    }
}

void TForm::scaleTo(int textHeight)
{
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QRect design = control->geometry();
        control->setGeometry(scaleToTextHeight(design.x(), textHeight),
            scaleToTextHeight(design.y(), textHeight),
            scaleToTextHeight(design.width(), textHeight),
            scaleToTextHeight(design.height(), textHeight));
        if (control->testAttribute(Qt::WA_SetFont)) {
            QFont own = control->font();
            own.setPixelSize(scaleToTextHeight(own.pixelSize(), textHeight));
            control->setFont(own);
        }
        // A label that sizes itself to its text keeps doing so.
        if (auto* label = qobject_cast<TLabel*>(control))
            label->adjustBounds();
    }
    resize(scaleToTextHeight(width(), textHeight), scaleToTextHeight(height(), textHeight));
}

void TForm::dockLabels()
{
    for (auto* label : findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->alignBottom())
            label->setGeometry(0, height() - label->height(), width(), label->height());
    }
}

} // namespace vcl
