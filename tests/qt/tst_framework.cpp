// The window framework on the Qt widget set: the error box for an error that
// escapes the handling of an event, or an event handler run by a real click
// or key; the edits' selection as the focus arrives by real input; and the
// clipboard through the edits' own keys.

#include "FakeResolver.h"
#include "LookupWindowTest.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace {

// An object whose handling of an event raises an error, as faulty code
// would anywhere in the loop.
class FaultyObject : public QObject {
public:
    int handled = 0;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw std::runtime_error("sin respuesta");
    }
};

// A resolver whose reverse lookups raise an error while failures are left,
// as a faulty name service module could.
class FailingResolver : public testsupport::FakeResolver {
public:
    int failures = 0;

    const winsock::hostent* byAddress(std::uint32_t address) override
    {
        if (failures > 0) {
            --failures;
            throw std::runtime_error("El servidor de nombres no responde");
        }
        return FakeResolver::byAddress(address);
    }
};

// What the box that opened showed. The reading ends with it: a box that
// never opens is not looked for in a later test.
struct SeenBox : QObject {
    bool seen = false;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QWidget* owner = nullptr;
};

// Reads the box that opens next, while it is open, and closes it with OK.
void readNextBox(SeenBox& seen)
{
    QTimer::singleShot(0, &seen, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen.seen = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.owner = box->parentWidget();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        box->button(QMessageBox::Ok)->click();
    });
}

} // namespace

class FrameworkTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    FailingResolver fake;
    std::unique_ptr<winsock::ScopedResolver> scoped;

private slots:
    void initTestCase()
    {
        fake.addAddress({ 10, 0, 0, 9 }, "nine.example");
        scoped = std::make_unique<winsock::ScopedResolver>(fake);
    }

    void cleanupTestCase() { scoped.reset(); }

    void init()
    {
        windowtest::failOnWarnings();
        fake.failures = 0;
    }

    void cleanup() { QVERIFY(closeWindow()); }

    // An error that escapes the handling of any event: the error box, with
    // no window to belong to, and the loop goes on.
    void errorEscapingAnEventIsShown()
    {
        SeenBox seen;
        readNextBox(seen);
        FaultyObject faulty;
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&faulty, &event);

        QCOMPARE(faulty.handled, 1);
        QVERIFY(seen.seen);
        QCOMPARE(seen.caption, QStringLiteral("Quorvelt"));
        QCOMPARE(seen.text, QStringLiteral("sin respuesta."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(seen.owner, nullptr);

        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        QVERIFY(QTest::qWaitFor([&ran] { return ran; }));
    }

    // The lookup's handler fails: the error reaches the box around the
    // handler, not the toolkit's code that dispatched the click or the key.
    // The box belongs to the main window, the button comes back up, the
    // window goes on as before and the next press works.
    void handlerErrorReachesTheBox_data()
    {
        QTest::addColumn<QString>("by");
        QTest::newRow("mouse click") << "mouse click";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Space") << "Space";
    }

    void handlerErrorReachesTheBox()
    {
        QFETCH(QString, by);
        QVERIFY(showWindow());
        // An edit to the address flags bNombre.
        core.txtIP->setText("10.0.0.9");
        QVERIFY(core.bNombre->defaultFlag());
        if (by == "Space")
            bNombre->setFocus(Qt::TabFocusReason);
        else
            txtIP->setFocus(Qt::TabFocusReason);
        const auto press = [&] {
            if (by == "Enter")
                QTest::keyClick(txtIP, Qt::Key_Return);
            else if (by == "Space")
                QTest::keyClick(bNombre, Qt::Key_Space);
            else
                QTest::mouseClick(bNombre, Qt::LeftButton);
        };

        fake.failures = 1;
        SeenBox seen;
        readNextBox(seen);
        press();
        QVERIFY(seen.seen);
        QCOMPARE(fake.failures, 0);
        QCOMPARE(seen.caption, QStringLiteral("Quorvelt"));
        QCOMPARE(seen.text, QStringLiteral("El servidor de nombres no responde."));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttons.size(), 1);
        QCOMPARE(seen.owner, window);
        QVERIFY(!bNombre->isDown());
        QVERIFY(window->isVisible());
        // Back in the window (the offscreen platform has no window manager
        // to give it back the activation the box took), the focus is on the
        // control the press came from.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* const from = by == "Enter" ? static_cast<QWidget*>(txtIP) : bNombre;
        QCOMPARE(QApplication::focusWidget(), from);
        QCOMPARE(form->activeControl(),
            by == "Enter" ? static_cast<vcl::TWinControl*>(core.txtIP) : core.bNombre);
        QCOMPARE(txtNombre->text(), QString());
        QCOMPARE(txtIP->text(), QStringLiteral("10.0.0.9"));

        press();
        QCOMPARE(txtNombre->text(), QStringLiteral("nine.example"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!bNombre->isDown());
    }

    // How the focus comes to the name field, and what is selected then: the
    // whole text from the keyboard or the program, nothing from a press of
    // either mouse button, where a left press puts the caret at the click.
    // A right press places no caret that could hide a selection made on the
    // way in.
    void editSelectsAllUnlessClicked_data()
    {
        QTest::addColumn<QString>("by");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("caret");
        QTest::newRow("Tab") << "Tab"
                             << "some text" << 9;
        QTest::newRow("program") << "program"
                                 << "some text" << 9;
        QTest::newRow("left press") << "left press"
                                    << "" << 0;
        QTest::newRow("right press") << "right press"
                                     << "" << -1;
    }

    void editSelectsAllUnlessClicked()
    {
        QFETCH(QString, by);
        QFETCH(QString, selected);
        QFETCH(int, caret);
        QVERIFY(showWindow());
        core.txtNombre->setText("some text");
        txtNombre->setCursorPosition(4);
        bNombre->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), bNombre);

        const QPoint nearTheStart(4, txtNombre->height() / 2);
        if (by == "Tab") {
            QTest::keyClick(bNombre, Qt::Key_Tab);
        } else if (by == "program") {
            core.txtNombre->setFocus();
        } else if (by == "left press") {
            QTest::mouseClick(txtNombre, Qt::LeftButton, {}, nearTheStart);
        } else {
            QTest::mousePress(txtNombre, Qt::RightButton, {}, nearTheStart);
        }
        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QCOMPARE(form->activeControl(), core.txtNombre);
        QCOMPARE(txtNombre->selectedText(), selected);
        if (caret >= 0)
            QCOMPARE(txtNombre->cursorPosition(), caret);
        if (by == "right press")
            QTest::mouseRelease(txtNombre, Qt::RightButton, {}, nearTheStart);
    }

    // Copy, paste and cut with the edits' own keys: the system clipboard
    // has what was copied, and a paste is an edit like typing, which flags
    // the button of its field.
    void clipboard()
    {
        QVERIFY(showWindow());
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        QCOMPARE(txtIP->selectedText(), QStringLiteral("127.0.0.1"));

        QTest::keyClick(txtIP, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(txtIP->text(), QStringLiteral("127.0.0.1"));
        QVERIFY(!core.bNombre->defaultFlag() && !core.bIP->defaultFlag());

        txtNombre->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txtNombre, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(txtNombre->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(core.txtNombre->text(), "127.0.0.1");
        QVERIFY(core.bIP->defaultFlag() && !core.bNombre->defaultFlag());
        QVERIFY(bIP->isDefault());

        clipboard->setText(QStringLiteral("nine.example"));
        QTest::keyClick(txtNombre, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(txtNombre, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(core.txtNombre->text(), "nine.example");

        txtIP->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txtIP, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(txtIP->text(), QString());
        QCOMPARE(core.txtIP->text(), "");
        QVERIFY(core.bNombre->defaultFlag() && !core.bIP->defaultFlag());
    }
};

WINDOW_TEST_MAIN(FrameworkTest)
#include "tst_framework.moc"
