// The two buttons of the lookup window with a fake resolver: the answer
// replaces the other field's text, a failure empties it, the source field
// stays, and an answer equal to the text already there changes nothing.

#include "FakeResolver.h"
#include "LookupWindowTest.h"

#include <QSignalSpy>
#include <memory>

// Clicks the window's two lookup buttons while a fake resolver answers, then compares both fields
// and what the fake was asked. The fake is filled and installed once for the whole class, whereas
// the window is opened anew for each test and data row. Because the fake outlives the windows, its
// query records are cleared before every check that reads them. Beside the table of lookups, two
// slots follow the change signal and the default button, which depend on whether an answer differs
// from the text already shown.
class LookupsTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    testsupport::FakeResolver fake;
    // Declared after fake, so it is destroyed before the resolver it was built from. The pointer
    // lets the installation wait until initTestCase has filled the fake.
    std::unique_ptr<winsock::ScopedResolver> scoped;

private slots:
    void initTestCase()
    {
        // Registered only from address to name: looking up the name "localhost" fails, which
        // newResultRunsTheChangeHandler relies on.
        fake.addAddress({ 127, 0, 0, 1 }, "localhost");
        fake.addAddress({ 10, 0, 0, 7 }, "seven.example");
        fake.addName("several", { "several.example", { { 10, 0, 0, 3 }, { 10, 0, 0, 1 } } });
        fake.addName("seven.example", { "seven.example", { { 10, 0, 0, 7 } } });
        scoped = std::make_unique<winsock::ScopedResolver>(fake);
    }

    void cleanupTestCase() { scoped.reset(); }

    void init()
    {
        QVERIFY(showWindow());
        // Cleared after the window is shown, so nothing asked while it opened is counted.
        fake.nameQueries.clear();
        fake.addressQueries.clear();
    }

    void cleanup() { QVERIFY(closeWindow()); }

    // For bNombre the address is the source and the name the result, for bIP the reverse; the
    // source column has the same text before and after in each row. The last column tells whether
    // the resolver must be reached at all.
    void lookups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("addressBefore");
        QTest::addColumn<QString>("nameBefore");
        QTest::addColumn<QString>("addressAfter");
        QTest::addColumn<QString>("nameAfter");
        QTest::addColumn<bool>("asked");

        QTest::newRow("name of the start address") << "bNombre"
                                                   << "127.0.0.1"
                                                   << ""
                                                   << "127.0.0.1"
                                                   << "localhost" << true;
        QTest::newRow("name replaces old text") << "bNombre"
                                                << "10.0.0.7"
                                                << "old text"
                                                << "10.0.0.7"
                                                << "seven.example" << true;
        QTest::newRow("address without a name empties") << "bNombre"
                                                        << "10.0.0.99"
                                                        << "old text"
                                                        << "10.0.0.99"
                                                        << "" << true;
        // Text that does not parse as an address is settled without a query, yet the old name is
        // still emptied.
        QTest::newRow("text that is no address empties") << "bNombre"
                                                         << "no address"
                                                         << "old text"
                                                         << "no address"
                                                         << "" << false;
        QTest::newRow("empty address empties") << "bNombre"
                                               << ""
                                               << "old text"
                                               << ""
                                               << "" << false;
        // All 32 bits set is also the value inet_addr returns for an error, so this address is
        // expected to count as unreadable and never reach the resolver.
        QTest::newRow("broadcast empties") << "bNombre"
                                           << "255.255.255.255"
                                           << "old"
                                           << "255.255.255.255"
                                           << "" << false;
        QTest::newRow("first of several addresses") << "bIP"
                                                    << "old"
                                                    << "several"
                                                    << "10.0.0.3"
                                                    << "several" << true;
        QTest::newRow("empty name gives 0.0.0.0") << "bIP"
                                                  << "old"
                                                  << ""
                                                  << "0.0.0.0"
                                                  << "" << false;
        QTest::newRow("short address kept as typed") << "bIP"
                                                     << "old"
                                                     << "127.1"
                                                     << "127.1"
                                                     << "127.1" << false;
        // A leading zero means octal in this notation, 010 being 8; the expected text still is not
        // rewritten to 8.0.0.1.
        QTest::newRow("octal address kept as typed") << "bIP"
                                                     << "old"
                                                     << "010.0.0.1"
                                                     << "010.0.0.1"
                                                     << "010.0.0.1" << false;
        // Differs from the next row only in the query: a name beginning with a digit is refused
        // beforehand, an unknown one after asking.
        QTest::newRow("digit-first name empties") << "bIP"
                                                  << "old"
                                                  << "1host"
                                                  << ""
                                                  << "1host" << false;
        QTest::newRow("unknown name empties") << "bIP"
                                              << "old"
                                              << "unknown"
                                              << ""
                                              << "unknown" << true;
        // The fake knows "several" but not " several", so the empty result shows that the space
        // was not trimmed.
        QTest::newRow("leading space goes to the resolver") << "bIP"
                                                            << "old"
                                                            << " several"
                                                            << ""
                                                            << " several" << true;
    }

    void lookups()
    {
        QFETCH(QString, button);
        QFETCH(QString, addressBefore);
        QFETCH(QString, nameBefore);
        QFETCH(QString, addressAfter);
        QFETCH(QString, nameAfter);
        QFETCH(bool, asked);

        txtIP->setText(addressBefore);
        txtNombre->setText(nameBefore);
        // Setting the fields comes first, so only queries caused by the click remain.
        fake.nameQueries.clear();
        fake.addressQueries.clear();
        QTest::mouseClick(form->findChild<vcl::TButton*>(button), Qt::LeftButton);
        QCOMPARE(txtIP->text(), addressAfter);
        QCOMPARE(txtNombre->text(), nameAfter);
        QCOMPARE(fake.asked(), asked);
        // The first query exists only when the resolver was asked, and at(0) would throw on an
        // empty list. The comparison proves that the name arrives exactly as typed.
        if (button == "bIP" && asked)
            QCOMPARE(QString::fromStdString(fake.nameQueries.at(0)), nameBefore);
    }

    void sameTextResultChangesNothing()
    {
        txtNombre->setText(QStringLiteral("localhost"));
        // Characters 2 to 4 of "localhost" are "cal". QLineEdit::setText drops the selection, so
        // its survival shows that the field was not written again.
        txtNombre->setSelection(2, 3);
        const bool nombreBefore = bNombre->defaultFlag();
        const bool ipBefore = bIP->defaultFlag();
        // Flags are read and spies attached only after the setup, because the setText above may
        // itself signal a change.
        QSignalSpy changes(txtNombre, &vcl::TEdit::changed);
        QSignalSpy flagSets(bIP, &vcl::TButton::defaultFlagSet);

        QTest::mouseClick(bNombre, Qt::LeftButton);
        QCOMPARE(txtNombre->text(), QStringLiteral("localhost"));
        QCOMPARE(changes.count(), 0);
        QCOMPARE(flagSets.count(), 0);
        QCOMPARE(bNombre->defaultFlag(), nombreBefore);
        QCOMPARE(bIP->defaultFlag(), ipBefore);
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("cal"));
    }

    void newResultRunsTheChangeHandler()
    {
        QSignalSpy changes(txtNombre, &vcl::TEdit::changed);
        QTest::mouseClick(bNombre, Qt::LeftButton);
        // The name field goes from empty to "localhost" in a single change, whose handler passes
        // the default flag to bIP.
        QCOMPARE(changes.count(), 1);
        QVERIFY(bIP->defaultFlag());
        QVERIFY(!bNombre->defaultFlag());

        QTest::mouseClick(bIP, Qt::LeftButton); // "localhost" is not in the fake: empty
        // The failed lookup empties txtIP, which held 127.0.0.1. That is a change as well, so the
        // flag returns to bNombre.
        QVERIFY(bNombre->defaultFlag());
        QVERIFY(!bIP->defaultFlag());
    }
};

WINDOW_TEST_MAIN(LookupsTest)
#include "tst_lookups.moc"
