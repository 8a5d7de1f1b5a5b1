// Draws the pictures that the program unpacks rather than draws at start, and packs them into
// one file for the program's resources. Usage: make_pictures <file>

#include "assets/PrebuiltArt.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <vector>
#include <zlib.h>

// Packs each key of PrebuiltArt, in that order, as one record: the length as four bytes, then the
// zlib stream of the image's raw pixel bytes. No key, size or pixel format is stored, so a reader
// has to know them and keep the same order. A failure removes the output file.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <file>\n");
        return 2;
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "make_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const ArtKey& key : PrebuiltArt) {
        const QImage image = renderArt(key, 1.0);
        uLongf packedSize = compressBound(uLong(image.sizeInBytes()));
        std::vector<Bytef> packed(packedSize);
        ok = ok && compress2(packed.data(), &packedSize, image.constBits(), uLong(image.sizeInBytes()),
                             Z_BEST_COMPRESSION) == Z_OK;
        // Lowest byte first on any machine: 70000 is written as 112, 17, 1, 0.
        const unsigned char length[4] = {uchar(packedSize), uchar(packedSize >> 8),
                                         uchar(packedSize >> 16), uchar(packedSize >> 24)};
        ok = ok && std::fwrite(length, 1, 4, out) == 4
             && std::fwrite(packed.data(), 1, packedSize, out) == packedSize;
    }
    // fclose stands first so that it runs even after a failure, and so that an error in flushing
    // counts.
    ok = std::fclose(out) == 0 && ok;
    if (!ok) {
        std::fprintf(stderr, "make_pictures: could not pack %s\n", argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
