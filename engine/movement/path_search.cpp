/*
 * Chooses where a unit ends this turn and finds the steps to get there. PlanMoveLeg floods
 * ReachGrid, pulls a far target in to the edge of the unit's range, and lets
 * FindNearestReachableCell settle on a marked cell near it. FindPath then searches the same grid
 * from the same start cell; a flood for another unit in between would replace the marks it reads,
 * as ReachGrid is shared and holds offsets from the start.
 */
#include "engine/movement/path_search.h"

#include <cstdlib>

#include "engine/movement/move_range.h"
#include "state/checked_array.h"
#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/range_masks.h"

namespace {

constexpr int MaxLevels = 10;  // ReachGrid's extent and the path's length
constexpr int Side = 2 * MaxLevels + 1;

int ReachRangeOf(const ObjectRecord& o) { return o.moveRange & 0x7F; }

// The end of [lo, hi] nearer to v; lo when both are as near.
int NearerEnd(int lo, int hi, int v) { return std::abs(v - hi) < std::abs(v - lo) ? hi : lo; }

int ClampInto(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool InGrid(int dx, int dy) {
    return dx >= -MaxLevels && dx <= MaxLevels && dy >= -MaxLevels && dy <= MaxLevels;
}

struct PathNode {
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    std::int32_t from = 0;
    std::uint8_t heading = 0;
};

// Headings count eighth turns from +x towards +y: 0 is (1, 0), 1 is (1, 1), 2 is (0, 1), and so on
// to 7 for (1, -1).
struct Offset {
    int dx, dy, heading, enteringCorner;
};
// Orthogonal steps (kind 1) and diagonal steps (kind 0) in the order they are tried; a diagonal
// step enters its cell by the corner given.
constexpr Offset kOrthogonal[4] = {{0, -1, 6, 0}, {0, 1, 2, 0}, {-1, 0, 4, 0}, {1, 0, 0, 0}};
constexpr Offset kDiagonal[4] = {{-1, -1, 5, 3}, {1, -1, 7, 4}, {-1, 1, 3, 2}, {1, 1, 1, 1}};

// One breadth-first search; every cell is queued at most once, so the queue never holds more
// than the cells of the grid.
struct PathSearch {
    int sx, sy;
    int tx, ty;
    int count = 0;
    int hit = 0;
    CheckedArray<PathNode, 0, Side * Side - 1> nodes;
    CheckedArray<CheckedArray<std::uint8_t, -MaxLevels, MaxLevels>, -MaxLevels, MaxLevels> visited;

    void Expand(int node, const Offset (&offsets)[4]) {
        const PathNode from = nodes[node];
        for (const Offset& o : offsets) {
            const int x = from.x + o.dx;
            const int y = from.y + o.dy;
            const int dx = x - sx;
            const int dy = y - sy;
            // The two range tests come first because visited and ReachGrid may only be indexed
            // with offsets from -10 to 10.
            if (!OnMap(x, y) || !InGrid(dx, dy) || visited[dx][dy] != 0) continue;
            if (ReachGrid[dx][dy] != 1) continue;
            if (o.enteringCorner != 0 && MapOverlayLayer[x][y] != 0) {
                // A piece on the corner the step comes in by blocks that step only; the cell stays
                // unvisited and can still be entered from another side.
                const CornerPiecesRecord& pieces = DecodeOverlay(x, y);
                if (pieces[1].corner == o.enteringCorner || pieces[2].corner == o.enteringCorner) continue;
            }
            ++count;
            nodes[count] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), node,
                            static_cast<std::uint8_t>(o.heading)};
            visited[dx][dy] = 1;
            if (x == tx && y == ty) hit = count;
        }
    }
};

}  // namespace

int ClampX(int column) { return column <= 0 ? 1 : (column > MapWidth ? MapWidth : column); }
int ClampY(int row) { return row <= 0 ? 1 : (row > MapHeight ? MapHeight : row); }

void PlanMoveLeg(std::uint16_t object) {
    ObjectRecord& o = ObjectTable[object];
    const int sx = o.X;
    const int sy = o.Y;
    const int tx = o.X2;
    const int ty = o.Y2;
    const int r = ReachRangeOf(o);
    FloodReach(object, ReachPlanning);
    const int x0 = ClampX(sx - r), x1 = ClampX(sx + r);
    const int y0 = ClampY(sy - r), y1 = ClampY(sy + r);
    int wx = tx;
    int wy = ty;
    if (!(x0 <= tx && tx <= x1 && y0 <= ty && ty <= y1)) {
        // The longer axis goes to the edge of the range and the shorter one half its distance.
        // From (20, 20) with range 5 and target (40, 26), the wanted cell is (25, 23): x stops at
        // 25, y moves 3 of its 6.
        if (std::abs(ty - sy) > std::abs(tx - sx)) {
            wy = NearerEnd(y0, y1, ty);
            wx = ClampInto(sx + (tx - sx) / 2, x0, x1);
        } else {
            wx = NearerEnd(x0, x1, tx);
            wy = ClampInto(sy + (ty - sy) / 2, y0, y1);
        }
    }
    const Cell leg = FindNearestReachableCell(object, wx, wy);
    // The far target is overwritten, so a caller that wants to go on toward it next turn has to
    // set X2, Y2 again.
    o.X2 = static_cast<std::uint8_t>(leg.x);
    o.Y2 = static_cast<std::uint8_t>(leg.y);
}

Cell FindNearestReachableCell(std::uint16_t object, int wx, int wy) {
    const ObjectRecord& o = ObjectTable[object];
    const int rx = wx - o.X;
    const int ry = wy - o.Y;
    const int r = ReachRangeOf(o);
    auto qualifies = [&](int dx, int dy, int x, int y) {
        return InGrid(dx, dy) && ReachGrid[dx][dy] == 1 && IsCellClearOfOwnShips(object, x, y);
    };
    if (qualifies(rx, ry, wx, wy)) return {wx, wy};
    for (int k = 1; k <= 2 * r + 1; ++k) {
        const int a = std::abs(rx - k) > r ? 0 : -k;
        const int b = std::abs(rx + k) > r ? 0 : k;
        const int c = std::abs(ry - k) > r ? 0 : -k;
        const int d = std::abs(ry + k) > r ? 0 : k;
        for (int i = a; i <= b; ++i) {
            for (int j = c; j <= d; ++j) {
                if (qualifies(rx + i, ry + j, wx + i, wy + j)) return {wx + i, wy + j};
            }
        }
    }
    return {0, 0};
}

bool IsCellClearOfOwnShips(std::uint16_t object, int x, int y) {
    if (!IsComputerNumber(object)) return true;
    const ObjectRecord& o = ObjectTable[object];
    if (o.aiState == AiToPort || o.type == 20 || o.type == 30) return true;
    for (int cx = x - 1; cx <= x + 1; ++cx) {
        for (int cy = y - 1; cy <= y + 1; ++cy) {
            if (!OnMap(cx, cy)) continue;
            const std::uint16_t v = MapObjectLayer[cx][cy];
            // A two-cell ship's own bow and stern do not count, or it could not end a leg next to
            // where it stands.
            if (IsComputerNumber(v) && v != object && v != object + SternOffset) return false;
        }
    }
    return true;
}

void FindPath(int x, int y, int tx, int ty, int levels, Path& path) {
    path.fill({});
    if (levels < 0 || levels > MaxLevels) throw IndexError(levels, 0, MaxLevels);
    PathSearch search{x, y, tx, ty};
    search.nodes[0] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0, 0};
    // Marking the start cell keeps a path from returning to it; a target equal to the start is
    // therefore never hit and gives an empty path.
    search.visited[0][0] = 1;
    int first = 0;
    int last = 0;
    for (int level = 1; level <= levels && search.hit == 0 && first <= last; ++level) {
        // All straight steps of a level are tried before its diagonal ones, so a cell reachable
        // both ways at the same cost gets the straight step.
        for (int n = first; n <= last; ++n) search.Expand(n, kOrthogonal);
        for (int n = first; n <= last; ++n) search.Expand(n, kDiagonal);
        first = last + 1;
        last = search.count;
    }
    if (search.hit == 0) return;
    PathNode chain[MaxLevels];
    int length = 0;
    // Walks back from the target to node 0, which is left out, so the chain is in reverse: with 3
    // steps, chain[2] is the first.
    for (int n = search.hit; n != 0 && length < MaxLevels; n = search.nodes[n].from) chain[length++] = search.nodes[n];
    for (int s = 1; s <= length; ++s) {
        const PathNode& step = chain[length - s];
        path[static_cast<std::size_t>(s)] = {step.x, step.y, step.heading};
    }
    path[0] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), path[1].heading};
}

int PathLength(const Path& path) {
    // Map columns start at 1, so a column of 0 marks an unused entry.
    for (int s = 10; s >= 1; --s) {
        if (path[static_cast<std::size_t>(s)].x != 0) return s;
    }
    return 0;
}
