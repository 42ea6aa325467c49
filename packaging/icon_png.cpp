// Writes the program icon as a PNG, enlarged by a whole factor with every source pixel becoming
// a square block, so the larger theme sizes stay as crisp as the 32 x 32 picture.
//   velox_icon_png <icon.xpm> <out.png> <factor>

#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: velox_icon_png <icon.xpm> <out.png> <factor>\n", stderr);
        return 2;
    }
    bool isNumber = false;
    const int factor = QString::fromLocal8Bit(argv[3]).toInt(&isNumber);
    if (!isNumber || factor < 1 || factor > 64) {
        std::fprintf(stderr, "velox_icon_png: factor must be a whole number from 1 to 64: %s\n",
                     argv[3]);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]), "XPM");
    if (icon.isNull()) {
        std::fprintf(stderr, "velox_icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    // Fast transformation is nearest-neighbour sampling: no blending between source pixels.
    const QImage enlarged =
        icon.scaled(icon.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!enlarged.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "velox_icon_png: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
