#pragma once

#include <QString>

namespace vcl {

// The family that a font named in a window description is drawn in: the
// named family where it is installed, else the font that stands in for it
// (Liberation Sans for "MS Sans Serif" and "Microsoft Sans Serif", URW
// Bookman for "Lucida Bright", Cardo for "Papyrus"), else the named family,
// which the toolkit then matches as best it can. Forms give their controls
// the family in use: asking the toolkit for a family that is not installed
// sends it through a search of every font on the system.
QString familyInUse(const QString& named);

} // namespace vcl
