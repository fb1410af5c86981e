// The lookup window as a screen reader reads it, through the toolkit's
// accessibility interfaces: the window is a window, the link is a link that
// a screen reader can press, and the plain labels are only text.

#include "LookupWindowTest.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>

namespace {

// Stands in for the browser: records every address it is asked to open.
class RecordingBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

QAccessibleInterface* accessible(QWidget* widget)
{
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(widget);
    if (found == nullptr)
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    return found;
}

} // namespace

class AccessibilityTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    // A screen reader announces it as a window, by its caption.
    void windowIsAWindow()
    {
        QAccessibleInterface* frame = accessible(window);
        QCOMPARE(frame->role(), QAccessible::Window);
        QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("Quorvelt"));
    }

    void linkIsNamedByItsText()
    {
        QAccessibleInterface* link = accessible(LWEB);
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), LWEB->text());
        QVERIFY(LWEB->text().endsWith(QStringLiteral("https://quorvelt.example")));
    }

    // Its one action opens the maker's address once, as a click does, and
    // leaves the focus and the default button where they were. It gives the
    // link no keyboard access.
    void linkActionOpensTheAddress()
    {
        QAccessibleInterface* link = accessible(LWEB);
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions != nullptr);
        QCOMPARE(actions->actionNames(), QStringList { QAccessibleActionInterface::pressAction() });
        QCOMPARE(actions->localizedActionDescription(QAccessibleActionInterface::pressAction()),
            LWEB->text());
        QVERIFY(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
        QVERIFY(!link->state().focusable);
        QCOMPARE(LWEB->focusPolicy(), Qt::NoFocus);

        core.txtNombre->setText("x");
        txtNombre->setFocus(Qt::TabFocusReason);
        RecordingBrowser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(browser.opened, QList<QUrl> { QUrl(QStringLiteral("https://quorvelt.example")) });
        QCOMPARE(QApplication::focusWidget(), txtNombre);
        QVERIFY(core.bIP->defaultFlag() && !core.bNombre->defaultFlag());
        QVERIFY(window->isVisible());
    }

    // The labels that react to nothing are text, with nothing to press.
    void plainLabelsAreText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Label1") << "Label1";
        QTest::newRow("Label2") << "Label2";
        QTest::newRow("Label3") << "Label3";
    }

    void plainLabelsAreText()
    {
        QFETCH(QString, name);
        auto* label = widget<QLabel>(name);
        QAccessibleInterface* text = accessible(label);
        QCOMPARE(text->role(), QAccessible::StaticText);
        QCOMPARE(text->text(QAccessible::Name), label->text());
        const QAccessibleActionInterface* actions = text->actionInterface();
        QVERIFY(actions == nullptr || actions->actionNames().isEmpty());
    }
};

WINDOW_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
