#pragma once

// The colour a control's text is drawn in: the described colour where it
// stands out from what it is drawn on, the desktop's own where it would not.

#include "vcl/Types.h"

namespace vcl {

// The least contrast ratio that text of the window's sizes needs to be read
// (WCAG 2's 4.5:1).
inline constexpr double kLeastTextContrast = 4.5;

// The contrast ratio of two RGB colours, by their relative luminance as
// WCAG 2 defines it: from 1 (the same) to 21 (black and white).
double contrastRatio(TColor first, TColor second);

// What a control's text is to the desktop's scheme: text, or a link.
enum class TTextRole { text, link };

// The colour text described in described (RGB, or a system colour) is drawn
// in, against the scheme's background. A system colour is the scheme's own,
// and stays. An RGB colour is drawn as described wherever it reaches the
// least contrast against the background and the system is not in its
// high-contrast mode; elsewhere the text takes the scheme's colour for its
// role: the window text, or for a link the link colour, unless that does
// not reach the least contrast either.
TColor drawnTextColor(TColor described, TTextRole role, const TColorScheme& scheme);

} // namespace vcl
