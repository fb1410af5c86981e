// The lookup window as built from its description: every control's place,
// caption, font and colour, the tab order and the state at start.

#include "LookupWindowTest.h"
#include "vcl/Fonts.h"
#include "vcl/Label.h"

#include "../../resources/MAINICON.xpm"

#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <limits>
#include <memory>

// Compares a freshly shown lookup window with fixed expectations, from its frame and icon down to
// the pixels of its coloured captions. Qt Test runs init and cleanup around each test slot and
// each data row, so a slot starts from an untouched window and may move the focus without
// disturbing the next. The _data slots run before init and therefore only fill tables, without
// reaching for the form. Slots that need a control get it by object name through control(), and
// font checks go through vcl::familyInUse so that expected and actual family pass through the same
// substitution.
class LayoutTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    // Stops the whole run through qFatal instead of returning null, which is why callers use the
    // result unchecked. The default type accepts any widget; a narrower one also asserts the
    // control's class.
    template <typename T = QWidget> T* control(const QString& name)
    {
        // The search covers nested children and matches name and type together, so a control of
        // the right name but another class is reported as missing too.
        auto* found = form->findChild<T*>(name);
        if (found == nullptr)
            qFatal("no control %s", qPrintable(name));
        return found;
    }

private slots:
    // A failed QVERIFY here makes Qt Test skip the slot's body, so no test runs on a window that
    // did not open.
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    void window()
    {
        QCOMPARE(form->objectName(), QStringLiteral("formMenuPrincipal"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Quorvelt"));
        QCOMPARE(form->pos(), QPoint(251, 195));
        QCOMPARE(form->size(), QSize(357, 195));
        // Minimum and maximum both equal the size, which is what keeps the user from resizing the
        // window.
        QCOMPARE(form->minimumSize(), QSize(357, 195));
        QCOMPARE(form->maximumSize(), QSize(357, 195));
        const Qt::WindowFlags flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(form->backgroundRole(), QPalette::Button);
        QVERIFY(form->autoFillBackground());
        QCOMPARE(form->font().family(), vcl::familyInUse(QStringLiteral("MS Sans Serif")));
        QCOMPARE(form->font().pixelSize(), 11);
        // The program's icon, 16 x 16 in at most 256 colours.
        const QImage icon(MAINICON);
        QCOMPARE(icon.size(), QSize(16, 16));
        // colorCount() is 0 for an image without a colour table, so the lower bound demands a
        // palette image.
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 256);
        // Both sides are brought to one format because QImage's comparison also fails on differing
        // formats, and the icon's palette image would not match the pixmap's.
        QCOMPARE(form->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
            icon.convertToFormat(QImage::Format_ARGB32));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");

        const QColor black(0, 0, 0);
        // Read from the running application because these controls are expected to keep the
        // palette's own colours, which vary with style and platform.
        const QColor text = QApplication::palette().color(QPalette::Text);
        const QColor buttonText = QApplication::palette().color(QPalette::ButtonText);
        // Labels size themselves to their text: only their corner is fixed.
        QTest::newRow("Label1") << "Label1" << QRect(8, 8, -1, -1) << "IP (Red local/Web Internet)"
                                << "Lucida Bright" << 13 << true << black;
        QTest::newRow("txtIP") << "txtIP" << QRect(8, 32, 233, 21) << "127.0.0.1"
                               << "Microsoft Sans Serif" << 11 << false << text;
        QTest::newRow("bNombre") << "bNombre" << QRect(245, 32, 106, 25) << "Obtener nombre"
                                 << "Papyrus" << 13 << false << buttonText;
        QTest::newRow("Label2") << "Label2" << QRect(8, 76, -1, -1) << "URL Web/PC"
                                << "Lucida Bright" << 13 << true << black;
        QTest::newRow("txtNombre") << "txtNombre" << QRect(8, 96, 233, 24) << ""
                                   << "Microsoft Sans Serif" << 13 << false << text;
        QTest::newRow("bIP") << "bIP" << QRect(245, 96, 106, 25) << "Obtener IP"
                             << "Papyrus" << 13 << false << buttonText;
        QTest::newRow("Label3") << "Label3" << QRect(87, 143, -1, -1) << "Quorvelt v. 1.0.1.35"
                                << "MS Sans Serif" << 11 << false << QColor(128, 0, 0);
        // The bar spans the full width and ends at the lower edge: 177 + 18 = 195, the window's
        // height.
        QTest::newRow("LWEB") << "LWEB" << QRect(0, 177, 357, 18)
                              << QString::fromUtf8(
                                     "Más programas y nuevas versiones en https://quorvelt.example")
                              << "MS Sans Serif" << 11 << false << QColor(0, 0, 255);
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(QString, family);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);

        QWidget* widget = control(name);
        QCOMPARE(widget->pos(), geometry.topLeft());
        // A width of -1 in the table marks a label that sizes itself. QRect(8, 8, -1, -1) still
        // returns 8,8 as its corner and -1 as its width, so the position is compared as usual and
        // the size against sizeHint().
        if (geometry.width() >= 0)
            QCOMPARE(widget->size(), geometry.size());
        else
            QCOMPARE(widget->size(), widget->sizeHint());

        QString shown;
        // Each class keeps its text colour under another palette role: labels WindowText, edits
        // Text, buttons ButtonText.
        QPalette::ColorRole role = QPalette::WindowText;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            shown = label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            shown = edit->text();
            role = QPalette::Text;
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            shown = button->text();
            role = QPalette::ButtonText;
        }
        QCOMPARE(shown, caption);
        // The described family, or where it is not installed the one that
        // stands in for it.
        QCOMPARE(widget->font().family(), vcl::familyInUse(family));
        QCOMPARE(widget->font().pixelSize(), pixels);
        QCOMPARE(widget->font().bold(), bold);
        QCOMPARE(widget->palette().color(QPalette::Active, role), colour);
        // The role above is chosen by class; this one is the role the widget itself reports for
        // its foreground. Qt derives it from the background role unless one is set, Button giving
        // ButtonText, so a label could hold the right WindowText and still use another colour.
        QCOMPARE(widget->palette().color(QPalette::Active, widget->foregroundRole()), colour);
    }

    // The coloured captions are drawn in their colour: some pixels of the
    // label are mostly that colour.
    void captionsAreDrawnInTheirColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("Label3 maroon") << "Label3" << QColor(128, 0, 0);
        QTest::newRow("LWEB blue") << "LWEB" << QColor(0, 0, 255);
    }

    void captionsAreDrawnInTheirColour()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        const QImage image = control(name)->grab().toImage();
        int matching = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Sum of the three channel differences, which tolerates the blended edges of
                // smoothed text. For maroon (128,0,0), a pixel (160,30,20) is 32 + 30 + 20 = 82
                // away and counts, while plain black is 128 away and does not.
                const int distance = std::abs(pixel.red() - colour.red())
                    + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue());
                matching += distance < 90 ? 1 : 0;
            }
        }
        // Ten pixels are enough to show that the colour was used; on failure the message gives the
        // number found.
        QVERIFY2(matching >= 10, qPrintable(QString::number(matching)));
    }

    void standInFontsAreInstalled_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("standIn");
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Microsoft Sans Serif") << "Microsoft Sans Serif"
                                              << "Liberation Sans";
        QTest::newRow("Lucida Bright") << "Lucida Bright"
                                       << "URW Bookman";
        QTest::newRow("Papyrus") << "Papyrus"
                                 << "Cardo";
    }

    void standInFontsAreInstalled()
    {
        QFETCH(QString, family);
        QFETCH(QString, standIn);
        QCOMPARE(vcl::familyInUse(family), standIn);
        QFont font(standIn);
        // QFont::family() would only repeat the request, whereas QFontInfo names the font really
        // chosen. The section call cuts at " [", turning "URW Bookman [urw]" into "URW Bookman".
        font.setPixelSize(13);
        // Fontconfig may add the foundry: "URW Bookman [urw]".
        QCOMPARE(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), standIn);
    }

    void captionsFitTheirControls()
    {
        for (const char* name : { "bNombre", "bIP" }) {
            auto* button = control<QPushButton>(name);
            // Keeps 12 pixels free beside the caption, so a button 106 wide allows a text of at
            // most 94.
            QVERIFY2(
                button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
                name);
        }
        auto* link = control<QLabel>("LWEB");
        QVERIFY(link->fontMetrics().horizontalAdvance(link->text()) <= link->width());
    }

    void controlsLieInsideAndApart()
    {
        // The base class returns a description of what is misplaced, empty when nothing is, and it
        // doubles as the failure message.
        const QString misplaced = misplacedControls();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    void link()
    {
        auto* link = control<vcl::TLabel>("LWEB");
        QVERIFY(link->alignBottom());
        // QRect::bottom() is the last row inside the rectangle, 177 + 18 - 1 = 194, hence the
        // height less one.
        QCOMPARE(link->geometry().bottom(), form->height() - 1);
        QCOMPARE(link->width(), form->width());
        QCOMPARE(link->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(link->autoFillBackground());
        QCOMPARE(link->backgroundRole(), QPalette::Button);
        QCOMPARE(link->wordWrap(), false);
        QCOMPARE(link->focusPolicy(), Qt::NoFocus);
    }

    void components()
    {
        // Two edits, two buttons and four labels match the eight rows of controls_data, so a
        // control added to the form without a row there fails here.
        QCOMPARE(form->findChildren<vcl::TEdit*>().size(), 2);
        QCOMPARE(form->findChildren<vcl::TButton*>().size(), 2);
        QCOMPARE(form->findChildren<vcl::TLabel*>().size(), 4);
        for (auto* label : form->findChildren<vcl::TLabel*>()) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY2(!label->text().contains(QLatin1Char('&')), "no accelerator");
        }
        // In a Qt button text an ampersand turns the next letter into an Alt shortcut.
        for (auto* button : form->findChildren<QPushButton*>())
            QVERIFY2(!button->text().contains(QLatin1Char('&')), "no accelerator");
    }

    void tabOrder()
    {
        // Four Tab presses over four controls must return to the first, so the list closes with
        // txtIP again. The labels refuse focus and do not appear.
        const QStringList expected { "txtIP", "bNombre", "txtNombre", "bIP", "txtIP" };
        QStringList visited { QApplication::focusWidget()->objectName() };
        for (int i = 0; i < 4; ++i) {
            // The focused widget is looked up anew for each press, since the previous Tab has
            // moved the focus.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, expected);
    }

    void stateAtStart()
    {
        auto* address = control<QLineEdit>("txtIP");
        QCOMPARE(QApplication::focusWidget(), address);
        QCOMPARE(address->selectedText(), QStringLiteral("127.0.0.1"));
        QCOMPARE(control<QLineEdit>("txtNombre")->text(), QString());
        // QLineEdit limits itself to 32767 characters by default, so this value shows that the
        // limit was lifted on purpose.
        QCOMPARE(address->maxLength(), std::numeric_limits<int>::max());
        // Putting the initial texts in place ran no change handler.
        QVERIFY(!control<vcl::TButton>("bNombre")->defaultFlag());
        // A change handler would show in these flags: in LookupsTest a new text in txtNombre makes
        // bIP the default button, and one in txtIP makes it bNombre.
        QVERIFY(!control<vcl::TButton>("bIP")->defaultFlag());
    }
};

WINDOW_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
