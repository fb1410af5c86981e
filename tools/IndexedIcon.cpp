#include "IndexedIcon.h"

#include <QDataStream>
#include <QIODevice>

namespace {

constexpr int kBitsPerPixel = 8;
constexpr int kPaletteEntries = 1 << kBitsPerPixel;
constexpr quint32 kDirectorySize = 6 + 16;
constexpr quint32 kBitmapHeaderSize = 40;

// Each row of a bitmap is padded to a whole number of 32-bit words.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

bool isTransparent(QRgb colour)
{
    return qAlpha(colour) < 128;
}

// The image in 8-bit indexed colour. An image of up to 256 colours keeps them
// exactly (Qt's own reduction would move them onto its fixed colour cube); a
// pixel is either opaque or fully transparent.
QImage toIndexed8(const QImage& image)
{
    QImage twoLevelAlpha = image.convertToFormat(QImage::Format_ARGB32);
    QList<QRgb> colours;
    for (int y = 0; y < twoLevelAlpha.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(twoLevelAlpha.scanLine(y));
        for (int x = 0; x < twoLevelAlpha.width(); ++x) {
            QRgb& pixel = pixels[x];
            pixel = isTransparent(pixel) ? qRgba(0, 0, 0, 0) : (pixel | 0xFF000000U);
            if (colours.size() <= kPaletteEntries && !colours.contains(pixel))
                colours.append(pixel);
        }
    }
    if (colours.size() > kPaletteEntries)
        return twoLevelAlpha.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
    return twoLevelAlpha.convertToFormat(QImage::Format_Indexed8, colours, Qt::AvoidDither);
}

void writeDirectory(QDataStream& out, const QImage& image, quint32 imageBytes)
{
    // A side of 256 is written as 0, and so is a colour count of 256.
    out << quint16(0) << quint16(1) << quint16(1);
    out << quint8(image.width() % kMaxIconSide) << quint8(image.height() % kMaxIconSide)
        << quint8(0) << quint8(0) << quint16(1) << quint16(kBitsPerPixel) << imageBytes
        << kDirectorySize;
}

// The bitmap header counts the colour rows and the mask rows in its height.
void writeBitmapHeader(QDataStream& out, const QImage& image, quint32 pixelBytes)
{
    out << kBitmapHeaderSize << qint32(image.width()) << qint32(2 * image.height()) << quint16(1)
        << quint16(kBitsPerPixel) << quint32(0) << pixelBytes << qint32(0) << qint32(0)
        << quint32(0) << quint32(0);
}

// Transparent entries are black, so that a masked pixel leaves the screen as it is.
void writePalette(QDataStream& out, const QList<QRgb>& colours)
{
    for (int index = 0; index < kPaletteEntries; ++index) {
        const QRgb colour = index < colours.size() ? colours[index] : qRgba(0, 0, 0, 0);
        if (isTransparent(colour))
            out << quint8(0) << quint8(0) << quint8(0) << quint8(0);
        else
            out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour))
                << quint8(0);
    }
}

// Rows go bottom-up, in both the colour bitmap and the mask.
void writeColourRows(QDataStream& out, const QImage& indexed)
{
    const int padding = rowBytes(indexed.width(), kBitsPerPixel) - indexed.width();
    for (int y = indexed.height() - 1; y >= 0; --y) {
        out.writeRawData(reinterpret_cast<const char*>(indexed.constScanLine(y)), indexed.width());
        for (int pad = 0; pad < padding; ++pad)
            out << quint8(0);
    }
}

// One bit a pixel, the leftmost in the highest bit; set where transparent.
void writeMaskRows(QDataStream& out, const QImage& indexed)
{
    const QList<QRgb> colours = indexed.colorTable();
    const int bytes = rowBytes(indexed.width(), 1);
    for (int y = indexed.height() - 1; y >= 0; --y) {
        QByteArray row(bytes, '\0');
        const uchar* pixels = indexed.constScanLine(y);
        for (int x = 0; x < indexed.width(); ++x) {
            if (isTransparent(colours.value(pixels[x])))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out.writeRawData(row.constData(), bytes);
    }
}

} // namespace

QByteArray indexedIconFile(const QImage& image)
{
    if (image.isNull() || image.width() > kMaxIconSide || image.height() > kMaxIconSide)
        return {};
    const QImage indexed = toIndexed8(image);
    const auto pixelBytes = quint32(indexed.height()
        * (rowBytes(indexed.width(), kBitsPerPixel) + rowBytes(indexed.width(), 1)));
    const quint32 imageBytes = kBitmapHeaderSize + 4 * kPaletteEntries + pixelBytes;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    writeDirectory(out, indexed, imageBytes);
    writeBitmapHeader(out, indexed, pixelBytes);
    writePalette(out, indexed.colorTable());
    writeColourRows(out, indexed);
    writeMaskRows(out, indexed);
    return file;
}
