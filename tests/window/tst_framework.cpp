// The window framework's own rules: the error box around event handlers, the
// launch show state, the density arithmetic, and how edits and labels react.

#include "WindowTest.h"
#include "vcl/Button.h"
#include "vcl/Density.h"
#include "vcl/Edit.h"
#include "vcl/Form.h"
#include "vcl/Label.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <stdexcept>

namespace {

// An object whose handling of an event raises an error, as a faulty handler
// would.
class FaultyHandler : public QObject {
public:
    explicit FaultyHandler(std::string message)
        : message_(std::move(message))
    {
    }
    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw std::runtime_error(message_);
    }

private:
    std::string message_;
};

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Reads the error box that opens next, while it is open, and closes it with OK.
void readNextBox(SeenBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = { box->windowTitle(), box->text(), box->icon(), {} };
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

// A form whose button's handler, bound by name, fails the first time it runs.
class FailingForm : public vcl::TForm {
    Q_OBJECT
public:
    FailingForm()
    {
        button = new vcl::TButton(this);
        button->setObjectName(QStringLiteral("bFails"));
        button->setOnClick(QStringLiteral("bFailsClick"));
        button->setGeometry(10, 10, 100, 25);
        resize(200, 80);
    }
    vcl::TButton* button;
    int runs = 0;

private slots:
    void bFailsClick()
    {
        if (runs++ == 0)
            throw std::runtime_error("sin respuesta");
    }
};

class FrameworkTest : public QObject {
    Q_OBJECT

private slots:
    void init() { windowtest::failOnWarnings(); }
    void cleanup() { QVERIFY(windowtest::noWindowLeftOpen()); }

    void errorBox_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "WSAStartup"
                                << "WSAStartup.";
        QTest::newRow("digit") << "error 10"
                               << "error 10.";
        QTest::newRow("full stop") << "Ends here."
                                   << "Ends here.";
        QTest::newRow("before the full stop") << "Really!"
                                              << "Really!";
        QTest::newRow("parenthesis") << "lookup (x)"
                                     << "lookup (x)";
        QTest::newRow("slash") << "a/"
                               << "a/.";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("accented") << QString::fromUtf8("dirección")
                                  << QString::fromUtf8("dirección.");
    }

    void errorBox()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);

        SeenBox seen;
        readNextBox(seen);
        FaultyHandler handler(message.toLocal8Bit().toStdString());
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&handler, &event);

        QCOMPARE(handler.handled, 1);
        QCOMPARE(seen.caption, QStringLiteral("Quorvelt"));
        QCOMPARE(seen.text, shown);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);

        // The loop goes on: the next event is handled as usual.
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        QTRY_VERIFY(ran);
    }

    // The error reaches the box around the handler, not the toolkit's code
    // that dispatched the click: the button comes back up and works again.
    void handlerErrorReachesTheBox_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("mouse click") << false;
        QTest::newRow("Enter") << true;
    }

    void handlerErrorReachesTheBox()
    {
        QFETCH(bool, byEnter);
        FailingForm form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.button->setDefaultFlag(true);
        const auto press = [&] {
            if (byEnter)
                QTest::keyClick(&form, Qt::Key_Return);
            else
                QTest::mouseClick(form.button, Qt::LeftButton);
        };

        SeenBox seen;
        readNextBox(seen);
        press();
        QCOMPARE(form.runs, 1);
        QCOMPARE(seen.caption, QStringLiteral("Quorvelt"));
        QCOMPARE(seen.text, QStringLiteral("sin respuesta."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QVERIFY(!form.button->isDown());
        QVERIFY(form.isVisible());

        press();
        QCOMPARE(form.runs, 2);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void launchShowState_data()
    {
        QTest::addColumn<int>("showState");
        QTest::addColumn<Qt::WindowStates>("state");
        QTest::newRow("hidden") << 0 << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("normal") << 1 << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimized") << 2 << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("maximized") << 3 << Qt::WindowStates(Qt::WindowMaximized);
        QTest::newRow("no activate") << 4 << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimize") << 6 << Qt::WindowStates(Qt::WindowNoState);
        QTest::newRow("minimized, not active") << 7 << Qt::WindowStates(Qt::WindowMinimized);
        QTest::newRow("default") << 10 << Qt::WindowStates(Qt::WindowNoState);
    }

    void launchShowState()
    {
        QFETCH(int, showState);
        QFETCH(Qt::WindowStates, state);
        QCOMPARE(vcl::initialWindowState(showState), state);
    }

    void density()
    {
        // At the design density nothing changes.
        QCOMPARE(vcl::pointsToPixels(8), 11);
        QCOMPARE(vcl::pointsToPixels(10), 13);
        QCOMPARE(vcl::scaledFontPixels(11, 96), 11);
        QCOMPARE(vcl::scaleToTextHeight(357, 13), 357);
        // At 120 pixels per inch an 8-point font is 13 pixels: 11 is scaled.
        QCOMPARE(vcl::scaledFontPixels(11, 120), 14);
        // A stored height that already is 8 points at the density stays.
        QCOMPARE(vcl::scaledFontPixels(13, 120), 13);
        QCOMPARE(vcl::scaledFontPixels(11, 144), 17);
        QCOMPARE(vcl::scaledFontPixels(16, 144), 16);
        // Measured text height 16: every design value times 16 / 13, rounded.
        QCOMPARE(vcl::scaleToTextHeight(357, 16), 439);
        QCOMPARE(vcl::scaleToTextHeight(195, 16), 240);
        QCOMPARE(vcl::scaleToTextHeight(18, 16), 22);
        QCOMPARE(vcl::scaleToTextHeight(0, 16), 0);
    }

    void editSelectsAllUnlessClicked()
    {
        QWidget window;
        auto* first = new vcl::TEdit(&window);
        auto* second = new vcl::TEdit(&window);
        second->move(0, 40);
        second->setText(QStringLiteral("some text"));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QCOMPARE(second->selectedText(), QStringLiteral("some text"));

        first->setFocus();
        QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(4, second->height() / 2));
        QVERIFY(!second->hasSelectedText());
        QCOMPARE(second->cursorPosition(), 0);

        // A right-button press focuses it too, and selects nothing: no later
        // caret placement hides a selection made on the way in.
        first->setFocus();
        QTest::mousePress(second, Qt::RightButton, {}, QPoint(4, second->height() / 2));
        QCOMPARE(QApplication::focusWidget(), second);
        QVERIFY(!second->hasSelectedText());
        QTest::mouseRelease(second, Qt::RightButton, {}, QPoint(4, second->height() / 2));

        first->setFocus();
        second->setFocus(); // from the program
        QCOMPARE(second->selectedText(), QStringLiteral("some text"));
    }

    void editChangesOnlyOnRealChange()
    {
        vcl::TEdit edit;
        QSignalSpy changes(&edit, &vcl::TEdit::changed);
        edit.assignText(QStringLiteral("a"));
        edit.assignText(QStringLiteral("a"));
        edit.assignText(QStringLiteral("A"));
        edit.assignText(QString());
        QCOMPARE(changes.count(), 3);
        edit.setText(QStringLiteral("b"));
        QTest::keyClick(&edit, Qt::Key_C);
        QCOMPARE(changes.count(), 5);
    }

    void labelClicks()
    {
        QWidget window;
        auto* label = new vcl::TLabel(&window);
        label->setAutoSize(false);
        label->setGeometry(0, 0, 100, 20);
        auto* elsewhere = new QWidget(&window);
        elsewhere->setGeometry(0, 50, 100, 20);
        window.resize(100, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QSignalSpy clicks(label, &vcl::TLabel::clicked);
        const QPoint inside(10, 10);

        QTest::mouseClick(label, Qt::LeftButton, {}, inside);
        QCOMPARE(clicks.count(), 1);
        QTest::mouseClick(label, Qt::RightButton, {}, inside);
        QTest::mouseClick(label, Qt::MiddleButton, {}, inside);
        QCOMPARE(clicks.count(), 1);

        // Released outside the label: no click.
        QTest::mousePress(label, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(10, 60));
        QCOMPARE(clicks.count(), 1);

        // A double click, as the platform delivers it, opens once: press,
        // release, then a double-click event in place of the second press.
        QTest::mouseClick(label, Qt::LeftButton, {}, inside);
        QMouseEvent second(QEvent::MouseButtonDblClick, inside, label->mapToGlobal(inside),
            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &second);
        QTest::mouseRelease(label, Qt::LeftButton, {}, inside);
        QCOMPARE(clicks.count(), 2);
    }
};

WINDOW_TEST_MAIN(FrameworkTest)
#include "tst_framework.moc"
