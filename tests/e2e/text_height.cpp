// Prints the display's density and the height of "0" in the lookup window's
// font there, "120 16": the font of 8 points in whole pixels for the density,
// measured as the window measures it. The density test scales the design
// values by this height over 13.

#include "FontsAndColors.h"
#include "vcl/Density.h"
#include "vcl/WidgetSet.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>

int main(int /*argc*/, char** argv)
{
    // The toolkit started as the program starts it.
    const auto widgetSet = vcl::ws::createWidgetSet(argv);
    const int pixelsPerInch = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const vcl::TFont font { .name = "MS Sans Serif",
        .height = -vcl::scaledFontPixels(vcl::pointsToPixels(8), pixelsPerInch) };
    std::printf("%d %d\n", pixelsPerInch,
        QFontMetrics(vcl::qt::toQFont(font)).size(0, QStringLiteral("0")).height());
    return 0;
}
