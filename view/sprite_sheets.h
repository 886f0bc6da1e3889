// Sprite sheets cut into image lists at start-up, the regional terrain tiles of a mission, and
// the two off-screen bitmaps of the map view.
#pragma once
#include <functional>

#include "platform/bitmap.h"
#include "platform/image_list.h"

extern platform::ImageList MarkerList;       // sea tiles as loaded; source of MarkerCopyList
extern platform::ImageList MarkerCopyList;   // sea tiles of the map: 3-6 strategic, 11-19 tactical
extern platform::ImageList SymbolList;       // ports, grid marks, last-seen markers, radar overlays
extern platform::ImageList CornerList;       // corner pieces: class group x 4 + corner - 1
extern platform::ImageList LandList;         // 0-4 land blocks, 5-49 coast pieces
extern platform::ImageList FlagList;         // nation flags, nation - 1
extern platform::ImageList UnitBadgeList;    // class badges of the player's units
extern platform::ImageList UnitBadgeList2;   // ... of player units that have acted
extern platform::ImageList UnitBadgeListPC;  // ... of computer units and last-seen markers
extern platform::ImageList UnitIconList;     // player's icons: icon row x 8 + heading
extern platform::ImageList UnitIconListPC;   // computer's icons, same numbering
extern platform::ImageList PatternList;      // land seen from the air
extern platform::ImageList UnitPictureList;  // side views of the unit types
extern platform::ImageList ExplosionList;    // shot animation frames
extern platform::ImageList SmallFlagList;    // small flags on ports, nation - 1
extern platform::ImageList DamageList;       // damage marks of the unit card
extern platform::ImageList TerrainTileList;  // regional tiles of the mission's region

extern platform::Bitmap BrushBitmap;  // the little square of the range patterns
extern platform::Bitmap CellBitmap;   // one map cell is composed here before it is shown
extern platform::Bitmap ViewBuffer;   // the strategic view is composed here

// Loads every sheet under BMP/ of the game folder into its list (all but TerrainTileList),
// calling `step` 17 times along the way for a progress bar. A missing or unreadable sheet
// raises platform::FileError and stops the loading there.
void LoadGameBitmaps(const std::function<void()>& step = {});

// A new TerrainTileList holding the 34 tiles of region 1 to 17 of MR_TEX.BMP.
void LoadTerrainTiles(int region);

// MarkerCopyList := an unmasked, cell-sized copy of MarkerList.
void CopyMarkerImages();

// New CellBitmap (one cell, brush red) and ViewBuffer (the whole view, opaque).
void CreateViewBuffers();

// Moves on at every load that changes the lists above (they change through these loads only):
// pictures composed from the lists before are stale when it has moved.
unsigned SheetGeneration();
