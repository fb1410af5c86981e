#pragma once

// Reading the property values that several classes share.

#include "vcl/Description.h"
#include "vcl/Types.h"

#include <cstddef>
#include <string>
#include <utility>

namespace vcl::properties {

// The value that an identifier names, out of names; what says what kind of
// value it is, for the error an unknown one gives.
template <typename Value, std::size_t size>
Value choice(const DescriptionValue& value, const std::pair<const char*, Value> (&names)[size],
    const char* what)
{
    const std::string& name = value.asIdentifier();
    for (const auto& [known, result] : names) {
        if (name == known)
            return result;
    }
    throw EDescriptionError("unknown " + std::string(what) + " " + name);
}

// A colour by name (clBtnFace, clWindowText, clBlack, clMaroon, clBlue) or
// as a number.
TColor color(const DescriptionValue& value);

// Sets the font's part that a "Font.*" property names; false for any other
// property.
bool setFontPart(TFont& font, const std::string& property, const DescriptionValue& value);

} // namespace vcl::properties
