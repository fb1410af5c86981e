// Writes an image (such as the XPM application icon) as a 256-colour .ico, or
// as a PNG when the output's name ends in .png.
// Usage: make_icon IMAGE ICO|PNG

#include "IndexedIcon.h"

#include <QFile>
#include <QImageReader>
#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon IMAGE ICO|PNG\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "make_icon: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    const QString outputName = QString::fromLocal8Bit(argv[2]);
    if (outputName.endsWith(QLatin1String(".png"))) {
        if (!image.save(outputName, "PNG")) {
            std::fprintf(stderr, "make_icon: %s: cannot write\n", argv[2]);
            return 1;
        }
        return 0;
    }
    const QByteArray icon = indexedIconFile(image);
    if (icon.isEmpty()) {
        std::fprintf(
            stderr, "make_icon: %s: larger than %d x %d\n", argv[1], kMaxIconSide, kMaxIconSide);
        return 1;
    }
    QFile output(outputName);
    if (!output.open(QIODevice::WriteOnly) || output.write(icon) != icon.size()) {
        std::fprintf(stderr, "make_icon: %s: %s\n", argv[2], qPrintable(output.errorString()));
        return 1;
    }
    return 0;
}
