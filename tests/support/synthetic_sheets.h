// Small synthetic sprite sheets for tests and benchmarks: every cell of a sheet has a colour of
// its own that names the sheet and the cell's place in the sheet's grid, so a test can tell
// which cell of which sheet landed where. Gutters are fuchsia. Parts of a cell are white
// (transparent in masked lists) in a shape chosen per sheet, so that layers drawn over each
// other stay visible.
#pragma once
#include <filesystem>

#include "platform/bitmap.h"
#include "platform/colors.h"
#include "platform/image_files.h"

namespace synthetic {

constexpr platform::Color kGutter = platform::Rgb(255, 0, 255);

// The colour of grid cell `cell` (row x columns + column) of sheet `sheet` (1 to 40).
constexpr platform::Color CellColour(int sheet, int cell) {
    return platform::Rgb(std::uint8_t(sheet), std::uint8_t(cell % 256), std::uint8_t(1 + cell / 256));
}

// Which pixels of a w x h cell carry the cell's colour; the others are white.
using Shape = bool (*)(int x, int y, int w, int h, int column);

inline bool LowerRightWhite(int x, int y, int w, int h, int) { return x < w / 2 || y < h / 2; }
inline bool LeftHalf(int x, int, int w, int, int) { return x < w / 2; }
inline bool TopStripe(int, int y, int, int, int) { return y < 8; }
inline bool CentreBlock(int x, int y, int, int, int) { return x >= 16 && x < 26 && y >= 16 && y < 26; }
// Corner pieces fill the quadrant of their corner: columns 0 to 3 are corners 1 to 4
// (top-left, top-right, bottom-right, bottom-left).
inline bool CornerQuadrant(int x, int y, int w, int h, int column) {
    const bool right = x >= w / 2, bottom = y >= h / 2;
    switch (column) {
        case 0: return !right && !bottom;
        case 1: return right && !bottom;
        case 2: return right && bottom;
        default: return !right && bottom;
    }
}

enum Sheet {
    kPoz = 1, kSim, kCosak, kZem, kZastave, kOzn, kOzn2, kOznPc, kObj, kObj2, kObj3, kObjPc,
    kObj2Pc, kObj3Pc, kSara, kVelika, kBum, kMzas, kSteta, kTex, kBrush, kTemplate
};

inline void FillCell(platform::Bitmap& sheet, int left, int top, int w, int h, int column,
                     platform::Color colour, Shape shape) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.SetPixel(left + x, top + y, shape(x, y, w, h, column) ? colour : platform::colors::kWhite);
}

// A grid sheet of cols x rows cells of w x h at the given pitch.
inline platform::Bitmap GridSheet(int id, int w, int h, int pitchX, int pitchY, int cols, int rows,
                                  Shape shape) {
    platform::Bitmap sheet(cols * pitchX - 1, rows * pitchY - 1, kGutter);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            FillCell(sheet, c * pitchX, r * pitchY, w, h, c, CellColour(id, r * cols + c), shape);
    return sheet;
}

// The regional tiles: 17 rows of 17 pairs of touching 42-pixel tiles; tile t of region n
// (from 1) is cell (n - 1) x 34 + t.
inline platform::Bitmap TerrainSheet() {
    platform::Bitmap sheet(17 * 85 - 1, 17 * 43 - 1, kGutter);
    for (int n = 0; n < 17; ++n)
        for (int t = 0; t < 34; ++t)
            FillCell(sheet, 85 * (t / 2) + 42 * (t % 2), 43 * n, 42, 42, 0,
                     CellColour(kTex, n * 34 + t), LeftHalf);
    return sheet;
}

// Writes every sheet the game loads into <dir>/BMP.
inline void WriteSheets(const std::filesystem::path& dir) {
    const std::filesystem::path bmp = dir / "BMP";
    std::filesystem::create_directories(bmp);
    auto grid = [&](const char* name, int id, int w, int h, int px, int py, int cols, int rows,
                    Shape shape) {
        platform::SaveBmp(GridSheet(id, w, h, px, py, cols, rows, shape), bmp / name);
    };
    grid("0.BMP", kTemplate, 42, 42, 43, 43, 1, 1, LowerRightWhite);
    grid("BRUSH2.BMP", kBrush, 7, 7, 8, 8, 1, 1, LowerRightWhite);
    grid("MR_POZ.BMP", kPoz, 42, 42, 43, 43, 20, 1, LowerRightWhite);
    grid("MR_SIM.BMP", kSim, 42, 42, 43, 43, 16, 1, LowerRightWhite);
    grid("MR_COSAK.BMP", kCosak, 42, 42, 43, 43, 4, 4, CornerQuadrant);
    grid("MR_ZEM.BMP", kZem, 42, 42, 43, 43, 5, 10, LowerRightWhite);
    grid("ZASTAVE.BMP", kZastave, 52, 33, 53, 34, 4, 1, LowerRightWhite);
    grid("MR_OZN.BMP", kOzn, 14, 10, 15, 11, 3, 15, LowerRightWhite);
    grid("MR_OZN2.BMP", kOzn2, 14, 10, 15, 11, 3, 15, LowerRightWhite);
    grid("MR_OZNpc.BMP", kOznPc, 14, 10, 15, 11, 3, 15, LowerRightWhite);
    grid("MR_OBJ.BMP", kObj, 42, 42, 43, 43, 8, 16, CentreBlock);
    grid("MR_OBJ2.BMP", kObj2, 42, 42, 43, 43, 8, 17, CentreBlock);
    grid("MR_OBJ3.BMP", kObj3, 42, 42, 43, 43, 8, 8, CentreBlock);
    grid("MR_OBJpc.BMP", kObjPc, 42, 42, 43, 43, 8, 16, CentreBlock);
    grid("MR_OBJ2pc.BMP", kObj2Pc, 42, 42, 43, 43, 8, 17, CentreBlock);
    grid("MR_OBJ3pc.BMP", kObj3Pc, 42, 42, 43, 43, 8, 8, CentreBlock);
    grid("MR_SARA.BMP", kSara, 42, 42, 43, 43, 3, 1, TopStripe);
    // Side views: a grid of 8 x 6 pictures; the second block starts at row 3 (y 102).
    grid("VELIKA.BMP", kVelika, 120, 33, 121, 34, 8, 6, LowerRightWhite);
    grid("MR_BUM.BMP", kBum, 42, 42, 43, 43, 5, 3, LowerRightWhite);
    grid("MR_MZAS.BMP", kMzas, 17, 12, 18, 13, 4, 1, LowerRightWhite);
    grid("MR_STETA.BMP", kSteta, 17, 17, 18, 18, 4, 1, LowerRightWhite);
    platform::SaveBmp(TerrainSheet(), bmp / "MR_TEX.BMP");
}

}  // namespace synthetic
