// Real keys and mouse buttons on the lookup window, as Qt delivers them to
// the widgets: Enter, Space and Escape press what the form's rules say and
// nothing else, the active button is drawn as the default one, Tab and the
// arrow keys move the focus or the caret, the window keeps its focus when it
// comes back, and the link opens the maker's address.

#include "FakeResolver.h"
#include "LookupWindowTest.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QKeyEvent>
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
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class KeyboardTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    testsupport::FakeResolver fake;
    std::unique_ptr<winsock::ScopedResolver> scoped;
    QStringList clicks;

    // The buttons pressed since the last call, in order: "nombre" or "ip".
    QStringList pressed() { return std::exchange(clicks, {}); }

    // Records every press of the button, by mouse, Space or Enter alike, and
    // then runs its handler.
    void record(vcl::TButton* button, const QString& as)
    {
        button->onClick = [this, as, handler = button->onClick] {
            clicks << as;
            handler();
        };
    }

    // Flags a button as the window's handlers do: an edit to the address
    // flags bNombre, one to the name bIP.
    void setFlag(const QString& on)
    {
        if (on == "bNombre")
            core.txtIP->setText(core.txtIP->text() + '1');
        else if (on == "bIP")
            core.txtNombre->setText(core.txtNombre->text() + 'x');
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
        QVERIFY(showWindow());
        record(core.bNombre, "nombre");
        record(core.bIP, "ip");
        clicks.clear();
    }

    void cleanup() { QVERIFY(closeWindow()); }

    // A key pressed with the focus on a control, a button flagged: what it
    // presses. The form's rules decide (the framework's own tests hold them
    // all); these rows show that Qt's keys reach them as the keys they are,
    // and that neither the line edit nor the push button acts on them too.
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("presses");

        const int ret = Qt::Key_Return;
        const int enter = Qt::Key_Enter;
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
        QTest::newRow("txtIP, bNombre, Return") << "txtIP"
                                                << "bNombre" << ret << none << "nombre";
        QTest::newRow("txtNombre, bIP, Return") << "txtNombre"
                                                << "bIP" << ret << none << "ip";
        QTest::newRow("txtNombre, no flag, Return") << "txtNombre"
                                                    << "" << ret << none << "";
        QTest::newRow("txtIP, bIP, keypad Enter") << "txtIP"
                                                  << "bIP" << enter << keypad << "ip";
        // A push button drawn as the default one would press itself on
        // Return as well.
        QTest::newRow("bIP, bNombre, Return") << "bIP"
                                              << "bNombre" << ret << none << "ip";
        QTest::newRow("bNombre, keypad Enter") << "bNombre"
                                               << "" << enter << keypad << "nombre";
        QTest::newRow("bNombre, Shift+Return")
            << "bNombre"
            << "" << ret << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
        QTest::newRow("bIP, bNombre, Space") << "bIP"
                                             << "bNombre" << int(Qt::Key_Space) << none << "ip";
        for (const auto& [name, held] :
            { std::pair { "Shift", Qt::ShiftModifier }, std::pair { "Ctrl", Qt::ControlModifier },
                std::pair { "Alt", Qt::AltModifier } }) {
            QTest::addRow("txtIP, bIP, %s+Return", name)
                << "txtIP"
                << "bIP" << ret << Qt::KeyboardModifiers(held) << "";
        }
        QTest::newRow("txtIP, bIP, Escape") << "txtIP"
                                            << "bIP" << int(Qt::Key_Escape) << none << "";
        QTest::newRow("bIP, bNombre, Escape") << "bIP"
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
        QWidget* target = widget(focus);
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
        const QString addressBefore = txtIP->text();
        const QString nameBefore = txtNombre->text();
        pressed();

        QTest::keyClick(target, Qt::Key(key), modifiers);
        QCOMPARE(pressed().join(','), presses);
        // The keys never move the focus, and type nothing into a field.
        QCOMPARE(QApplication::focusWidget(), target);
        if (presses.isEmpty()) {
            QCOMPARE(txtIP->text(), addressBefore);
            QCOMPARE(txtNombre->text(), nameBefore);
        }
        QVERIFY(window->isVisible());
    }

    void autoRepeatPressesEveryTime()
    {
        setFlag("bNombre");
        bIP->setFocus(Qt::TabFocusReason);
        pressed();
        for (int i = 0; i < 3; ++i) {
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), i > 0);
            QCoreApplication::sendEvent(bIP, &repeat);
        }
        QCOMPARE(pressed(), QStringList({ "ip", "ip", "ip" }));
    }

    // Typing into the name field flags bIP; each lookup's answer then
    // flags the other button, until one writes back the text already there.
    void enterAlternatesWhileLookupsChangeTheOtherField()
    {
        txtNombre->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(txtNombre, QStringLiteral("several"));
        QCOMPARE(QString::fromStdString(core.txtNombre->text()), QStringLiteral("several"));
        pressed();
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(txtNombre, Qt::Key_Return);
        // The last lookup writes back the address already there: the
        // default button stays, and Enter repeats it.
        QCOMPARE(pressed(), QStringList({ "ip", "nombre", "ip", "ip" }));
        QCOMPARE(txtIP->text(), QStringLiteral("10.0.0.3"));
        QCOMPARE(txtNombre->text(), QStringLiteral("several.example"));
    }

    // The push button Qt draws with the default frame is the active button:
    // the flagged one, or the focused one while a button has the focus.
    void activeButtonIsDrawnAsDefault()
    {
        QVERIFY(!bNombre->isDefault() && !bIP->isDefault());
        setFlag("bNombre");
        QVERIFY(bNombre->isDefault() && !bIP->isDefault());
        bIP->setFocus(Qt::TabFocusReason);
        QVERIFY(!bNombre->isDefault() && bIP->isDefault());
        txtNombre->setFocus(Qt::TabFocusReason);
        QVERIFY(bNombre->isDefault() && !bIP->isDefault());
        setFlag("bIP");
        QVERIFY(!bNombre->isDefault() && bIP->isDefault());
        QVERIFY(!core.bNombre->defaultFlag());
        bNombre->setFocus(Qt::MouseFocusReason);
        QVERIFY(bNombre->isDefault() && !bIP->isDefault());
    }

    void mousePressFocusesTheButton()
    {
        setFlag("bNombre");
        QTest::mousePress(bIP, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), bIP);
        QVERIFY(bIP->isDefault());
        QVERIFY(!bNombre->isDefault());
        QTest::mouseRelease(bIP, Qt::LeftButton);
        QCOMPARE(pressed(), QStringList({ "ip" }));
        QTest::keyClick(bIP, Qt::Key_Return);
        QCOMPARE(pressed(), QStringList({ "ip" }));
    }

    // Tab, Backtab and the arrows on a button move the focus along the tab
    // order (txtIP, bNombre, txtNombre, bIP; the framework's own tests walk
    // it all), and an edit reached so has its text selected. In an edit the
    // arrows move the caret instead, Up as Left and Down as Right: the edit
    // holds "name" with the caret after "na" and nothing selected, and the
    // row gives where the caret goes and what is selected then.
    void focusAndCaret_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("selected");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
        QTest::newRow("Tab") << "txtIP" << int(Qt::Key_Tab) << none << "bNombre" << -1 << "";
        QTest::newRow("Tab into an edit")
            << "bNombre" << int(Qt::Key_Tab) << none << "txtNombre" << -1 << "";
        QTest::newRow("Shift+Tab")
            << "txtNombre" << int(Qt::Key_Backtab) << shift << "bNombre" << -1 << "";
        QTest::newRow("Shift+Tab into an edit")
            << "bNombre" << int(Qt::Key_Backtab) << shift << "txtIP" << -1 << "";
        QTest::newRow("Right on a button")
            << "bNombre" << int(Qt::Key_Right) << none << "txtNombre" << -1 << "";
        QTest::newRow("Down on a button")
            << "bNombre" << int(Qt::Key_Down) << none << "txtNombre" << -1 << "";
        QTest::newRow("Left on a button")
            << "bNombre" << int(Qt::Key_Left) << none << "txtIP" << -1 << "";
        QTest::newRow("Up on a button")
            << "bNombre" << int(Qt::Key_Up) << none << "txtIP" << -1 << "";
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

    void focusAndCaret()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        QFETCH(int, caret);
        QFETCH(QString, selected);
        core.txtIP->setText("name");
        core.txtNombre->setText("name");
        widget(from)->setFocus(Qt::TabFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(widget(from)))
            edit->setCursorPosition(2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QCOMPARE(QApplication::focusWidget()->objectName(), to);
        auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (edit != nullptr && from != to)
            QCOMPARE(edit->selectedText(), edit->text());
        if (caret >= 0) {
            QVERIFY(edit != nullptr);
            QCOMPARE(edit->cursorPosition(), caret);
            QCOMPARE(edit->selectedText(), selected);
            QCOMPARE(edit->text(), QStringLiteral("name"));
        }
    }

    // Only the first activation puts the focus on the first control; coming
    // back to the window finds the focus and selection where they were: a
    // part of the text selected stays that part.
    void reactivationKeepsFocusAndSelection()
    {
        core.txtNombre->setText("some.name");
        QTest::keyClick(txtIP, Qt::Key_Tab);
        QTest::keyClick(bNombre, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("some.name"));
        QTest::keyClick(txtNombre, Qt::Key_End);
        QTest::keyClick(txtNombre, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(txtNombre, Qt::Key_Left, Qt::ShiftModifier);
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("me"));

        QWidget other;
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        other.close();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));

        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("me"));
        QCOMPARE(txtNombre->cursorPosition(), 7);
        QCOMPARE(form->activeControl(), core.txtNombre);
    }

    // Mouse buttons on the link, as Qt delivers them to its label, each row
    // a sequence of "press", "release" or "double" (the second press of a
    // double click) with a button, inside the label unless "outside": the
    // addresses opened. The label's rules are the framework's; these rows
    // show that its widget reports each button, where a release lands, and
    // a double click as what they are.
    void link_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("opens");
        QTest::newRow("left click") << QStringList { "press left", "release left" } << 1;
        QTest::newRow("right click") << QStringList { "press right", "release right" } << 0;
        QTest::newRow("middle click") << QStringList { "press middle", "release middle" } << 0;
        QTest::newRow("released outside")
            << QStringList { "press left", "release left outside" } << 0;
        QTest::newRow("double click")
            << QStringList { "press left", "release left", "double left", "release left" } << 1;
    }

    void link()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, opens);
        RecordingBrowser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        setFlag("bIP");
        txtNombre->setFocus(Qt::TabFocusReason);
        const QPoint inside = LWEB->rect().center();
        const QPoint outside(inside.x(), -20);

        for (const QString& step : steps) {
            const QStringList words = step.split(QLatin1Char(' '));
            const Qt::MouseButton button = words.at(1) == "left" ? Qt::LeftButton
                : words.at(1) == "right"                         ? Qt::RightButton
                                                                 : Qt::MiddleButton;
            const QPoint at = words.size() > 2 && words.at(2) == "outside" ? outside : inside;
            if (words.at(0) == "press")
                QTest::mousePress(LWEB, button, {}, at);
            else if (words.at(0) == "release")
                QTest::mouseRelease(LWEB, button, {}, at);
            else
                QTest::mouseDClick(LWEB, button, {}, at);
        }
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(browser.opened.size(), opens);
        for (const QUrl& address : std::as_const(browser.opened)) {
            QCOMPARE(address, QUrl(QStringLiteral("https://quorvelt.example")));
            QVERIFY(LWEB->text().endsWith(address.toString()));
        }
        // The window stays as it was.
        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QVERIFY(core.bIP->defaultFlag() && !core.bNombre->defaultFlag());
        QVERIFY(window->isVisible());
        QVERIFY(pressed().isEmpty());
    }

    void fieldsCarryTheirLabelsForScreenReaders()
    {
        for (const auto& [edit, label] : { std::pair { txtIP, "IP (Red local/Web Internet)" },
                 std::pair { txtNombre, "URL Web/PC" } }) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(edit);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(label));
        }
    }
};

WINDOW_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
