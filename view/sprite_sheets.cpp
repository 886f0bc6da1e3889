/*
 * Cuts the sheets of the BMP folder into the global image lists that the drawing code indexes by
 * number. Cells are added in a fixed order, so the order of loops and of sheets decides each
 * image's index. LoadGameBitmaps fills MarkerList and empties MarkerCopyList, so CopyMarkerImages
 * has to run after it. Loads that change the lists raise a shared counter, by which pictures
 * composed from older lists can be recognised.
 */
#include "view/sprite_sheets.h"

#include <string>

#include "platform/canvas.h"
#include "platform/image_files.h"
#include "state/game_state.h"
#include "view/map_views.h"

platform::ImageList MarkerList;
platform::ImageList MarkerCopyList;
platform::ImageList SymbolList;
platform::ImageList CornerList;
platform::ImageList LandList;
platform::ImageList FlagList;
platform::ImageList UnitBadgeList;
platform::ImageList UnitBadgeList2;
platform::ImageList UnitBadgeListPC;
platform::ImageList UnitIconList;
platform::ImageList UnitIconListPC;
platform::ImageList PatternList;
platform::ImageList UnitPictureList;
platform::ImageList ExplosionList;
platform::ImageList SmallFlagList;
platform::ImageList DamageList;
platform::ImageList TerrainTileList;

platform::Bitmap BrushBitmap;
platform::Bitmap CellBitmap;
platform::Bitmap ViewBuffer;

namespace {

// Only a difference from a remembered value matters, not its size.
unsigned generation = 0;

platform::Bitmap LoadSheet(const char* name) {
    return platform::LoadBmp(GamePath(std::string("BMP/") + name));
}

// Adds the cells of a sheet row by row, left to right, at the given pitch.
void CutSheet(platform::ImageList& list, const char* name, int cols, int rows, int pitchX,
              int pitchY) {
    const platform::Bitmap sheet = LoadSheet(name);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) list.AddFromSheet(sheet, c * pitchX, r * pitchY);
}

// The pitch is one pixel more than the 42-pixel cell, which steps over a dividing line: column 2
// starts at x = 86.
void CutCells42(platform::ImageList& list, const char* name, int cols, int rows) {
    CutSheet(list, name, cols, rows, 43, 43);
}

// Side views: two blocks, each added column by column, each column downwards.
void CutSideViews(platform::ImageList& list, const char* name) {
    const platform::Bitmap sheet = LoadSheet(name);
    const int blockCols[2] = {8, 5};
    for (int b = 0; b < 2; ++b)
        for (int c = 0; c < blockCols[b]; ++c)
            for (int r = 0; r < 3; ++r) list.AddFromSheet(sheet, c * 121, b * 102 + r * 34);
}

// Assigning a new list drops the old images, so a repeated load starts again from index 0 instead
// of appending.
void Reset(platform::ImageList& list, int w, int h, bool masked) {
    list = platform::ImageList(w, h, masked);
}

}  // namespace

unsigned SheetGeneration() { return generation; }

void LoadGameBitmaps(const std::function<void()>& step) {
    // Raised before anything is read, so a load that stops halfway with an error still marks older
    // composed pictures as stale.
    ++generation;
    auto Step = [&] {
        if (step) step();
    };
    BrushBitmap = LoadSheet("BRUSH2.BMP");
    const int c = CellSize;
    Reset(MarkerList, c, c, true);
    Reset(MarkerCopyList, c, c, false);
    Reset(SymbolList, c, c, true);
    Reset(CornerList, c, c, true);
    Reset(LandList, c, c, true);
    Reset(FlagList, 52, 33, false);
    Reset(UnitBadgeList, 14, 10, false);
    Reset(UnitBadgeList2, 14, 10, false);
    Reset(UnitBadgeListPC, 14, 10, false);
    Reset(UnitIconList, c, c, true);
    Reset(UnitIconListPC, c, c, true);
    Reset(PatternList, c, c, true);
    Reset(UnitPictureList, 120, 33, false);
    Reset(ExplosionList, c, c, true);
    Reset(SmallFlagList, 17, 12, false);
    Reset(DamageList, 17, 17, false);
    // The one-cell template sheet must be there, as the 42-pixel cells are cut to its measure.
    LoadSheet("0.BMP");
    Step();
    CutCells42(MarkerList, "MR_POZ.BMP", 20, 1);
    Step();
    CutCells42(SymbolList, "MR_SIM.BMP", 16, 1);
    Step();
    CutCells42(CornerList, "MR_COSAK.BMP", 4, 4);
    Step();
    CutCells42(LandList, "MR_ZEM.BMP", 5, 10);
    CutSheet(FlagList, "ZASTAVE.BMP", 4, 1, 53, 34);
    Step();
    CutSheet(UnitBadgeList, "MR_OZN.BMP", 3, 15, 15, 11);
    Step();
    CutSheet(UnitBadgeList2, "MR_OZN2.BMP", 3, 15, 15, 11);
    Step();
    CutSheet(UnitBadgeListPC, "MR_OZNpc.BMP", 3, 15, 15, 11);
    Step();
    // Three sheets go into one list, eight icons to a row, so their order fixes the numbering:
    // this one fills rows 0 to 15, the next 16 to 32 and the last 33 to 40. Row 16 therefore
    // begins at image 128. The computer's list below must follow the same order and sizes.
    CutCells42(UnitIconList, "MR_OBJ.BMP", 8, 16);
    Step();
    CutCells42(UnitIconList, "MR_OBJ2.BMP", 8, 17);
    Step();
    CutCells42(UnitIconList, "MR_OBJ3.BMP", 8, 8);
    Step();
    CutCells42(UnitIconListPC, "MR_OBJpc.BMP", 8, 16);
    Step();
    CutCells42(UnitIconListPC, "MR_OBJ2pc.BMP", 8, 17);
    Step();
    CutCells42(UnitIconListPC, "MR_OBJ3pc.BMP", 8, 8);
    CutCells42(PatternList, "MR_SARA.BMP", 3, 1);
    Step();
    CutSideViews(UnitPictureList, "VELIKA.BMP");
    Step();
    CutCells42(ExplosionList, "MR_BUM.BMP", 5, 3);
    Step();
    CutSheet(SmallFlagList, "MR_MZAS.BMP", 4, 1, 18, 13);
    Step();
    CutSheet(DamageList, "MR_STETA.BMP", 4, 1, 18, 18);
}

void LoadTerrainTiles(int region) {
    // A sheet that cannot be read leaves the tiles in use as they were.
    const platform::Bitmap sheet = LoadSheet("MR_TEX.BMP");
    ++generation;
    TerrainTileList = platform::ImageList(CellSize, CellSize, true);
    // Regions count from 1, each one row of the sheet: region 3 starts at y = 86.
    const int top = (region - 1) * 43;
    // Tiles lie in pairs without a gap inside a pair, and one pixel parts the pairs: 42 + 42 + 1 =
    // 85. Pair 1 is cut at x = 85 and x = 127 and becomes tiles 2 and 3.
    for (int pair = 0; pair < 17; ++pair) {
        TerrainTileList.AddFromSheet(sheet, 85 * pair, top);
        TerrainTileList.AddFromSheet(sheet, 85 * pair + 42, top);
    }
}

void CopyMarkerImages() {
    ++generation;
    // The list is emptied and its size and mask mode set before the images go in, so a repeated
    // call replaces the copy rather than doubling it.
    MarkerCopyList.Clear();
    MarkerCopyList.SetSize(CellSize, CellSize);
    MarkerCopyList.SetMasked(false);
    MarkerCopyList.AddAll(MarkerList);
}

void CreateViewBuffers() {
    // The sizes are read from CellSize, ViewCols and ViewRows at the time of the call; a later
    // change to them does not resize these bitmaps. The counter stays as it is, because no image
    // list changes here.
    ViewBuffer = platform::Bitmap(CellSize * ViewCols, CellSize * ViewRows);
    ViewBuffer.SetTransparent(false);
    CellBitmap = platform::Bitmap(CellSize, CellSize);
    CellBitmap.GetCanvas().GetBrush().color = platform::colors::kRed;
}
