// Prints the display's density and the height of "0" in the lookup window's
// font there, "120 16": the font of 8 points in whole pixels for the density,
// measured as the window measures it. The density test scales the design
// values by this height over 13.

#include "vcl/Application.h"
#include "vcl/Density.h"
#include "vcl/Fonts.h"

#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv)
{
    vcl::TApplication application(argc, argv);
    const int pixelsPerInch = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    QFont font(vcl::familyInUse(QStringLiteral("MS Sans Serif")));
    font.setPixelSize(vcl::scaledFontPixels(vcl::pointsToPixels(8), pixelsPerInch));
    std::printf("%d %d\n", pixelsPerInch, QFontMetrics(font).size(0, QStringLiteral("0")).height());
    return 0;
}
