// The two buttons of the lookup window, clicked with the mouse, with a fake
// resolver: the answer replaces the other field's text as the field shows
// it, a failure empties it, the source field stays, and an answer equal to
// the text already there leaves the field as the user left it.

#include "FakeResolver.h"
#include "LookupWindowTest.h"

#include <memory>

// Runs each lookup as a data row: both fields are filled through the framework objects in core,
// one button is clicked, and then the Qt widgets, the framework's texts and the fake resolver's
// record of queries are compared with the row. The fake is filled and installed once for the whole
// class, while the window is opened and closed around each row. The query lists are therefore
// state shared between rows and must be cleared before each click. A separate test covers the
// selection, which a comparison of texts cannot see.
class LookupsTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    testsupport::FakeResolver fake;
    // Declared after fake, so it is destroyed first even if cleanupTestCase has not released it.
    std::unique_ptr<winsock::ScopedResolver> scoped;

private slots:
    void initTestCase()
    {
        fake.addAddress({ 127, 0, 0, 1 }, "localhost");
        fake.addAddress({ 10, 0, 0, 7 }, "seven.example");
        fake.addName("several", { "several.example", { { 10, 0, 0, 3 }, { 10, 0, 0, 1 } } });
        fake.addName("seven.example", { "seven.example", { { 10, 0, 0, 7 } } });
        scoped = std::make_unique<winsock::ScopedResolver>(fake);
    }

    void cleanupTestCase() { scoped.reset(); }

    void init()
    {
        // Qt Test calls init before each data row, so no row inherits field texts from the one
        // before.
        QVERIFY(showWindow());
        fake.nameQueries.clear();
        fake.addressQueries.clear();
    }

    void cleanup() { QVERIFY(closeWindow()); }

    void lookups_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("addressBefore");
        QTest::addColumn<QString>("nameBefore");
        QTest::addColumn<QString>("addressAfter");
        QTest::addColumn<QString>("nameAfter");
        // Whether the click must reach the resolver; this tells an empty result from a failed
        // lookup apart from text turned down beforehand.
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
        // The all-ones address has the same 32-bit value as inet_addr's error return, so it is
        // expected to end like malformed text, with no query.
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
        // Read as octal, 010 is 8, so rewriting the address would show 8.0.0.1.
        QTest::newRow("octal address kept as typed") << "bIP"
                                                     << "old"
                                                     << "010.0.0.1"
                                                     << "010.0.0.1"
                                                     << "010.0.0.1" << false;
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
        // Only "several" without the space is registered, so a trimmed name would wrongly give
        // 10.0.0.3.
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

        core.txtIP->setText(addressBefore.toStdString());
        core.txtNombre->setText(nameBefore.toStdString());
        // Cleared again after the texts are set, so that only queries caused by the click count.
        fake.nameQueries.clear();
        fake.addressQueries.clear();
        // The comparisons follow without waiting, so the lookup has to finish within the click.
        QTest::mouseClick(widget<QPushButton>(button), Qt::LeftButton);
        QCOMPARE(txtIP->text(), addressAfter);
        QCOMPARE(txtNombre->text(), nameAfter);
        // The framework's texts are the ones shown.
        QCOMPARE(QString::fromStdString(core.txtIP->text()), addressAfter);
        QCOMPARE(QString::fromStdString(core.txtNombre->text()), nameAfter);
        QCOMPARE(fake.asked(), asked);
        // A failed QCOMPARE leaves the function, so at(0) is reached only once a query is known to
        // have been made.
        if (button == "bIP" && asked)
            QCOMPARE(QString::fromStdString(fake.nameQueries.at(0)), nameBefore);
    }

    // The answer is the name already in the field: the field is not given
    // its text again, which would end the user's selection there.
    void sameTextResultLeavesTheFieldAsItWas()
    {
        core.txtNombre->setText("localhost");
        // Three characters from index 2 of "localhost" are "cal".
        txtNombre->setSelection(2, 3);
        QTest::mouseClick(bNombre, Qt::LeftButton);
        QCOMPARE(txtNombre->text(), QStringLiteral("localhost"));
        // Without this check, a click that did nothing would pass too.
        QVERIFY(!fake.addressQueries.empty());
        QCOMPARE(txtNombre->selectedText(), QStringLiteral("cal"));
    }
};

WINDOW_TEST_MAIN(LookupsTest)
#include "tst_lookups.moc"
