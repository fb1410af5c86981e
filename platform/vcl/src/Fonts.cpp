#include "vcl/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <utility>

namespace vcl {

namespace {

constexpr std::array<std::pair<const char*, const char*>, 4> kStandIns { {
    // Liberation Sans shares Arial's metrics, which these two follow closely.
    { "MS Sans Serif", "Liberation Sans" },
    { "Microsoft Sans Serif", "Liberation Sans" },
    // A sturdy, wide book serif with a large x-height: its bold sets the
    // labels at their design widths, and its line is short enough that a
    // label above a field stays clear of it at every density.
    { "Lucida Bright", "URW Bookman" },
    // An upright old-style face with the antique air of the original; the
    // captions fit their buttons with room to spare.
    { "Papyrus", "Cardo" },
} };

} // namespace

QString familyInUse(const QString& named)
{
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(named, Qt::CaseInsensitive))
        return named;
    for (const auto& [described, standIn] : kStandIns) {
        if (named.compare(QLatin1String(described), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(standIn);
    }
    return named;
}

} // namespace vcl
