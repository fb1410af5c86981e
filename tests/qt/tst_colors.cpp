// The window's coloured texts, read from the window's pixels: on the
// default palette each in its described colour, and on a dark palette, set
// while the window is open as KDE's Breeze Dark sets it, each readable
// against the background it is drawn on (a contrast of 4.5:1 at least).

#include "LookupWindowTest.h"
#include "vcl/Contrast.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <cstdlib>

namespace {

vcl::TColor toTColor(QRgb pixel)
{
    return vcl::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The palette KDE gives Qt programs on Breeze Dark (its kdeglobals' colours).
QPalette breezeDark()
{
    const QColor background(0x31, 0x36, 0x3B);
    const QColor text(0xFC, 0xFC, 0xFC);
    QPalette palette(text, background);
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Button, background);
    palette.setColor(QPalette::Base, QColor(0x1B, 0x1E, 0x20));
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Link, QColor(0x1D, 0x99, 0xF3));
    palette.setColor(QPalette::LinkVisited, QColor(0x9B, 0x59, 0xB6));
    palette.setColor(QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    palette.setColor(QPalette::HighlightedText, text);
    return palette;
}

} // namespace

class ColorsTest : public windowtest::LookupWindowTest {
    Q_OBJECT

private slots:
    void init() { QVERIFY(showWindow()); }
    void cleanup()
    {
        QApplication::setPalette(QPalette());
        QVERIFY(closeWindow());
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("described");
        QTest::newRow("Label1") << "Label1" << QColor(0, 0, 0);
        QTest::newRow("Label2") << "Label2" << QColor(0, 0, 0);
        QTest::newRow("Label3") << "Label3" << QColor(0x80, 0, 0);
        QTest::newRow("LWEB") << "LWEB" << QColor(0, 0, 0xFF);
    }

    // The ink of the text is the pixel that stands out most from the
    // background: the described colour, but for what the glyphs' smoothed
    // edges mix into it where no pixel is wholly covered.
    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QColor, described);
        const Ink light = inkOf(name);
        const QColor ink(light.text);
        const auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
        QVERIFY2(near(ink.red(), described.red()) && near(ink.green(), described.green())
                && near(ink.blue(), described.blue()),
            qPrintable(
                QStringLiteral("%1's ink is %2, not %3").arg(name, ink.name(), described.name())));

        QApplication::setPalette(breezeDark());
        QVERIFY(QTest::qWaitFor([&] { return inkOf(name).background != light.background; }));
        const Ink dark = inkOf(name);
        const double ratio = vcl::contrastRatio(toTColor(dark.text), toTColor(dark.background));
        if (ratio < vcl::kLeastTextContrast)
            QFAIL(qPrintable(QStringLiteral("%1 reads at %2:1, %3 on %4")
                                 .arg(name)
                                 .arg(ratio, 0, 'f', 2)
                                 .arg(QColor(dark.text).name(), QColor(dark.background).name())));
        qInfo("%s on Breeze Dark: %s on %s, %.2f:1", qPrintable(name),
            qPrintable(QColor(dark.text).name()), qPrintable(QColor(dark.background).name()),
            ratio);
    }

private:
    struct Ink {
        QRgb text;
        QRgb background;
    };

    // The label's pixels as the window shows them: its background at its
    // corner, and its most contrasting pixel.
    [[nodiscard]] Ink inkOf(const QString& name) const
    {
        QWidget* label = widget(name);
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Ink ink { image.pixel(0, 0), image.pixel(0, 0) };
        double most = 1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const double ratio
                    = vcl::contrastRatio(toTColor(image.pixel(x, y)), toTColor(ink.background));
                if (ratio > most) {
                    most = ratio;
                    ink.text = image.pixel(x, y);
                }
            }
        }
        return ink;
    }
};

WINDOW_TEST_MAIN(ColorsTest)
#include "tst_colors.moc"
