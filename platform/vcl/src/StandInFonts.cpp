#include "StandInFonts.h"

#include <QFont>

namespace vcl {

void installStandInFonts()
{
    // Liberation Sans shares Arial's metrics, which these two follow closely.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(
        QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
    // A sturdy, wide book serif with a large x-height: its bold sets the
    // labels at their design widths, and its line is short enough that a
    // label above a field stays clear of it at every density.
    QFont::insertSubstitution(QStringLiteral("Lucida Bright"), QStringLiteral("URW Bookman"));
    // An upright old-style face with the antique air of the original; the
    // captions fit their buttons with room to spare.
    QFont::insertSubstitution(QStringLiteral("Papyrus"), QStringLiteral("Cardo"));
}

} // namespace vcl
