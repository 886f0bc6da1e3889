// The selected unit: selecting the next one that has not acted, the selection primitives of
// the map clicks, bringing a unit into view, and the repair rule.
#pragma once
#include <cstdint>

// After every player action: the nearest unit that has not acted, in rings around the last
// one and within the view first; without one, the end of the player phase. Units not on the
// map (aircraft waiting to be placed) are never selected. Does nothing once GameOver is set or
// the program is ending.
void SelectNextUnit();
// Removes the selection of MarkedObject (object 0: nothing).
void DeselectUnit();
// Selects MarkedObject, standing on (column, row); the caller sets MarkedObject first.
void SelectUnitAt(int column, int row);
// Brings an object into the view, recentring when it is not well inside.
void CenterViewOn(std::uint16_t object);
// ViewX <= column <= ViewX + ViewCols and ViewY <= row <= ViewY + ViewRows.
bool IsCellInView(int column, int row);
// Enables the repair button exactly when a repair is possible for the object now.
void UpdateRepairButton(std::uint16_t object);
// Armour points a repair would give now: 0, 2 or 3.
int RepairAmountAt(std::uint16_t object);
// Redraws an object on the map and copies its cell to the view (nothing for one not on the map).
void RedrawOnMap(std::uint16_t object);
