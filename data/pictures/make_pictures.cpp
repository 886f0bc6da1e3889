// Writes the game's screen pictures into the game folder given as the only argument.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/image_files.h"

using namespace platform;

namespace {

// Paints a vertical gradient: t runs from 0 in the top row to just under 255 in the bottom one.
// With 600 rows the colour goes from (40, 60, 90) to (103, 123, 174), so no channel can overflow.
Bitmap Backdrop(int w, int h) {
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y) {
        int t = y * 255 / h;
        for (int x = 0; x < w; ++x) b.Row(y)[x] = Rgb(40 + t / 4, 60 + t / 4, 90 + t / 3);
    }
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <game folder>\n");
        return 2;
    }
    std::filesystem::path game = argv[1];
    // An exception from one save ends the run with code 1, and the pictures listed after it are
    // not written.
    try {
        SaveBmp(Backdrop(800, 600), game / "BMP/MENI/uvod.bmp");
        SaveJpeg(Backdrop(800, 600), game / "BMP/MENI/sareni.JPG");
        SaveBmp(Backdrop(51, 130), game / "BMP/MR_CIN.BMP");
        SaveBmp(Backdrop(16, 16), game / "BMP/bmPOM1.BMP");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
