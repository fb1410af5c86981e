#pragma once

#include <QByteArray>
#include <QImage>

// The largest side an icon image can have in a .ico file.
inline constexpr int kMaxIconSide = 256;

// A .ico file holding the one image, as an 8-bit (256-colour) bitmap with its
// transparency mask. The image is reduced to at most 256 colours; a pixel less
// than half opaque is transparent. An empty array when the image is null or a
// side exceeds kMaxIconSide.
QByteArray indexedIconFile(const QImage& image);
