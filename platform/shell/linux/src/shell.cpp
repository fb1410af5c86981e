/*
 * Passes an address to the desktop's URL opener and reduces the outcome to 42 or 2, either side of
 * the 32 that success must exceed.
 */
#include "shell/shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
constexpr long long kOpened = 42;
constexpr long long kFileNotFound = 2;
} // namespace

long long ShellExecuteA(HWND /*owner*/, const char* /*operation*/, const char* file,
    const char* /*parameters*/, const char* /*directory*/, int /*showCommand*/)
{
    if (file == nullptr)
        return kFileNotFound;
    const QUrl url(QString::fromLocal8Bit(file), QUrl::StrictMode);
    // Text without a scheme, such as readme.txt, parses as relative and stops here.
    if (!url.isValid() || url.isRelative())
        return kFileNotFound;
    return QDesktopServices::openUrl(url) ? kOpened : kFileNotFound;
}

