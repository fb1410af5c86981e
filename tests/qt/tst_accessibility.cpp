// The lookup window as a screen reader reads it, through the toolkit's
// accessibility interfaces (what AT-SPI hands on): the tree of the shared
// table, the default state moving with the button Enter presses, and the
// default actions, which run what a click runs.

#include "AccessibleTreeTable.h"
#include "FakeResolver.h"
#include "LookupWindowTest.h"

#include <QAccessible>
#include <QDesktopServices>
#include <QUrl>
#include <memory>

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

// A node as the table writes it, in the table's words for the toolkit's.
QString row(QAccessibleInterface* node)
{
    static const QHash<QAccessible::Role, QString> roles {
        { QAccessible::Window, QStringLiteral("window") },
        { QAccessible::EditableText, QStringLiteral("text field") },
        { QAccessible::PushButton, QStringLiteral("push button") },
        { QAccessible::StaticText, QStringLiteral("static text") },
        { QAccessible::Link, QStringLiteral("link") },
    };
    const QAccessible::State state = node->state();
    QStringList states;
    if (state.defaultButton)
        states << QStringLiteral("default");
    if (state.focusable)
        states << QStringLiteral("focusable");
    if (state.linked)
        states << QStringLiteral("linked");
    if (state.readOnly)
        states << QStringLiteral("read-only");
    // The toolkit's one action that a screen reader performs is its press:
    // a button's press, a link's jump.
    QString action = QStringLiteral("-");
    if (const QAccessibleActionInterface* actions = node->actionInterface()) {
        if (actions->actionNames() == QStringList { QAccessibleActionInterface::pressAction() })
            action = node->role() == QAccessible::Link ? QStringLiteral("jump")
                                                       : QStringLiteral("press");
        else if (!actions->actionNames().isEmpty())
            action = actions->actionNames().join(QLatin1Char(','));
    }
    return roles.value(node->role(), QStringLiteral("role %1").arg(node->role()))
        + QLatin1Char('\t') + node->text(QAccessible::Name) + QLatin1Char('\t')
        + (states.isEmpty() ? QStringLiteral("-") : states.join(QLatin1Char(' ')))
        + QLatin1Char('\t') + action;
}

QStringList tableRows()
{
    QStringList rows;
    for (const testsupport::AccessibleNode& node :
        testsupport::readAccessibleTree(ACCESSIBLE_TREE_TABLE))
        rows << QString::fromStdString(node.role) + QLatin1Char('\t')
                + QString::fromStdString(node.name) + QLatin1Char('\t')
                + QString::fromStdString(testsupport::statesText(node.states)) + QLatin1Char('\t')
                + (node.action.empty() ? QStringLiteral("-") : QString::fromStdString(node.action));
    return rows;
}

} // namespace

class AccessibilityTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    testsupport::FakeResolver resolver;
    std::unique_ptr<winsock::ScopedResolver> scoped;

    // The window and its children, as a screen reader walks them.
    [[nodiscard]] QStringList tree() const
    {
        QAccessibleInterface* frame = accessible(window);
        QStringList rows { row(frame) };
        for (int i = 0; i < frame->childCount(); ++i)
            rows << row(frame->child(i));
        return rows;
    }

    [[nodiscard]] QStringList defaultButtons() const
    {
        QStringList names;
        for (QPushButton* button : { bNombre, bIP }) {
            if (accessible(button)->state().defaultButton)
                names << button->objectName();
        }
        return names;
    }

    // The address field edited from the keyboard, and focused.
    void editAddress()
    {
        txtIP->setFocus(Qt::TabFocusReason);
        QTest::keyClick(txtIP, Qt::Key_End);
        QTest::keyClick(txtIP, Qt::Key_Backspace);
        QTest::keyClicks(txtIP, QStringLiteral("7"));
    }

private slots:
    void initTestCase()
    {
        resolver.addAddress({ 127, 0, 0, 7 }, "seven.example");
        scoped = std::make_unique<winsock::ScopedResolver>(resolver);
    }
    void cleanupTestCase() { scoped.reset(); }
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    void treeIsTheTable()
    {
        editAddress();
        const QStringList rows = tree();
        for (const QString& line : rows)
            qInfo("%s", qPrintable(line));
        QCOMPARE(rows, tableRows());
    }

    // Marked default: the button of the field edited last, and the focused
    // button while one has the focus.
    void defaultStateFollowsTheActiveButton()
    {
        QCOMPARE(defaultButtons(), QStringList {});
        editAddress();
        QCOMPARE(defaultButtons(), QStringList { QStringLiteral("bNombre") });
        QTest::keyClicks(txtNombre, QStringLiteral("x"));
        QCOMPARE(defaultButtons(), QStringList { QStringLiteral("bIP") });
        bNombre->setFocus(Qt::TabFocusReason);
        QCOMPARE(defaultButtons(), QStringList { QStringLiteral("bNombre") });
    }

    // Each press runs what a click runs, with the address field edited and
    // focused: the name button looks the address up, which changes the name
    // field and so makes the address button the default; the link opens the
    // maker's address once and changes nothing. The focus stays where it
    // was, and the window stays.
    void pressRunsWhatAClickRuns_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("nameField");
        QTest::addColumn<QStringList>("defaults");
        QTest::addColumn<int>("opens");
        QTest::newRow("bNombre") << "bNombre"
                                 << "seven.example" << QStringList { "bIP" } << 0;
        QTest::newRow("LWEB") << "LWEB"
                              << "" << QStringList { "bNombre" } << 1;
    }

    void pressRunsWhatAClickRuns()
    {
        QFETCH(QString, control);
        QFETCH(QString, nameField);
        QFETCH(QStringList, defaults);
        QFETCH(int, opens);
        editAddress();
        QCOMPARE(txtIP->text(), QStringLiteral("127.0.0.7"));

        QAccessibleActionInterface* actions = accessible(widget(control))->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()).isEmpty());
        RecordingBrowser browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        actions->doAction(QAccessibleActionInterface::pressAction());
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(
            browser.opened, QList<QUrl>(opens, QUrl(QStringLiteral("https://quorvelt.example"))));
        QCOMPARE(txtNombre->text(), nameField);
        QCOMPARE(QApplication::focusWidget(), txtIP);
        QCOMPARE(defaultButtons(), defaults);
        QVERIFY(window->isVisible());
        QCOMPARE(LWEB->focusPolicy(), Qt::NoFocus);
    }
};

WINDOW_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
