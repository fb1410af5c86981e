// The lookup window on a display of 120 pixels per inch, with the toolkit's
// own scaling off: the form scales its font, then every control, font and
// its client area by the measured text height / 13. Its position stays.
//
// The text height the window should have measured is worked out here from
// the stand-in font's own file, not by asking the toolkit to measure the
// window font as the form does: a form that measured the wrong thing, or in
// the wrong font, would otherwise agree with its test.

#include "FontsAndColors.h"
#include "LookupWindowTest.h"
#include "vcl/Density.h"

#include <QRawFont>
#include <QScreen>
#include <QtEndian>
#include <cmath>

namespace {

// A big-endian 16-bit field of a font table, as TrueType stores it.
int tableField(const QByteArray& table, qsizetype offset, bool isSigned)
{
    if (table.size() < offset + 2)
        qFatal("font table too short for a field at %lld", static_cast<long long>(offset));
    const auto raw = qFromBigEndian<quint16>(table.constData() + offset);
    return isSigned ? static_cast<qint16>(raw) : raw;
}

// The height of a line of text in a font at a pixel size: its ascender
// above the baseline and its descender below it, as its horizontal header
// ("hhea") gives them in units of its em square ("head"), each taken to
// whole pixels on its own side of the baseline.
int lineHeightFromFontFile(const QString& family, int pixels)
{
    QFont font(family);
    font.setPixelSize(pixels);
    const QRawFont raw = QRawFont::fromFont(font);
    if (raw.familyName() != family)
        qFatal("the font file read is %s's, not %s's", qPrintable(raw.familyName()),
            qPrintable(family));
    const QByteArray head = raw.fontTable("head");
    const QByteArray hhea = raw.fontTable("hhea");
    const double unitsPerEm = tableField(head, 18, false);
    const double ascender = tableField(hhea, 4, true);
    const double descender = -tableField(hhea, 6, true);
    return static_cast<int>(
        std::lround(ascender * pixels / unitsPerEm) + std::lround(descender * pixels / unitsPerEm));
}

} // namespace

class DensityTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private:
    int textHeight = 0;

    // A design value times the text height / 13, to the nearest pixel.
    [[nodiscard]] int scaled(int design) const
    {
        return static_cast<int>(std::lround(design * double(textHeight) / vcl::kDesignTextHeight));
    }

private slots:
    void init()
    {
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), 120);
        QVERIFY(showWindow());
        // The window font, 8 points of "MS Sans Serif" at this density, is
        // 14 pixels of its stand-in, Liberation Sans.
        textHeight = lineHeightFromFontFile(QStringLiteral("Liberation Sans"), 14);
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
