// How the maps and the coast-piece pictures agree on the 45 coast pieces (map codes 13 to 57).
//
// A map's land is a grid of corner points; a cell whose four corners are land is a land block,
// one whose four corners are sea is open sea, and every other cell is a coast piece. The coast
// line of a piece runs through the middle of each cell edge that joins a land corner to a sea
// corner, so neighbouring pieces always meet. Pieces 0 to 41 are the 14 corner patterns in three
// drawings each; 42 to 44 are small islets standing in otherwise open sea.
#pragma once

namespace coast {

// Corner bits of a pattern.
constexpr int TopLeft = 1, TopRight = 2, BottomRight = 4, BottomLeft = 8;

constexpr int PieceCount = 45;
constexpr int VariantCount = 3;
constexpr int FirstIslet = 42;
constexpr int FirstMapCode = 13;  // map code = FirstMapCode + piece

// The piece for a corner pattern (1 to 14) in drawing variant 0 to 2.
constexpr int PieceFor(int corners, int variant) { return (corners - 1) * VariantCount + variant; }

// The corner pattern a piece draws (1 to 14), or 0 for an islet.
constexpr int CornersOf(int piece) { return piece < FirstIslet ? piece / VariantCount + 1 : 0; }

// The drawing variant of a piece, 0 to 2.
constexpr int VariantOf(int piece) { return piece < FirstIslet ? piece % VariantCount : piece - FirstIslet; }

static_assert(PieceFor(14, 2) == FirstIslet - 1);
static_assert(CornersOf(PieceFor(5, 1)) == 5 && VariantOf(PieceFor(5, 1)) == 1);

}  // namespace coast
