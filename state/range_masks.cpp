/*
 * Expands two constant tables into the global lookups: pictures of '#' characters become the 0/1
 * range masks, and a list of offsets becomes NearOffsets. The two agree, since the offsets are
 * ordered so that the cells of range classes 0 to 5 are the first 5, 9, 13, 21, 25 and 37 entries.
 * ReachGrid is only defined here.
 */
#include "state/range_masks.h"

CheckedArray<RangeMask, 0, 5> RangeMasks;
CheckedArray<NearOffset, 1, 40> NearOffsets;
ReachGridType ReachGrid;

namespace {

// Rows dy = -3 to 3, each seven characters for dx = -3 to 3.
constexpr const char* kPatterns[6][7] = {
    {".......", ".......", "...#...", "..###..", "...#...", ".......", "......."},
    {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."},
    {".......", "...#...", "..###..", ".#####.", "..###..", "...#...", "......."},
    {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."},
    {".......", ".#####.", ".#####.", ".#####.", ".#####.", ".#####.", "......."},
    {"..###..", ".#####.", "#######", "#######", "#######", ".#####.", "..###.."},
};

constexpr int kRings[37][2] = {
    {0, 0},
    {0, -1}, {1, 0}, {0, 1}, {-1, 0},
    {-1, -1}, {1, -1}, {1, 1}, {-1, 1},
    {0, -2}, {2, 0}, {0, 2}, {-2, 0},
    {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1},
    {-2, -2}, {2, -2}, {2, 2}, {-2, 2},
    {-1, -3}, {0, -3}, {1, -3}, {3, -1}, {3, 0}, {3, 1}, {-1, 3}, {0, 3}, {1, 3}, {-3, -1}, {-3, 0}, {-3, 1},
};

}  // namespace

void InitRangeMasks() {
    for (int c = 0; c <= 5; ++c) {
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                // The picture is stored row first and the mask column first, so the indices swap:
                // class 2 at dx 2, dy 0 reads kPatterns[2][3][5], a '#'.
                RangeMasks[c][dx][dy] = kPatterns[c][dy + 3][dx + 3] == '#' ? 1 : 0;
            }
        }
    }
}

void InitNearOffsets() {
    for (int i = 1; i <= 40; ++i) NearOffsets[i] = {};
    for (int i = 0; i < NearOffsetCount; ++i) {
        NearOffsets[i + 1] = {static_cast<std::int8_t>(kRings[i][0]), static_cast<std::int8_t>(kRings[i][1])};
    }
}
