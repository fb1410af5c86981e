#pragma once

// How a form described at 96 pixels per inch with a design text height of 13
// pixels is fitted to a display of another density.

namespace vcl {

inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kDesignTextHeight = 13;

// a * b / c rounded to the nearest whole number, halves away from zero.
constexpr int mulDiv(int a, int b, int c)
{
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// Pixel height of a font stored in points, on a display of the given density.
constexpr int pointsToPixels(int points, int pixelsPerInch = kDesignPixelsPerInch)
{
    return mulDiv(points, pixelsPerInch, 72);
}

// The window font's pixel height on a display of the given density: scaled by
// density / design density, unless it already is that of an 8-point font
// there.
constexpr int scaledFontPixels(
    int designPixels, int pixelsPerInch, int designPixelsPerInch = kDesignPixelsPerInch)
{
    if (designPixels == pointsToPixels(8, pixelsPerInch))
        return designPixels;
    return mulDiv(designPixels, pixelsPerInch, designPixelsPerInch);
}

} // namespace vcl
