#include "FontsAndColors.h"

#include "Text.h"
#include "WidgetSet.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <QWidget>
#include <array>
#include <utility>

namespace vcl::qt {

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

QFont toQFont(const TFont& font)
{
    QFont result(familyInUse(toQString(font.name)));
    result.setPixelSize(font.pixels());
    result.setBold(font.bold);
    return result;
}

QPalette::ColorRole systemColorRole(TColor color)
{
    switch (color & ~kSystemColor) {
    case 5: // COLOR_WINDOW
        return QPalette::Base;
    case 8: // COLOR_WINDOWTEXT
        return QPalette::WindowText;
    case 13: // COLOR_HIGHLIGHT
        return QPalette::Highlight;
    case 14: // COLOR_HIGHLIGHTTEXT
        return QPalette::HighlightedText;
    case 15: // COLOR_BTNFACE
        return QPalette::Button;
    case 18: // COLOR_BTNTEXT
        return QPalette::ButtonText;
    case 23: // COLOR_INFOTEXT
        return QPalette::ToolTipText;
    case 24: // COLOR_INFOBK
        return QPalette::ToolTipBase;
    default:
        return QPalette::Window;
    }
}

QColor toQColor(TColor color)
{
    if (isSystemColor(color))
        return QGuiApplication::palette().color(systemColorRole(color));
    return { redOf(color), greenOf(color), blueOf(color) };
}

void applyFont(QWidget& widget, const TFont& font, QPalette::ColorRole textRole)
{
    widget.setFont(toQFont(font));
    if (isSystemColor(font.color))
        return;
    QPalette palette = widget.palette();
    palette.setColor(textRole, toQColor(font.color));
    widget.setPalette(palette);
}

// The application's palette, which the desktop's theme gives. Qt tells of
// no high-contrast mode: a high-contrast theme is a palette like any other.
TColorScheme WidgetSet::colorScheme(TColor background) const
{
    const QPalette palette = QGuiApplication::palette();
    const auto rgbOf
        = [](const QColor& color) { return rgb(color.red(), color.green(), color.blue()); };
    TColorScheme scheme;
    scheme.background = rgbOf(toQColor(background));
    scheme.windowText = rgbOf(palette.color(QPalette::WindowText));
    scheme.link = rgbOf(palette.color(QPalette::Link));
    return scheme;
}

} // namespace vcl::qt
