// Reads a screenshot of the X screen and checks the Velox scene in it.
//
//   scene_probe locate     <png> <winX> <winY> <winW> <winH>  prints the scene: "x y w h"
//   scene_probe static     <png> <x> <y> <w> <h>  parked faces and light-pulse dashes in place
//   scene_probe face-width <png> <x> <y> <w> <h>  width of one moving face, or exit 2 when the
//                                                  ship is not wholly in the scene
// Scene coordinates below are relative to the scene's top-left corner.
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kYellow = 0xFFFF00;
constexpr int kUpperY = 99;  // the moving faces' centre row in a 279-row scene
constexpr int kPulseRow = 168;

struct Scene {
    QImage shot;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    QRgb At(int sx, int sy) const { return shot.pixel(x + sx, y + sy) & 0xFFFFFF; }
    bool White(int sx, int sy) const { return At(sx, sy) == kWhite; }
};

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", what.c_str());
        ++failures;
    }
}

int WhiteInColumn(const Scene& s, int sx, int y0, int y1) {
    int n = 0;
    for (int sy = y0; sy <= y1; ++sy) n += s.White(sx, sy) ? 1 : 0;
    return n;
}

int WhiteInRow(const Scene& s, int sy, int x0, int x1) {
    int n = 0;
    for (int sx = x0; sx <= x1; ++sx) n += s.White(sx, sy) ? 1 : 0;
    return n;
}

bool MostlyBlack(const QImage& shot, int row, int x0, int w) {
    int black = 0;
    for (int x = x0; x < x0 + w; ++x) black += (shot.pixel(x, row) & 0xFFFFFF) == 0 ? 1 : 0;
    return black * 10 >= w * 9;
}

int Locate(const QImage& shot, int wx, int wy, int ww, int wh) {
    int top = wy;
    while (top < wy + wh && !MostlyBlack(shot, top, wx, ww)) ++top;
    int bottom = wy + wh - 1;
    while (bottom > top && !MostlyBlack(shot, bottom, wx, ww)) --bottom;
    if (top >= bottom) {
        std::fprintf(stderr, "FAILED: no black scene in the window\n");
        return 1;
    }
    std::printf("%d %d %d %d\n", wx, top, ww, bottom - top + 1);
    return 0;
}

// A parked face is the circle inscribed in (left, top, left + 100, top + 100): its outline
// reaches the box's outer columns and rows, and nothing of it lies outside.
void CheckParkedFace(const Scene& s, int left, int top) {
    const int midY = top + 50;
    const int midX = left + 50;
    const std::string box = "face in box (" + std::to_string(left) + ", " + std::to_string(top) +
                            ", " + std::to_string(left + 100) + ", " + std::to_string(top + 100) +
                            ")";
    Check(WhiteInColumn(s, left, midY - 5, midY + 5) >= 3, box + ": left edge");
    Check(WhiteInColumn(s, left + 99, midY - 5, midY + 5) >= 3, box + ": right edge");
    Check(WhiteInRow(s, top, midX - 6, midX + 6) >= 3, box + ": top edge");
    Check(WhiteInRow(s, top + 99, midX - 6, midX + 6) >= 3, box + ": bottom edge");
    Check(WhiteInRow(s, top + 100, midX - 6, midX + 6) <= 1, box + ": nothing below the box");
}

int Static(const Scene& s) {
    Check(s.w == 541 && s.h == 279,
          "scene is 541 x 279, found " + std::to_string(s.w) + " x " + std::to_string(s.h));
    if (failures != 0) return 1;
    CheckParkedFace(s, 170, 169);
    CheckParkedFace(s, 270, 169);
    Check(WhiteInColumn(s, 169, 214, 224) <= 1, "nothing left of the left face");
    Check(WhiteInColumn(s, 370, 214, 224) <= 1, "nothing right of the right face");

    int onTrack = 0;
    int elsewhere = 0;
    for (int sy = 0; sy < s.h; ++sy) {
        for (int sx = 0; sx < s.w; ++sx) {
            if (s.At(sx, sy) != kYellow) continue;
            (sy == kPulseRow ? onTrack : elsewhere) += 1;
        }
    }
    Check(onTrack >= 40, "yellow dashes on row 168: " + std::to_string(onTrack) + " pixels");
    Check(elsewhere == 0, "yellow off row 168: " + std::to_string(elsewhere) + " pixels");
    return failures == 0 ? 0 : 1;
}

// The outline's sides cross the rows around the centre row almost vertically; stars are single
// pixels and hands lie inside the faces, so the outermost such columns are the ship's ends.
int FaceWidth(const Scene& s) {
    int first = -1;
    int last = -1;
    for (int sx = 0; sx < s.w; ++sx) {
        if (WhiteInColumn(s, sx, kUpperY - 5, kUpperY + 5) < 4) continue;
        if (first < 0) first = sx;
        last = sx;
    }
    if (first < 0 || last >= s.w - 2) return 2;
    std::printf("%d\n", (last - first + 1) / 2);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: scene_probe locate|static|face-width <png> x y w h\n");
        return 64;
    }
    const std::string command = argv[1];
    Scene s;
    if (!s.shot.load(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "FAILED: cannot read %s\n", argv[2]);
        return 1;
    }
    s.x = std::atoi(argv[3]);
    s.y = std::atoi(argv[4]);
    s.w = std::atoi(argv[5]);
    s.h = std::atoi(argv[6]);
    if (s.x < 0 || s.y < 0 || s.w <= 0 || s.h <= 0 || s.x + s.w > s.shot.width() ||
        s.y + s.h > s.shot.height()) {
        std::fprintf(stderr, "FAILED: area outside the screenshot\n");
        return 1;
    }
    if (command == "locate") return Locate(s.shot, s.x, s.y, s.w, s.h);
    if (command == "static") return Static(s);
    if (command == "face-width") return FaceWidth(s);
    std::fprintf(stderr, "unknown command %s\n", command.c_str());
    return 64;
}
