/*
 * Converts described values into colours and font settings shared by several component classes.
 * Names are matched through choice, which throws EDescriptionError for an unknown one, whereas
 * setFontPart returns false for a property that isn't its own, so the caller can go on to others.
 */
#include "Properties.h"

namespace vcl::properties {

TColor color(const DescriptionValue& value)
{
    // A number is cast as it stands, with no check against the named colours.
    if (value.kind() == DescriptionValue::Kind::integer)
        return static_cast<TColor>(value.asInt());
    static constexpr std::pair<const char*, TColor> kColors[] = {
        { "clBtnFace", clBtnFace },
        { "clWindowText", clWindowText },
        { "clBlack", clBlack },
        { "clMaroon", clMaroon },
        { "clBlue", clBlue },
    };
    return choice(value, kColors, "colour");
}

bool setFontPart(TFont& font, const std::string& property, const DescriptionValue& value)
{
    if (property == "Font.Name") {
        font.name = value.asString();
    } else if (property == "Font.Height") {
        font.height = value.asInt();
    } else if (property == "Font.Color") {
        font.color = color(value);
    } else if (property == "Font.Charset") {
        static constexpr std::pair<const char*, int> kCharsets[] = {
            { "ANSI_CHARSET", kAnsiCharset },
            { "DEFAULT_CHARSET", kDefaultCharset },
        };
        font.charset = choice(value, kCharsets, "character set");
    } else if (property == "Font.Style") {
        // The set replaces the whole style, so bold is cleared first: an empty set turns it off.
        font.bold = false;
        for (const std::string& style : value.asSet()) {
            if (style != "fsBold")
                throw EDescriptionError("unknown font style " + style);
            font.bold = true;
        }
    } else {
        return false;
    }
    return true;
}

} // namespace vcl::properties
