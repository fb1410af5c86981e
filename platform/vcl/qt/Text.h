#pragma once

// The framework's 8-bit text and the toolkit's strings. The program's 8-bit
// encoding is the toolkit's local 8-bit one, which is UTF-8 here.

#include <QString>
#include <string>

namespace vcl::qt {

inline QString toQString(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string toText(const QString& text)
{
    return text.toLocal8Bit().toStdString();
}

} // namespace vcl::qt
