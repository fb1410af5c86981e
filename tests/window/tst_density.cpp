// The lookup window on a display of 120 pixels per inch, with the toolkit's
// own scaling off: the form scales its font, then every control, font and
// its client area by the measured text height / 13. Its position stays.

#include "Fonts.h"
#include "LookupWindowTest.h"
#include "vcl/Density.h"

#include <QFontMetrics>
#include <QScreen>

class DensityTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    int textHeight = 0;

    [[nodiscard]] int scaled(int design) const
    {
        return vcl::scaleToTextHeight(design, textHeight);
    }

private slots:
    void init()
    {
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), 120);
        QVERIFY(showWindow());
        // The height of "0" in the window font as the toolkit draws it.
        textHeight
            = QFontMetrics(vcl::qt::toQFont(form->font())).size(0, QStringLiteral("0")).height();
    }
    void cleanup() { QVERIFY(closeWindow()); }

    void windowFontIsScaledByDensity()
    {
        // 11 pixels at 96 pixels per inch, times 120 / 96.
        QCOMPARE(vcl::qt::toQFont(form->font()).pixelSize(), 14);
        QVERIFY2(textHeight != vcl::kDesignTextHeight, "nothing to scale: pick another density");
    }

    void everythingIsScaledByTheTextHeight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<int>("fontPixels");
        QTest::newRow("txtIP") << "txtIP" << QRect(8, 32, 233, 21) << 11;
        QTest::newRow("bNombre") << "bNombre" << QRect(245, 32, 106, 25) << 13;
        QTest::newRow("txtNombre") << "txtNombre" << QRect(8, 96, 233, 24) << 13;
        QTest::newRow("bIP") << "bIP" << QRect(245, 96, 106, 25) << 13;
        QTest::newRow("Label1") << "Label1" << QRect(8, 8, -1, -1) << 13;
        QTest::newRow("Label3") << "Label3" << QRect(87, 143, -1, -1) << 11;
    }

    void everythingIsScaledByTheTextHeight()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(int, fontPixels);
        QWidget* control = widget(name);
        QCOMPARE(control->pos(), QPoint(scaled(design.x()), scaled(design.y())));
        if (design.width() >= 0)
            QCOMPARE(control->size(), QSize(scaled(design.width()), scaled(design.height())));
        else
            QCOMPARE(control->size(), control->sizeHint());
        // Every control of the window has a font of its own, scaled with it.
        QCOMPARE(control->font().pixelSize(), scaled(fontPixels));
    }

    void controlsLieInsideAndApart()
    {
        const QString misplaced = misplacedControls();
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
    }

    void clientAreaIsScaledAndPositionKept()
    {
        QCOMPARE(window->size(), QSize(scaled(357), scaled(195)));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->pos(), QPoint(251, 195));
        QCOMPARE(
            LWEB->geometry(), QRect(0, window->height() - scaled(18), window->width(), scaled(18)));
    }
};

WINDOW_TEST_MAIN(DensityTest)
#include "tst_density.moc"
