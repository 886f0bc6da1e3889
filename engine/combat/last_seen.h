// Last-seen markers: enemy ships seen in the player phase are hidden for the enemy phase, with
// a marker of their class left where they were.
#pragma once
#include <cstdint>

// Restores the old markers, then hides every seen computer ship behind a new marker.
void HideEnemyShips();

// The marker piece of a unit type, -1 for a type without one.
int MarkerPieceFor(int type);

// The covered value the hidden ship is to carry; records the cell when it lays a marker.
std::uint16_t MakeLastSeenMarker(std::uint16_t object);

// Removes every recorded marker and empties the list.
void RestoreLastSeenMarkers();
