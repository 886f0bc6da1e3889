// The map: two 100 by 100 grids of 16-bit words, indexed [column][row] from 1. A value of the
// object layer is an object number (60000 and more) or picture piece * 100 + mark digit * 10
// + corner-piece count; an overlay word holds two corner-piece codes (first * 100 + second).
#pragma once
#include <cstdint>

#include "state/checked_array.h"

using MapLayer = CheckedArray<CheckedArray<std::uint16_t, 1, 100>, 1, 100>;
extern MapLayer MapObjectLayer;
extern MapLayer MapOverlayLayer;
// A cell the layers hold (1 to 100 each way), whether or not the map uses it.
inline bool InLayers(int x, int y) { return x >= 1 && x <= 100 && y >= 1 && y <= 100; }

// Picture pieces and the values that carry them.
constexpr int PlayerMajorPortPiece = 37;
constexpr int ComputerMajorPortPiece = 38;
constexpr int PlayerPortPiece = 39;
constexpr int ComputerPortPiece = 40;
constexpr int GridColumnPiece = 41;
constexpr int GridRowPiece = 42;
constexpr int GridCrossPiece = 43;
constexpr int FirstMarkerPiece = 44;
constexpr int LastMarkerPiece = 76;
constexpr int FirstLandPiece = 370;   // land blocks 0 to 4 in bands of 37
constexpr int FirstCoastPiece = 555;  // coast pieces from 0
constexpr std::uint16_t DotValue = 50;  // the move-range dot's share of a value

struct CellInfoRecord {
    std::int32_t piece = 0;     // value div 100
    std::uint8_t radarMark = 0; // 0 none, 1 seen, 2 seen by sonar, 3 land seen from the air, 4 both
    std::uint16_t feature = 0;  // piece when it is a map feature (37 to 369), else 0
    std::uint8_t portKind = 0;  // 1 to 4 for pieces 37 to 40
    std::uint8_t dot = 0;       // move-range dot
    std::uint8_t cornerCount = 0;
    std::uint8_t land = 0;
    bool operator==(const CellInfoRecord&) const = default;
};

struct CornerPieceRecord {
    std::uint8_t code = 0;
    std::uint8_t classGroup = 0;  // 0 to 3
    std::uint8_t corner = 0;      // 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left; 0 empty
    std::uint8_t computer = 0;    // the ship is not the player's
    std::uint8_t hidden = 0;      // the ship is not seen (also 1 for an empty slot)
    bool operator==(const CornerPieceRecord&) const = default;
};
using CornerPiecesRecord = CheckedArray<CornerPieceRecord, 1, 2>;

// Filled by DecodeCell and DecodeOverlay; read them right after the call.
extern CellInfoRecord CellInfo;
extern CornerPiecesRecord CornerPieces;

// The decoding of a terrain value (below 60000).
CellInfoRecord DecodeCellValue(std::uint16_t value);
// The decoding of an overlay word.
CornerPiecesRecord DecodeOverlayWord(std::uint16_t word);

// Stacks: an aircraft that lands where another unit stands covers that unit's number, so a
// cell holds a chain of objects. The map holds the top one; the lowest covers the terrain.

// The word that holds a cell's terrain value: the map cell itself, or the covered value of the
// lowest object of the stack standing there.
std::uint16_t& TerrainWord(int x, int y);
// The terrain value of a cell: its map value, or what the object (or stack) on it covers.
std::uint16_t TerrainValue(int x, int y);
// Stores a cell's new terrain value into its TerrainWord and redraws what the cell shows: the
// top object with DrawObject, else the value with DrawCell. The caller copies it to the view.
void SetTerrainValue(int x, int y, std::uint16_t value);

// Takes `object` out of cell (x, y): what it covers goes back into the map, the cell is
// redrawn (the object below with DrawObject, else the terrain with DrawCell) and copied to the
// map view. An object lying under another is unlinked instead: the one above it takes over
// what it covered, and the map keeps the top object's number. An object not in the cell
// changes nothing.
void LeaveCell(std::uint16_t object, int x, int y);

// Fills CellInfo for the cell (the covered value when an object stands on it).
const CellInfoRecord& DecodeCell(int x, int y);
// Fills CornerPieces from the cell's overlay word.
const CornerPiecesRecord& DecodeOverlay(int x, int y);

// Empties both layers and lays the grid marks for MapWidth by MapHeight.
void ClearMapLayers();

// Sets (clear = 0) or removes (clear = 1) the two corner pieces of a diagonal two-cell ship
// whose bow is the given object.
void UpdateDiagonalHull(std::uint16_t object, int clear);
