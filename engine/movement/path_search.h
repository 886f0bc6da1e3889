// This turn's leg toward a unit's move target, and the steps to walk it.
#pragma once
#include <array>
#include <cstdint>

struct PathStep {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::uint8_t heading = 0;
    bool operator==(const PathStep&) const = default;
};
// Entry 0 the start cell, entries 1 to n the steps, the rest zero.
using Path = std::array<PathStep, 11>;

int ClampX(int column);  // into 1..MapWidth
int ClampY(int row);     // into 1..MapHeight

// Runs a planning flood and writes the leg end into the object's X2, Y2 (0, 0 when none).
void PlanMoveLeg(std::uint16_t object);

struct Cell {
    int x = 0;
    int y = 0;
    bool operator==(const Cell&) const = default;
};
// The reachable cell nearest the wanted cell (wx, wy) that keeps the spacing rule; (0, 0) when
// none qualifies.
Cell FindNearestReachableCell(std::uint16_t object, int wx, int wy);

// The spacing rule for `object` ending its leg on (x, y).
bool IsCellClearOfOwnShips(std::uint16_t object, int x, int y);

// Breadth-first path from (x, y) to (tx, ty) over the cells of ReachGrid, at most `levels`
// steps (at most 10; more is an error). Without a path, entries 1 to 10 stay zero.
void FindPath(int x, int y, int tx, int ty, int levels, Path& path);

// The number of steps of a found path: the highest entry 1 to 10 whose column is not 0.
int PathLength(const Path& path);
