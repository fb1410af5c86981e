// The lookup window as the Qt widget set shows it on the offscreen platform:
// the window's place, border and icon, every control's widget with its place,
// text, font and colour, and the state the first activation leaves.

#include "../../resources/MAINICON.xpm"
#include "FontsAndColors.h"
#include "LookupWindowTest.h"

#include <QFontInfo>
#include <QImage>
#include <cstdlib>
#include <limits>

class LayoutTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(showWindow()); }
    void cleanup() { QVERIFY(closeWindow()); }

    void mainWindow()
    {
        QWidget* shown = window;
        QCOMPARE(shown->objectName(), QStringLiteral("formMenuPrincipal"));
        QVERIFY(shown->isWindow());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Quorvelt"));
        QCOMPARE(shown->pos(), QPoint(251, 195));
        QCOMPARE(shown->size(), QSize(357, 195));
        QCOMPARE(shown->minimumSize(), QSize(357, 195));
        QCOMPARE(shown->maximumSize(), QSize(357, 195));
        const Qt::WindowFlags flags = shown->windowFlags();
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
        QCOMPARE(shown->backgroundRole(), QPalette::Button);
        QVERIFY(shown->autoFillBackground());
        QCOMPARE(shown->windowState(), Qt::WindowStates(Qt::WindowNoState));
        // The window font, which the controls without a font of their own
        // are given, as the widget set draws it.
        const QFont font = vcl::qt::toQFont(form->font());
        QCOMPARE(font.family(), vcl::qt::familyInUse(QStringLiteral("MS Sans Serif")));
        QCOMPARE(font.pixelSize(), 11);
        // The program's icon, 16 x 16 in at most 256 colours.
        const QImage icon(MAINICON);
        QCOMPARE(icon.size(), QSize(16, 16));
        QVERIFY(icon.colorCount() > 0 && icon.colorCount() <= 256);
        QCOMPARE(
            shown->windowIcon().pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32),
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

        QWidget* control = widget(name);
        QCOMPARE(control->pos(), geometry.topLeft());
        if (geometry.width() >= 0)
            QCOMPARE(control->size(), geometry.size());
        else
            QCOMPARE(control->size(), control->sizeHint());
        QVERIFY(control->isVisible());

        QString shown;
        QPalette::ColorRole role = QPalette::WindowText;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            shown = label->text();
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            shown = edit->text();
            role = QPalette::Text;
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            shown = button->text();
            role = QPalette::ButtonText;
        } else {
            QFAIL("a control of no known kind");
        }
        QCOMPARE(shown, caption);
        // The described family, or where it is not installed the one that
        // stands in for it.
        QCOMPARE(control->font().family(), vcl::qt::familyInUse(family));
        QCOMPARE(control->font().pixelSize(), pixels);
        QCOMPARE(control->font().bold(), bold);
        QCOMPARE(control->palette().color(QPalette::Active, role), colour);
        QCOMPARE(control->palette().color(QPalette::Active, control->foregroundRole()), colour);
    }

    // A system colour is the desktop's palette colour of its role, and
    // follows a change of the palette; any other colour is itself.
    void systemColoursAreTheDesktops_data()
    {
        QTest::addColumn<quint32>("colour");
        QTest::addColumn<int>("role");
        QTest::newRow("button face") << quint32(vcl::clBtnFace) << int(QPalette::Button);
        QTest::newRow("window text") << quint32(vcl::clWindowText) << int(QPalette::WindowText);
        QTest::newRow("window") << quint32(vcl::kSystemColor | 5) << int(QPalette::Base);
        QTest::newRow("highlight") << quint32(vcl::kSystemColor | 13) << int(QPalette::Highlight);
    }

    void systemColoursAreTheDesktops()
    {
        QFETCH(quint32, colour);
        QFETCH(int, role);
        const auto paletteRole = static_cast<QPalette::ColorRole>(role);
        const QPalette desktop = QGuiApplication::palette();
        QPalette changed = desktop;
        changed.setColor(paletteRole, QColor(1, 2, 3));
        QGuiApplication::setPalette(changed);
        const QColor shown = vcl::qt::toQColor(colour);
        QGuiApplication::setPalette(desktop);
        QCOMPARE(shown, QColor(1, 2, 3));
        QCOMPARE(vcl::qt::toQColor(vcl::clMaroon), QColor(128, 0, 0));
    }

    // The window of the button face shows the palette's button colour where
    // no control covers it, in a palette where the button, the window and
    // an edit's background each have a colour of their own.
    void windowShowsTheButtonFace()
    {
        const QPalette desktop = QGuiApplication::palette();
        QPalette distinct = desktop;
        distinct.setColor(QPalette::Button, QColor(200, 190, 180));
        distinct.setColor(QPalette::Window, QColor(170, 180, 190));
        distinct.setColor(QPalette::Base, QColor(255, 255, 255));
        QApplication::setPalette(distinct);
        // The widgets are told of the change in posted events.
        QCoreApplication::sendPostedEvents();
        const QImage image = window->grab().toImage();
        QApplication::setPalette(desktop);
        QCoreApplication::sendPostedEvents();
        // The top left corner, right of the first label, left of the third.
        for (const QPoint point : { QPoint(2, 2), QPoint(300, 10), QPoint(20, 165) }) {
            QCOMPARE(window->childAt(point), nullptr);
            QCOMPARE(image.pixelColor(point), QColor(200, 190, 180));
        }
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
        const QImage image = widget(name)->grab().toImage();
        int matching = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                const int distance = std::abs(pixel.red() - colour.red())
                    + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue());
                matching += distance < 90 ? 1 : 0;
            }
        }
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
        QCOMPARE(vcl::qt::familyInUse(family), standIn);
        QFont font(standIn);
        font.setPixelSize(13);
        // Fontconfig may add the foundry: "URW Bookman [urw]".
        QCOMPARE(QFontInfo(font).family().section(QStringLiteral(" ["), 0, 0), standIn);
    }

    void captionsFitTheirControls()
    {
        for (QPushButton* button : { bNombre, bIP }) {
            QVERIFY2(
                button->fontMetrics().horizontalAdvance(button->text()) + 12 <= button->width(),
                qPrintable(button->objectName()));
        }
        QVERIFY(LWEB->fontMetrics().horizontalAdvance(LWEB->text()) <= LWEB->width());
    }

    void controlsLieInsideAndApart()
    {
        const QString misplaced = misplacedControls();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    // The link as its widget shows it: docked along the bottom edge across
    // the whole client width, centred, with the hand cursor, filled with the
    // form's colour, on one line, never focused.
    void link()
    {
        QCOMPARE(LWEB->geometry().bottom(), window->height() - 1);
        QCOMPARE(LWEB->width(), window->width());
        QCOMPARE(LWEB->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(LWEB->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(LWEB->autoFillBackground());
        QCOMPARE(LWEB->backgroundRole(), QPalette::Button);
        QCOMPARE(LWEB->wordWrap(), false);
        QCOMPARE(LWEB->focusPolicy(), Qt::NoFocus);
    }

    // One widget for each control, of its kind, and nothing else on the
    // window; labels never take the focus, and no caption has an accelerator.
    void widgets()
    {
        const auto direct = Qt::FindDirectChildrenOnly;
        QCOMPARE(window->findChildren<QWidget*>(direct).size(), 8);
        QCOMPARE(window->findChildren<QLineEdit*>(direct).size(), 2);
        QCOMPARE(window->findChildren<QPushButton*>(direct).size(), 2);
        const QList<QLabel*> labels = window->findChildren<QLabel*>(direct);
        QCOMPARE(labels.size(), 4);
        for (QLabel* label : labels) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY2(!label->text().contains(QLatin1Char('&')), "no accelerator");
        }
        for (QPushButton* button : { bNombre, bIP }) {
            QVERIFY2(!button->text().contains(QLatin1Char('&')), "no accelerator");
            QVERIFY(!button->autoDefault());
        }
    }

    // The first activation focuses the address field with its text selected.
    // The widgets were handed the described texts as they were made: their
    // echo of them ran no change handler, so no button is flagged or drawn
    // as the default.
    void stateAtStart()
    {
        QCOMPARE(QApplication::focusWidget(), txtIP);
        QCOMPARE(txtIP->selectedText(), QStringLiteral("127.0.0.1"));
        QCOMPARE(txtNombre->text(), QString());
        QCOMPARE(txtIP->maxLength(), std::numeric_limits<int>::max());
        QCOMPARE(txtNombre->maxLength(), std::numeric_limits<int>::max());
        QVERIFY(!core.bNombre->defaultFlag());
        QVERIFY(!core.bIP->defaultFlag());
        QVERIFY(!bNombre->isDefault());
        QVERIFY(!bIP->isDefault());
    }
};

WINDOW_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
