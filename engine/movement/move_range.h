// The cells a unit can reach this turn: a breadth-first flood that either puts move-range dots
// on the map (display mode) or fills ReachGrid for the planner (planning mode).
#pragma once
#include <cstdint>

enum ReachMode : int { ReachDisplay = 0, ReachPlanning = 1 };

// show: FloodReach(object, ReachDisplay); hide: ClearReach(object).
void ShowReach(std::uint16_t object, bool show);

// Floods from the object's cell for its move range in waves. Display mode dots and redraws
// every reached cell (passing unseen computer objects); planning mode marks ReachGrid and
// treats every object as an obstacle.
void FloodReach(std::uint16_t object, int mode);

// Removes the dots in the square of the move range around the object's current cell.
void ClearReach(std::uint16_t object);

// Hands ShowReach to the game state's hooks (the placement of new objects uses it).
void InstallMovementHooks();
