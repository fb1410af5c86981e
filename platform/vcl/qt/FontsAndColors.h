#pragma once

#include "vcl/Types.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace vcl::qt {

// The family that a font named in a window description is drawn in: the
// named family where it is installed, else the font that stands in for it
// (Liberation Sans for "MS Sans Serif" and "Microsoft Sans Serif", URW
// Bookman for "Lucida Bright", Cardo for "Papyrus"), else the named family,
// which the toolkit then matches as best it can. Controls are given the
// family in use: asking the toolkit for a family that is not installed
// sends it through a search of every font on the system.
QString familyInUse(const QString& named);

// The toolkit's font for a framework font: the family in use, the character
// height in whole pixels, the weight.
QFont toQFont(const TFont& font);

// Gives the widget the font, and its colour to the palette role that its
// text is drawn in; a system colour leaves the desktop's.
void applyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole);

// The desktop's palette role for one of the system's colours (by the
// system's numbering: COLOR_BTNFACE is 15), and Window for a colour the
// desktop has no role for.
QPalette::ColorRole systemColorRole(TColor color);

// The colour itself, or a system colour as the desktop's palette has it.
QColor toQColor(TColor color);

} // namespace vcl::qt
