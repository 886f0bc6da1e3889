// The picture of one map cell from its map value: sea, terrain, dot and corner pieces,
// composed in CellBitmap. Objects are drawn over it by DrawObject.
#pragma once
#include <cstdint>

// Composes in CellBitmap the cell (x, y) holding `value` (a map value below 60000) in the view
// mode shown. The pen colour is kept; a dot leaves the brush navy and solid.
void DrawCell(std::uint16_t value, int x, int y);

// True when DrawCell(value, x, y) paints every pixel of the cell whatever it held before and
// reads nothing of the cell's overlay, so its picture is the same at every repaint.
bool CellPictureIsWhole(std::uint16_t value, int x, int y);

// The tactical sea tile of a cell (an image of MarkerCopyList, 11 to 19); neighbours differ.
int SeaTileVariant(int x, int y);

// A last-seen marker piece: the marker picture in SymbolList and the unit type whose badge
// it shows. Pieces without a picture give picture -1.
struct MarkerPicture {
    int picture = -1;
    int type = 0;
};
MarkerPicture FeaturePieceImage(int piece);
