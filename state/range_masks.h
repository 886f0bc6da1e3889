// Neighbourhoods of a cell: the six range patterns, the ring offsets around a cell, and the
// scratch grid of cells a moving unit can reach.
#pragma once
#include <cstdint>

#include "state/checked_array.h"

// One pattern, indexed [dx][dy] by offsets -3 to 3; 1 means the cell is in range.
using RangeMask = CheckedArray<CheckedArray<std::uint8_t, -3, 3>, -3, 3>;
// Indexed by range class 0 to 5.
extern CheckedArray<RangeMask, 0, 5> RangeMasks;

struct NearOffset {
    std::int8_t dx = 0;  // added to a column
    std::int8_t dy = 0;  // added to a row; negative is upward
    bool operator==(const NearOffset&) const = default;
};
// Entries 1 to 37 cover range class 5 ring by ring; 38 to 40 stay (0, 0).
extern CheckedArray<NearOffset, 1, 40> NearOffsets;
constexpr int NearOffsetCount = 37;

// Indexed [dx][dy] by offsets -10 to 10 from the unit being moved; 1 marks a reachable cell.
using ReachGridType = CheckedArray<CheckedArray<std::int8_t, -10, 10>, -10, 10>;
extern ReachGridType ReachGrid;

// Clears the six masks and sets their patterns.
void InitRangeMasks();
// Fills NearOffsets (run by InitUnitTypes).
void InitNearOffsets();
