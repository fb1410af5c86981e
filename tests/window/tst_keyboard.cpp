// Enter follows the field edited last; the focused button takes over while
// it has the focus; Tab and the arrow keys move along the tab order; the link
// opens the maker's address and leaves the window as it was.

#include "FakeResolver.h"
#include "LookupWindowTest.h"
#include "vcl/Label.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QUrl>
#include <memory>
#include <utility>

namespace {

// Stands in for the browser: records every address it is asked to open.
class RecordingBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must stay a slot: QDesktopServices::setUrlHandler is given the method's name and calls it
    // through the meta-object system.
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Every test function, and every row of a data-driven one, gets a fresh window from init() and
// loses it in cleanup(), so no text, focus or default flag carries over. Only the fake resolver
// and the click list outlive a row. Tests set up fields and focus, call pressed() to drop the
// clicks of the set-up, send the key, then read pressed() again.
class KeyboardTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    testsupport::FakeResolver fake;
    // Holds the fake resolver by reference or pointer of its own making, so it is declared after
    // the fake and goes before it.
    std::unique_ptr<winsock::ScopedResolver> scoped;
    QStringList clicks;

    // The buttons pressed since the last call, in order: "nombre" or "ip".
    QStringList pressed() { return std::exchange(clicks, {}); }

    // Gives null for an unknown name, and callers use the result unchecked, so a name in a data
    // row must be that of a real child.
    QWidget* byName(const QString& name) { return form->findChild<QWidget*>(name); }

    // Moves the default flag the way a user does, by changing a field: a change in txtIP flags
    // bNombre, one in txtNombre flags bIP. Appending a character makes the new text differ from
    // the old, so there is a real change. An empty name touches nothing and leaves the flag as it
    // is.
    void setFlag(const QString& on)
    {
        if (on == "bNombre")
            txtIP->setText(txtIP->text() + QLatin1Char('1'));
        else if (on == "bIP")
            txtNombre->setText(txtNombre->text() + QLatin1Char('x'));
    }

private slots:
    void initTestCase()
    {
        fake.addName("several", { "several.example", { { 10, 0, 0, 3 }, { 10, 0, 0, 1 } } });
        fake.addName("several.example", { "several.example", { { 10, 0, 0, 3 } } });
        fake.addAddress({ 10, 0, 0, 3 }, "several.example");
        scoped = std::make_unique<winsock::ScopedResolver>(fake);
    }

    void cleanupTestCase() { scoped.reset(); }

    void init()
    {
        // Must come first: showWindow() finds the buttons that the connections below use.
        QVERIFY(showWindow());
        connect(bNombre, &QPushButton::clicked, this, [this] { clicks << "nombre"; });
        connect(bIP, &QPushButton::clicked, this, [this] { clicks << "ip"; });
        // A row that stopped at a failed check may have left clicks behind.
        clicks.clear();
    }

    void cleanup() { QVERIFY(closeWindow()); }

    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("presses");

        // An int, not a Qt::Key, because QtTest checks the type of each streamed value against its
        // column.
        const int ret = Qt::Key_Return;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        // With the focus in an edit, Enter presses the flagged button, whichever edit it is, and
        // nothing while no button is flagged.
        for (const char* edit : { "txtIP", "txtNombre" }) {
            const QString e = edit;
            QTest::addRow("%s, no flag", edit) << e << "" << ret << none << "";
            QTest::addRow("%s, bNombre", edit) << e << "bNombre" << ret << none << "nombre";
            QTest::addRow("%s, bIP", edit) << e << "bIP" << ret << none << "ip";
            QTest::addRow("%s, bIP, keypad", edit)
                << e << "bIP" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                << "ip";
        }
        // A focused button answers Enter itself, so the expected press is its own under each of
        // the three flags, also when the other button is flagged.
        for (const char* button : { "bNombre", "bIP" }) {
            const QString b = button;
            const QString own = b == "bNombre" ? "nombre" : "ip";
            for (const char* flag : { "", "bNombre", "bIP" })
                QTest::addRow("%s, flag '%s'", button, flag) << b << flag << ret << none << own;
            QTest::addRow("%s, keypad", button) << b << "" << int(Qt::Key_Enter)
                                                << Qt::KeyboardModifiers(Qt::KeypadModifier) << own;
            QTest::addRow("%s, Space", button) << b << "" << int(Qt::Key_Space) << none << own;
        }
        // With Shift, Ctrl or Alt held, Enter presses neither the flagged button nor the focused
        // one. The single modifier is wrapped in Qt::KeyboardModifiers to match the column type.
        for (const auto& [name, held] :
            { std::pair { "Shift", Qt::ShiftModifier }, std::pair { "Ctrl", Qt::ControlModifier },
                std::pair { "Alt", Qt::AltModifier } }) {
            QTest::addRow("txtIP, bIP, %s+Enter", name)
                << "txtIP"
                << "bIP" << ret << Qt::KeyboardModifiers(held) << "";
            QTest::addRow("bNombre, %s+Enter", name)
                << "bNombre"
                << "" << ret << Qt::KeyboardModifiers(held) << "";
        }
        // A flag is set in both Escape rows, so the empty result shows that Escape ignores it.
        QTest::newRow("txtIP, bIP, Escape") << "txtIP"
                                            << "bIP" << int(Qt::Key_Escape) << none << "";
        QTest::newRow("bIP, Escape") << "bIP"
                                     << "bNombre" << int(Qt::Key_Escape) << none << "";
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(QString, flag);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, presses);

        setFlag(flag);
        QWidget* target = byName(focus);
        target->setFocus(Qt::TabFocusReason);
        // Also fails if the window is not active, since there is no focus widget then.
        QCOMPARE(QApplication::focusWidget(), target);
        pressed();

        QTest::keyClick(target, Qt::Key(key), modifiers);
        // Joining checks number and order at once: no click gives "", which the rows without a
        // press expect, and two clicks would give "ip,ip".
        QCOMPARE(pressed().join(','), presses);
        // Enter never moves the focus.
        QCOMPARE(QApplication::focusWidget(), target);
    }

    void autoRepeatPressesEveryTime()
    {
        setFlag("bNombre");
        bIP->setFocus(Qt::TabFocusReason);
        pressed();
        for (int i = 0; i < 3; ++i) {
            // Built by hand because keyClick() sends a release after each press and no auto-repeat
            // mark. The first event is a plain press, the next two are repeats, and no release
            // comes between them.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), i > 0);
            QCoreApplication::sendEvent(bIP, &repeat);
        }
        QCOMPARE(pressed(), QStringList({ "ip", "ip", "ip" }));
    }

    void enterAlternatesWhileLookupsChangeTheOtherField()
    {
        txtNombre->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(txtNombre, QStringLiteral("several"));
        pressed();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(txtNombre, Qt::Key_Return);
        // The last lookup writes back the address already there: the
        // default button stays, and Enter repeats it.
        QCOMPARE(pressed(), QStringList({ "ip", "nombre", "ip", "ip" }));
        QCOMPARE(txtIP->text(), QStringLiteral("10.0.0.3"));
        QCOMPARE(txtNombre->text(), QStringLiteral("several.example"));
    }

    void activeButtonIsDrawnAsDefault()
    {
        // A new window has no default button until a field changes.
        QVERIFY(!bNombre->isDefault() && !bIP->isDefault());
        setFlag("bNombre");
        QVERIFY(bNombre->isDefault() && !bIP->isDefault());
        // isDefault() follows the focus while a button has it; the flag stays on bNombre, which is
        // why going back to an edit below brings the drawing back there.
        bIP->setFocus(Qt::TabFocusReason);
        QVERIFY(!bNombre->isDefault() && bIP->isDefault());
        txtNombre->setFocus(Qt::TabFocusReason);
        QVERIFY(bNombre->isDefault() && !bIP->isDefault());
        setFlag("bIP");
        QVERIFY(!bNombre->isDefault() && bIP->isDefault());
        // This time the flag itself has moved, not only the drawing.
        QVERIFY(!bNombre->defaultFlag());
    }

    void mousePressFocusesTheButton()
    {
        setFlag("bNombre");
        QTest::mousePress(bIP, Qt::LeftButton);
        // Checked before the release, as the press alone must move the focus.
        QCOMPARE(QApplication::focusWidget(), bIP);
        QVERIFY(bIP->isDefault());
        QTest::mouseRelease(bIP, Qt::LeftButton);
        // Drops the click that the release made, so that only Enter's press is counted.
        pressed();
        QTest::keyClick(bIP, Qt::Key_Return);
        QCOMPARE(pressed(), QStringList({ "ip" }));
    }

    // Tab, Backtab and the arrows on a button move the focus round the tab
    // order. In an edit the arrows move the caret instead: the edit holds
    // "name" with the caret after "na" and nothing selected, and the row
    // gives where the caret goes and what is selected then.
    void focusCycle_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        // -1 means that the caret and selection are not compared, as in the rows where the focus
        // moves.
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        // The rows follow the order txtIP, bNombre, txtNombre, bIP and back to txtIP. Right and
        // Down go forward on a button, Left and Up go back.
        QTest::newRow("Tab") << "txtIP" << int(Qt::Key_Tab) << none << "bNombre" << -1 << "";
        QTest::newRow("Tab wraps") << "bIP" << int(Qt::Key_Tab) << none << "txtIP" << -1 << "";
        // Qt reports Shift+Tab as the key Backtab with Shift held.
        QTest::newRow("Shift+Tab")
            << "txtNombre" << int(Qt::Key_Backtab) << shift << "bNombre" << -1 << "";
        QTest::newRow("Shift+Tab wraps")
            << "txtIP" << int(Qt::Key_Backtab) << shift << "bIP" << -1 << "";
        QTest::newRow("Right on a button")
            << "bNombre" << int(Qt::Key_Right) << none << "txtNombre" << -1 << "";
        QTest::newRow("Down on a button")
            << "bNombre" << int(Qt::Key_Down) << none << "txtNombre" << -1 << "";
        QTest::newRow("Left on a button")
            << "bNombre" << int(Qt::Key_Left) << none << "txtIP" << -1 << "";
        QTest::newRow("Up on a button")
            << "bNombre" << int(Qt::Key_Up) << none << "txtIP" << -1 << "";
        QTest::newRow("Right wraps") << "bIP" << int(Qt::Key_Right) << none << "txtIP" << -1 << "";
        QTest::newRow("Left from bIP")
            << "bIP" << int(Qt::Key_Left) << none << "txtNombre" << -1 << "";
        // From caret 2 in "name", Left and Up go to 1, Right and Down to 3. With Shift they select
        // the character passed over: "a" at index 1 or "m" at index 2.
        for (const char* edit : { "txtIP", "txtNombre" }) {
            const QString e = edit;
            QTest::addRow("Left in %s", edit) << e << int(Qt::Key_Left) << none << e << 1 << "";
            QTest::addRow("Up in %s", edit) << e << int(Qt::Key_Up) << none << e << 1 << "";
            QTest::addRow("Right in %s", edit) << e << int(Qt::Key_Right) << none << e << 3 << "";
            QTest::addRow("Down in %s", edit) << e << int(Qt::Key_Down) << none << e << 3 << "";
            QTest::addRow("Shift+Left in %s", edit)
                << e << int(Qt::Key_Left) << shift << e << 1 << "a";
            QTest::addRow("Shift+Up in %s", edit) << e << int(Qt::Key_Up) << shift << e << 1 << "a";
            QTest::addRow("Shift+Right in %s", edit)
                << e << int(Qt::Key_Right) << shift << e << 3 << "m";
            QTest::addRow("Shift+Down in %s", edit)
                << e << int(Qt::Key_Down) << shift << e << 3 << "m";
        }
    }

    void focusCycle()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        txtIP->setText(QStringLiteral("name"));
        txtNombre->setText(QStringLiteral("name"));
        byName(from)->setFocus(Qt::TabFocusReason);
        // Tab focus has just selected the whole text; placing the caret clears that selection. A
        // button gives null here and is skipped.
        if (auto* edit = qobject_cast<vcl::TEdit*>(byName(from)))
            edit->setCursorPosition(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        auto* edit = qobject_cast<vcl::TEdit*>(QApplication::focusWidget());
        // An edit entered from another control must have all its text selected.
        if (edit && from != to)
            QCOMPARE(edit->selectedText(), edit->text());
        // Rows with a caret all end in an edit, so the pointer is not null here.
        if (caret >= 0) {
            QCOMPARE(edit->cursorPosition(), caret);
            QCOMPARE(edit->selectedText(), selected);
        }
    }

    // Only the first activation puts the focus on the first control; coming
    // back to the window finds the focus and selection where they were.
    void reactivationKeepsFocusAndSelection()
    {
        txtNombre->setText(QStringLiteral("some.name"));
        // Goes through bNombre to txtNombre by Tab, which selects the whole text there. It relies
        // on the first activation having put the focus on txtIP.
        QTest::keyClick(txtIP, Qt::Key_Tab);
        QTest::keyClick(bNombre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), txtNombre);

        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        // Without this wait the form might never lose activation, and the test would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("some.name"));
    }

    void linkOpensTheMakersAddress()
    {
        RecordingBrowser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        auto* link = form->findChild<vcl::TLabel*>("LWEB");
        // Gives the flag and focus a known place, to be compared after the clicks on the link.
        setFlag("bIP");
        txtNombre->setFocus(Qt::TabFocusReason);
        const QPoint inside = link->rect().center();

        QTest::mouseClick(link, Qt::LeftButton, {}, inside);
        QTest::mouseClick(link, Qt::RightButton, {}, inside);
        QTest::mouseClick(link, Qt::MiddleButton, {}, inside);
        // Pressed on the link but released 20 pixels above its top edge, which must not count as a
        // click.
        QTest::mousePress(link, Qt::LeftButton, {}, inside);
        QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(inside.x(), -20));
        // Done before the checks: a failed check returns at once and would leave the handler
        // pointing to a browser that no longer exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        // Five mouse actions, one address: only the complete left click opens it.
        QCOMPARE(browser.opened, QList<QUrl>({ QUrl(QStringLiteral("https://quorvelt.example")) }));
        QVERIFY(link->text().endsWith(browser.opened.value(0).toString()));
        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QVERIFY(bIP->defaultFlag() && !bNombre->defaultFlag());
        QVERIFY(form->isVisible());
    }

    void fieldsCarryTheirLabelsForScreenReaders()
    {
        for (const auto& [edit, label] : { std::pair { txtIP, "IP (Red local/Web Internet)" },
                 std::pair { txtNombre, "URL Web/PC" } }) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            // Stops the test before a null interface is used below.
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(label));
        }
    }
};

// The moc file is included after it because the classes with Q_OBJECT are defined in this source
// file, not in a header.
WINDOW_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
