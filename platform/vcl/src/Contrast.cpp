/*
 * Chooses a text colour that can be read on a form's background: colours become luminances, the
 * luminances become a contrast ratio, and a described colour that falls short gives way to one
 * from the scheme.
 */
#include "vcl/Contrast.h"

#include <cmath>

namespace vcl {

namespace {

// A channel of sRGB, from 0 to 255, as linear light.
double linear(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double relativeLuminance(TColor color)
{
    return 0.2126 * linear(redOf(color)) + 0.7152 * linear(greenOf(color))
        + 0.0722 * linear(blueOf(color));
}

bool readable(TColor text, TColor background)
{
    return contrastRatio(text, background) >= kLeastTextContrast;
}

} // namespace

double contrastRatio(TColor first, TColor second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // The lighter colour is the numerator, so argument order does not matter: black and white give
    // 1.05 / 0.05 = 21.
    return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05);
}

TColor drawnTextColor(TColor described, TTextRole role, const TColorScheme& scheme)
{
    if (isSystemColor(described))
        return described;
    // In high contrast even a readable described colour is given up.
    if (!scheme.highContrast && readable(described, scheme.background))
        return described;
    if (role == TTextRole::link && readable(scheme.link, scheme.background))
        return scheme.link;
    return scheme.windowText;
}

} // namespace vcl
