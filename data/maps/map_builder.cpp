/*
 * Turns a map's outline shapes and the demands of its scenarios into the text of a map file. Land
 * is first decided on a grid of corner points, and a cell's kind is read from its four corners, so
 * changing one corner changes up to four cells. Builder then runs a fixed chain of steps over
 * shared grids: terrain is drawn and carved, its reach is tested, and ports, zones, links and
 * labels are placed on what is left. Later steps rely on the marks of earlier ones. A demand that
 * cannot be met throws, with the map number and its scenarios in the message.
 */
#include "data/maps/map_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "data/common/coast_pieces.h"

namespace maps {

// Shape coordinates are percentages of the map's side, not cells: on a 60-cell map, 50 lies at
// corner 30.
Shape E(double cx, double cy, double rx, double ry) { return {Shape::Ellipse, {cx, cy, rx, ry}}; }
Shape R(double x0, double y0, double x1, double y1) { return {Shape::Rect, {x0, y0, x1, y1}}; }
Shape P(std::vector<double> points) { return {Shape::Polygon, std::move(points)}; }
Shape I(double x, double y) { return {Shape::Islet, {x, y}}; }
Shape SeaE(double cx, double cy, double rx, double ry) { return {Shape::SeaEllipse, {cx, cy, rx, ry}}; }
Shape SeaR(double x0, double y0, double x1, double y1) { return {Shape::SeaRect, {x0, y0, x1, y1}}; }

namespace {

// kMaxZones includes the four deployment areas, so 22 numbers are left for patrol and port zones
// together.
constexpr int kMaxZones = 26, kMaxPorts = 25, kPortZoneSize = 6, kBox = 6;
// Land blocks use codes 8 to 12, ending just below the first coast piece at 13.
constexpr int kFirstLandCode = 8, kLandCodes = 5, kFirstLabelCode = 101;

// Depends on its arguments alone, and unsigned overflow wraps, so a map comes out the same on
// every run and platform.
std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}
// Takes the low 24 bits over 2 to the 24th, so the result can be 0 but never reaches 1.
double Unit(std::uint32_t h) { return (h & 0xFFFFFF) / double(0x1000000); }

// Smooth noise in [0, 1) on a lattice of the given spacing.
double Noise(double x, double y, double spacing, std::uint32_t seed) {
    const double gx = x / spacing, gy = y / spacing;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    auto at = [&](int i, int j) { return Unit(Hash(static_cast<std::uint32_t>(i + 1000), static_cast<std::uint32_t>(j + 1000), seed)); };
    // Eases the blend so that the slope is zero at lattice points and no crease shows there: a
    // quarter of the way along, the weight is 0.0625 * 2.5 = 0.156 instead of 0.25.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double b = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

// u and v are percentages, like the shapes. A polygon's points lie flat in v as x, y pairs, and
// its last point joins the first.
bool Inside(const Shape& s, double u, double v) {
    switch (s.kind) {
        case Shape::Ellipse:
        case Shape::SeaEllipse: {
            const double dx = (u - s.v[0]) / s.v[2], dy = (v - s.v[1]) / s.v[3];
            return dx * dx + dy * dy <= 1.0;
        }
        case Shape::Rect:
        case Shape::SeaRect:
            return u >= s.v[0] && u <= s.v[2] && v >= s.v[1] && v <= s.v[3];
        case Shape::Polygon: {
            bool in = false;
            const size_t n = s.v.size() / 2;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const double xi = s.v[2 * i], yi = s.v[2 * i + 1], xj = s.v[2 * j], yj = s.v[2 * j + 1];
                // Counts the edges crossed to the right of the point; an odd number means inside.
                // A level edge fails the first test, so the division never meets a zero height.
                if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) in = !in;
            }
            return in;
        }
        case Shape::Islet:
            // Islets are single cells and not areas; DrawLand() places them separately.
            return false;
    }
    return false;
}

// For a deployment area, size holds the edge code (0 or 4) instead of a side length. port is the
// port's place in the list counted from 1, or 0 for none. links holds zone numbers, not indexes.
struct Zone {
    int z, size, x0, y0, nation, port;
    std::vector<int> links;
};

// Builds one map and is then thrown away. Cells count from 1 and their grids have a spare border,
// so a cell one step off the map still has a valid index. Corners count from 0 to n_ and use a
// narrower grid of their own, so Idx() must not be used for them.
class Builder {
public:
    Builder(const MapSpec& spec, const MapNeeds& needs) : spec_(spec), needs_(needs), n_(spec.size) {
        corner_.assign((n_ + 1) * (n_ + 1), 0);
        islet_.assign((n_ + 2) * (n_ + 2), 0);
        reserved_.assign((n_ + 2) * (n_ + 2), 0);
        port_.assign((n_ + 2) * (n_ + 2), 0);
        label_.assign((n_ + 2) * (n_ + 2), 0);
    }

    std::string Build() {
        const bool sideOk = (n_ >= 18 && n_ <= 36) || (n_ >= 42 && n_ <= 48) || (n_ >= 54 && n_ <= 60) ||
                            n_ == 66 || (n_ >= 72 && n_ <= 96);
        if (!sideOk) Fail("a side of " + std::to_string(n_) + " has no preview or mini-map layout");
        // The order matters. Carving needs the deployment areas, and reach is only meaningful once
        // the land is final. Ports need the reach grid, port zones need the ports, and patrol
        // zones share out the zone numbers that port zones leave. Links need those numbers.
        DrawLand();
        PlaceDeploymentZones();
        CarveSea();
        CheckReach();
        PlacePorts();
        PlacePortZones();
        PlaceSeaZones();
        LinkZones();
        PlaceLabels();
        CheckNeeds();
        return Write();
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        std::string who;
        for (const auto& s : needs_.scenarios) who += (who.empty() ? "" : ", ") + s;
        throw std::runtime_error("map " + std::to_string(spec_.number) + (who.empty() ? "" : " (" + who + ")") +
                                 ": " + what);
    }

    int& Corner(int i, int j) { return corner_[j * (n_ + 1) + i]; }
    int CornerAt(int i, int j) const { return corner_[j * (n_ + 1) + i]; }
    int Idx(int x, int y) const { return y * (n_ + 2) + x; }
    bool OnMap(int x, int y) const { return x >= 1 && x <= n_ && y >= 1 && y <= n_; }

    // Cell (x, y) lies between corners (x - 1, y - 1) and (x, y). Land at corner (x, y) alone
    // gives 4, and all four give 15. The cell must be on the map.
    int Pattern(int x, int y) const {
        return (CornerAt(x - 1, y - 1) ? coast::TopLeft : 0) | (CornerAt(x, y - 1) ? coast::TopRight : 0) |
               (CornerAt(x, y) ? coast::BottomRight : 0) | (CornerAt(x - 1, y) ? coast::BottomLeft : 0);
    }
    // A coast piece counts as land even if only one corner is land. Cells off the map are neither
    // land nor sea, and the OnMap() test has to come first because the corner grid has no border.
    bool Land(int x, int y) const { return OnMap(x, y) && (Pattern(x, y) != 0 || islet_[Idx(x, y)]); }
    bool Sea(int x, int y) const { return OnMap(x, y) && !Land(x, y); }
    // Sea that nothing has claimed yet. Ports and labels do not stop a cell from being Sea(), so
    // code that needs a free cell must ask here.
    bool PlainSea(int x, int y) const {
        return Sea(x, y) && !port_[Idx(x, y)] && !label_[Idx(x, y)] && !reserved_[Idx(x, y)];
    }

    void DrawLand() {
        std::vector<Shape> shapes = spec_.shapes;
        std::uint32_t r = static_cast<std::uint32_t>(spec_.number) * 2654435761u;
        for (int k = 0; k < spec_.randomIslands; ++k) {
            r = Hash(r, static_cast<std::uint32_t>(k), 17);
            // Random islands are centred 22 to 78 percent across and 8 to 92 percent down, with
            // radii of 4 to 11 percent.
            const double cx = 22 + 56 * Unit(Hash(r, 1, 2)), cy = 8 + 84 * Unit(Hash(r, 3, 4));
            const double rx = 4 + 7 * Unit(Hash(r, 5, 6)), ry = 4 + 7 * Unit(Hash(r, 7, 8));
            shapes.push_back(E(cx, cy, rx, ry));
        }
        const double amp = 1.3;
        const std::uint32_t seed = static_cast<std::uint32_t>(spec_.number);
        for (int j = 0; j <= n_; ++j)
            for (int i = 0; i <= n_; ++i) {
                // Each corner is looked up at a spot shifted by up to 1.3 cells each way, which
                // makes straight shape edges wavy. The second noise uses another seed so that the
                // two shifts differ.
                const double px = i + amp * (2 * Noise(i, j, 4.0, seed) - 1);
                const double py = j + amp * (2 * Noise(i, j, 4.0, seed + 99) - 1);
                const double u = 100.0 * px / n_, v = 100.0 * py / n_;
                bool land = false, sea = false;
                for (const Shape& s : shapes) {
                    // Sea shapes win over land wherever they stand in the list.
                    if (s.kind == Shape::SeaEllipse || s.kind == Shape::SeaRect) sea = sea || Inside(s, u, v);
                    else land = land || Inside(s, u, v);
                }
                Corner(i, j) = land && !sea;
            }
        for (const Shape& s : shapes)
            if (s.kind == Shape::Islet) {
                // Kept off the outermost cells: 0 percent becomes cell 2, and 100 percent becomes
                // n_ - 1.
                const int x = std::clamp(static_cast<int>(std::lround(s.v[0] * n_ / 100.0)), 2, n_ - 1);
                const int y = std::clamp(static_cast<int>(std::lround(s.v[1] * n_ / 100.0)), 2, n_ - 1);
                islet_[Idx(x, y)] = 1;
                isletCells_.push_back({x, y});
            }
    }

    // Clearing the four corners also reshapes the neighbours that share them, turning land blocks
    // into coast pieces. Cells off the map are ignored, so callers may clear around a border cell.
    void ClearCell(int x, int y) {
        if (!OnMap(x, y)) return;
        Corner(x - 1, y - 1) = Corner(x, y - 1) = Corner(x, y) = Corner(x - 1, y) = 0;
        islet_[Idx(x, y)] = 0;
    }

    // Tests the area with a margin of one cell on every side: a box at row 10 covers rows 10 to 15
    // but is refused for a fixed cell in rows 9 to 16.
    bool BoxHitsFixed(int x0, int x1, int y0) const {
        for (const Cell& c : needs_.seaCells)
            if (c.x >= x0 - 1 && c.x <= x1 + 1 && c.y >= y0 - 1 && c.y <= y0 + kBox) return true;
        return false;
    }

    // Two deployment areas on each edge; the nations of one alliance share an edge.
    void PlaceDeploymentZones() {
        // Nations 2 and 4 form one side and 1 and 3 the other; axisWest decides which pair gets
        // the west edge.
        const int west[2] = {spec_.axisWest ? 2 : 1, spec_.axisWest ? 4 : 3};
        const int east[2] = {spec_.axisWest ? 1 : 2, spec_.axisWest ? 3 : 4};
        for (int side = 0; side < 2; ++side) {
            const int edge = side == 0 ? 0 : 4;
            const int x0 = side == 0 ? 1 : n_ - kBox + 1;
            // The strip to be cleared is two columns wider than the box, towards the middle of the
            // map. On a side of 36, the east box covers columns 31 to 36 and its strip 29 to 36.
            const int mx0 = side == 0 ? 1 : x0 - 2, mx1 = side == 0 ? kBox + 2 : n_;
            int taken = -100;
            for (int k = 0; k < 2; ++k) {
                // The wanted rows leave one row between the two boxes: on a side of 36, 12 to 17
                // and 19 to 24. If 12 is refused, the search tries 13, 11, 14, 10 and so on.
                const int want = k == 0 ? n_ / 2 - 6 : n_ / 2 + 1;
                int best = -1;
                for (int d = 0; d <= n_ && best < 0; ++d)
                    for (int y0 : {want + d, want - d}) {
                        if (y0 < 1 || y0 + kBox - 1 > n_) continue;
                        // Keeps the second box from overlapping the first. The starting value of
                        // -100 is too far away to exclude any row.
                        if (std::abs(y0 - taken) < kBox) continue;
                        if (BoxHitsFixed(mx0, mx1, y0)) continue;
                        best = y0;
                        break;
                    }
                if (best < 0) Fail("no room for a deployment area");
                taken = best;
                const int nation = side == 0 ? west[k] : east[k];
                // Stored by nation number, so slot 0 stays unused.
                deploy_[nation] = {nation, edge, x0, best, nation, 0, {}};
                for (int y = best; y < best + kBox; ++y)
                    for (int x = mx0; x <= mx1; ++x) boxCells_.push_back({x, y});
                for (int y = best; y < best + kBox; ++y)
                    for (int x = x0; x < x0 + kBox; ++x) reserved_[Idx(x, y)] = 1;
            }
        }
    }

    void CarveSea() {
        for (const Cell& c : boxCells_) ClearCell(c.x, c.y);
        for (const Cell& c : needs_.seaCells) {
            if (!OnMap(c.x, c.y)) Fail("fixed placement (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") outside the map");
            // Clears the cell and its eight neighbours, so a fixed ship starts with open water
            // around it.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) ClearCell(c.x + dx, c.y + dy);
            // Keeps ports and labels off the cell, since PlainSea() refuses reserved cells.
            reserved_[Idx(c.x, c.y)] = 1;
        }
        // Islets keep their four corners in the sea.
        for (const Cell& c : isletCells_)
            if (islet_[Idx(c.x, c.y)]) {
                // Only islets that survived the carving get here. The cell still counts as land
                // through islet_, though its pattern becomes 0.
                Corner(c.x - 1, c.y - 1) = Corner(c.x, c.y - 1) = Corner(c.x, c.y) = Corner(c.x - 1, c.y) = 0;
            }
    }

    // Sea cells reachable from the west deployment area (eight neighbours).
    void CheckReach() {
        reach_.assign((n_ + 2) * (n_ + 2), 0);
        std::vector<Cell> todo;
        const Zone& w = deploy_[spec_.axisWest ? 2 : 1];
        // One cell can stand for the whole box, because CarveSea() has made all of it sea. The
        // same holds for the test of each area below.
        todo.push_back({w.x0, w.y0});
        reach_[Idx(w.x0, w.y0)] = 1;
        while (!todo.empty()) {
            const Cell c = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = c.x + dx, y = c.y + dy;
                    // Sea() is false off the map, so the flood stops at the border. Marking a cell
                    // when it is pushed keeps it from being queued twice.
                    if (Sea(x, y) && !reach_[Idx(x, y)]) {
                        reach_[Idx(x, y)] = 1;
                        todo.push_back({x, y});
                    }
                }
        }
        for (int nation = 1; nation <= 4; ++nation) {
            const Zone& d = deploy_[nation];
            if (!reach_[Idx(d.x0, d.y0)]) Fail("deployment area of nation " + std::to_string(nation) + " is cut off by land");
        }
        for (const Cell& c : needs_.seaCells)
            if (!reach_[Idx(c.x, c.y)]) Fail("fixed placement (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ") is cut off by land");
    }

    // Only the four side neighbours count; land that touches at a corner is not enough for a port.
    bool NextToLand(int x, int y) const {
        return Land(x - 1, y) || Land(x + 1, y) || Land(x, y - 1) || Land(x, y + 1);
    }

    // Gives each wish the nearest fitting coast cell. Wishes are served in list order, so an
    // earlier port can push a later one further along the coast. On equal distance the first cell
    // found wins, scanning by rows from the top.
    void PlacePorts() {
        if (spec_.ports.size() > kMaxPorts) Fail("more than 25 ports");
        for (const PortWish& w : spec_.ports) {
            const int tx = static_cast<int>(std::lround(w.x * n_ / 100.0));
            const int ty = static_cast<int>(std::lround(w.y * n_ / 100.0));
            int best = -1;
            long bestD = 0;
            for (int y = 1; y <= n_; ++y)
                for (int x = 1; x <= n_; ++x) {
                    if (!PlainSea(x, y) || !reach_[Idx(x, y)] || !NextToLand(x, y)) continue;
                    if (InBox(x, y)) continue;
                    bool crowded = false;
                    // Two ports must be at least three cells apart across or down.
                    for (const auto& p : ports_)
                        if (std::abs(p.x - x) <= 2 && std::abs(p.y - y) <= 2) crowded = true;
                    if (crowded) continue;
                    const long d = long(x - tx) * (x - tx) + long(y - ty) * (y - ty);
                    if (best < 0 || d < bestD) {
                        best = Idx(x, y);
                        bestD = d;
                    }
                }
            if (best < 0) Fail("no coast for a port near (" + std::to_string(tx) + ", " + std::to_string(ty) + ")");
            // Undoes Idx(). On a side of 36 a row is 38 wide, so cell (5, 3) is 119, and 119 % 38
            // = 5 and 119 / 38 = 3.
            const int x = best % (n_ + 2), y = best / (n_ + 2);
            port_[best] = 1;
            ports_.push_back({x, y, w.code});
        }
    }

    // Covers the whole cleared strips, including the two columns beyond each box that reserved_
    // does not mark.
    bool InBox(int x, int y) const {
        for (const Cell& c : boxCells_)
            if (c.x == x && c.y == y) return true;
        return false;
    }

    // The garrison's three starts walk their rows; every ship must find a free sea cell with
    // sea above it (two-cell ships) before it leaves the map.
    bool GarrisonFits(int x0, int y0) const {
        // Each start is a column offset, a row offset and a walking direction. In open water the
        // ships stop at once, at (1, 1), (4, 1) and (1, 4) from the zone's corner.
        const int starts[3][3] = {{1, 1, 1}, {4, 1, -1}, {1, 4, 1}};
        std::vector<Cell> used;
        for (const auto& s : starts) {
            int x = x0 + s[0];
            const int y = y0 + s[1];
            auto blocked = [&](int cx) {
                for (const Cell& u : used)
                    if ((u.x == cx && (u.y == y || u.y == y - 1 || u.y + 1 == y - 1 || u.y - 1 == y))) return true;
                return !Sea(cx, y) || !Sea(cx, y - 1) || reserved_[Idx(cx, y)];
            };
            while (OnMap(x, y) && blocked(x)) x += s[2];
            // A ship that has to walk more than 8 columns from its start also makes the zone
            // unfit.
            if (!OnMap(x, y) || std::abs(x - (x0 + s[0])) > 8) return false;
            used.push_back({x, y});
        }
        return true;
    }

    bool RailsMeetSea(int x0, int y0, int s) const {
        for (int i = 0; i < s / 6; ++i)
            for (int off : {0, 3, 5}) {
                const int line = 6 * i + off;
                bool rowSea = false, colSea = false;
                for (int j = 0; j < s; ++j) {
                    rowSea = rowSea || Sea(x0 + j, y0 + line);
                    colSea = colSea || Sea(x0 + line, y0 + j);
                }
                if (!rowSea || !colSea) return false;
            }
        return true;
    }

    // Every major port gets a zone of its own: the computer's for its garrison, the player's
    // for the groups the computer sends against it.
    void PlacePortZones() {
        for (size_t p = 0; p < ports_.size(); ++p) {
            const int code = ports_[p].code;
            if (code != 1 && code != 2) continue;
            int bestScore = -1, bx = 0, by = 0;
            // Tries the 36 positions of the square that contain the port and keeps the one with
            // the most sea outside the deployment strips.
            for (int y0 = ports_[p].y - kPortZoneSize + 1; y0 <= ports_[p].y; ++y0)
                for (int x0 = ports_[p].x - kPortZoneSize + 1; x0 <= ports_[p].x; ++x0) {
                    if (!OnMap(x0, y0) || !OnMap(x0 + 5, y0 + 5)) continue;
                    // Only the computer's ports, code 2, have to fit a garrison.
                    if (!RailsMeetSea(x0, y0, kPortZoneSize) || (code == 2 && !GarrisonFits(x0, y0))) continue;
                    int score = 0;
                    for (int y = y0; y < y0 + 6; ++y)
                        for (int x = x0; x < x0 + 6; ++x) score += Sea(x, y) && !InBox(x, y) ? 2 : 0;
                    if (score > bestScore) bestScore = score, bx = x0, by = y0;
                }
            if (bestScore < 0) Fail("port " + std::to_string(p + 1) + " has no room for a garrison zone");
            // The zone number stays 0 until PlaceSeaZones() knows how many patrol zones come
            // before it.
            zones_.push_back({0, kPortZoneSize, bx, by, 0, static_cast<int>(p + 1), {}});
        }
    }

    void PlaceSeaZones() {
        // All three sizes are multiples of 6, as RailsMeetSea() needs, and larger than a port
        // zone, which is how LinkZones() tells the two kinds apart.
        const int s = n_ <= 30 ? 12 : n_ <= 48 ? 18 : 24;
        // The side asks for two to six patrol zones, but port zones are served first: a side of 60
        // asks for 6, and with 18 port zones gets 26 - 4 - 18 = 4.
        const int budget = std::min<int>(kMaxZones - 4 - static_cast<int>(zones_.size()), std::clamp(n_ / 10, 2, 6));
        if (budget < 1) Fail("too many port zones");
        struct Cand { int x0, y0; double score; };
        std::vector<Cand> cands;
        // The second pass runs only if the first found nothing, and drops the rule that keeps
        // centres away from the west and east edges.
        for (int pass = 0; pass < 2 && cands.empty(); ++pass)
            for (int y0 = 1; y0 + s - 1 <= n_; y0 += 2)
                for (int x0 = 1; x0 + s - 1 <= n_; x0 += 2) {
                    const int cx = x0 + s / 2, cy = y0 + s / 2;
                    if (pass == 0 && n_ >= 36 && (cx < 10 || cx > n_ - 9)) continue;
                    if (cx + 4 > n_ - 1 || cy + 4 > n_ - 1 || cx - 4 < 2 || cy - 4 < 2) continue;
                    if (!RailsMeetSea(x0, y0, s)) continue;
                    int open = 0, sea = 0;
                    // Counts open cells in the 9 by 9 square at the centre, each with sea above it
                    // too. At least 55 of the 81 must be open.
                    for (int y = cy - 4; y <= cy + 4; ++y)
                        for (int x = cx - 4; x <= cx + 4; ++x) open += Sea(x, y) && Sea(x, y - 1) && !InBox(x, y);
                    if (open < 55) continue;
                    for (int y = y0; y < y0 + s; ++y)
                        for (int x = x0; x < x0 + s; ++x) sea += Sea(x, y);
                    // Adds the open share of the centre to the sea share of the whole zone. The
                    // last term mostly settles near ties: ten columns off the middle cost 0.02.
                    cands.push_back({x0, y0, open / 81.0 + sea / double(s * s) - 0.002 * std::abs(cx - n_ / 2)});
                }
        std::sort(cands.begin(), cands.end(), [](const Cand& a, const Cand& b) { return a.score > b.score; });
        std::vector<Cand> chosen;
        for (const Cand& c : cands) {
            if (static_cast<int>(chosen.size()) >= budget) break;
            bool overlaps = false;
            for (const Cand& o : chosen) {
                const int ox = std::max(0, std::min(c.x0, o.x0) + s - std::max(c.x0, o.x0));
                const int oy = std::max(0, std::min(c.y0, o.y0) + s - std::max(c.y0, o.y0));
                // Zones may share up to a quarter of their area. Two of side 24 shifted by 12 both
                // ways share 144 of 576 cells, which is just allowed.
                if (ox * oy * 4 > s * s) overlaps = true;
            }
            if (!overlaps) chosen.push_back(c);
        }
        if (chosen.empty()) Fail("no open sea for a patrol zone");
        std::vector<Zone> sea;
        for (const Cand& c : chosen) sea.push_back({0, s, c.x0, c.y0, 0, 0, {}});
        // Patrol zones first, then the port zones.
        sea.insert(sea.end(), zones_.begin(), zones_.end());
        zones_ = sea;
        // Numbers 1 to 4 belong to the deployment areas. Links store these numbers, so they must
        // be set before LinkZones().
        for (size_t i = 0; i < zones_.size(); ++i) zones_[i].z = static_cast<int>(5 + i);
    }

    static double Dist(const Zone& a, const Zone& b) {
        const double ax = a.x0 + a.size / 2.0, ay = a.y0 + a.size / 2.0;
        const double bx = b.x0 + b.size / 2.0, by = b.y0 + b.size / 2.0;
        return std::hypot(ax - bx, ay - by);
    }

    void LinkZones() {
        // These pointers lead into zones_, which must not grow or be reordered while they are in
        // use.
        std::vector<Zone*> patrol;
        for (Zone& z : zones_)
            if (z.size > kPortZoneSize) patrol.push_back(&z);
        // Links go both ways, so testing one side is enough to find a duplicate. A zone with five
        // links takes no more, as a line in the file has room for five.
        auto link = [](Zone& a, Zone& b) {
            if (&a == &b || a.links.size() >= 5 || b.links.size() >= 5) return;
            if (std::find(a.links.begin(), a.links.end(), b.z) != a.links.end()) return;
            a.links.push_back(b.z);
            b.links.push_back(a.z);
        };
        for (Zone* a : patrol) {
            std::vector<Zone*> others = patrol;
            std::sort(others.begin(), others.end(), [&](Zone* p, Zone* q) { return Dist(*a, *p) < Dist(*a, *q); });
            // Starts at 1 because the nearest entry is the zone itself, at distance 0.
            for (size_t k = 1; k < others.size() && k <= 2; ++k) link(*a, *others[k]);
        }
        // A port zone is linked from the nearest patrol zone that has a slot left, then, where
        // slots remain, from the next one too, so that the groups there are found for it.
        for (int round = 0; round < 2; ++round)
            for (Zone& z : zones_) {
                if (z.size != kPortZoneSize) continue;
                std::vector<Zone*> near = patrol;
                std::sort(near.begin(), near.end(), [&](Zone* p, Zone* q) { return Dist(z, *p) < Dist(z, *q); });
                for (Zone* p : near) {
                    // Passing over zones already linked is what makes the second round reach a
                    // different patrol zone.
                    if (p->links.size() >= 5 || std::find(z.links.begin(), z.links.end(), p->z) != z.links.end()) continue;
                    link(z, *p);
                    break;
                }
                if (z.links.empty()) Fail("port zone " + std::to_string(z.z) + " has no patrol zone with a free link");
            }
        // A deployment area leads to the two nearest patrol zones.
        for (int nation = 1; nation <= 4; ++nation) {
            Zone& d = deploy_[nation];
            // The deployment entry holds an edge code in size, so Dist() needs this stand-alone
            // box to find the true centre.
            const Zone box{0, kBox, d.x0, d.y0, 0, 0, {}};
            std::vector<Zone*> near = patrol;
            std::sort(near.begin(), near.end(), [&](Zone* p, Zone* q) { return Dist(box, *p) < Dist(box, *q); });
            // These links go one way and take none of the patrol zones' five slots.
            for (size_t k = 0; k < near.size() && k < 2; ++k) d.links.push_back(near[k]->z);
        }
    }

    void PlaceLabels() {
        const int count = std::min<int>(10, static_cast<int>(ports_.size()));
        for (int k = 1; k <= count; ++k) {
            const auto& p = ports_[k - 1];
            int best = -1, bestD = 0;
            for (int y = p.y - 5; y <= p.y + 5; ++y)
                for (int x = p.x - 6; x <= p.x + 5; ++x) {
                    if (!PlainSea(x, y) || !PlainSea(x + 1, y) || InBox(x, y) || InBox(x + 1, y)) continue;
                    // The lowest cost wins. A pair right above the port, starting one column to
                    // its left, costs 2; one beside it in the same row costs at least 4. So names
                    // go above or below, and above is found first.
                    const int d = std::abs(y - p.y) * 2 + std::abs(x - p.x + 1) + (y == p.y ? 3 : 0);
                    if (best < 0 || d < bestD) best = Idx(x, y), bestD = d;
                }
            if (best < 0) {
                // Without its name pair a port is named by its place in the list.
                break;
            }
            // A name takes two codes in neighbouring cells: port 1 has 101 and 102, port 10 has
            // 119 and 120.
            label_[best] = kFirstLabelCode + 2 * (k - 1);
            label_[best + 1] = kFirstLabelCode + 2 * (k - 1) + 1;
        }
    }

    void CheckNeeds() {
        int computerMajors = 0, playerMajors = 0;
        for (const auto& p : ports_) {
            computerMajors += p.code == 2;
            playerMajors += p.code == 1;
        }
        if (needs_.needsComputerMajor && computerMajors == 0) Fail("no computer major port for a take-the-ports objective");
        if (playerMajors < needs_.playerMajors)
            Fail(std::to_string(playerMajors) + " player major ports, " + std::to_string(needs_.playerMajors) + " wanted");
        // Ports are numbered by their place in the list, so goal port 4 exists once there are four
        // ports.
        if (static_cast<int>(ports_.size()) < needs_.portsAtLeast)
            Fail("escort goal port " + std::to_string(needs_.portsAtLeast) + " missing");
        for (const Cell& c : needs_.seaCells)
            if (Land(c.x, c.y)) Fail("fixed placement on land");
    }

    std::string Write() const {
        std::ostringstream out;
        out << n_ << " " << n_ << "\n";
        // Ports first: their order is the port list's, which objectives and labels name.
        for (const auto& p : ports_) out << "1 " << p.code << " " << p.x << " " << p.y << " port\n";
        std::uint32_t h = static_cast<std::uint32_t>(spec_.number);
        for (int y = 1; y <= n_; ++y)
            for (int x = 1; x <= n_; ++x) {
                const int pattern = Pattern(x, y);
                // The drawing is picked from the map number and the cell, so it stays the same
                // when the map is written again.
                const std::uint32_t r = Hash(h, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y));
                int code = 0;
                // Port cells were written at the top and must not appear twice.
                if (port_[Idx(x, y)]) {
                    continue;
                } else if (label_[Idx(x, y)]) {
                    code = label_[Idx(x, y)];
                } else if (islet_[Idx(x, y)]) {
                    // Islets get codes 55 to 57. They are tested before the pattern, which is 0
                    // for them and would leave them out as open sea.
                    code = coast::FirstMapCode + coast::FirstIslet + static_cast<int>(r % coast::VariantCount);
                } else if (pattern == 15) {
                    code = kFirstLandCode + static_cast<int>(r % kLandCodes);
                } else if (pattern != 0) {
                    // Pattern 4 in drawing 2 is piece 3 * 3 + 2 = 11, so its code is 24.
                    code = coast::FirstMapCode + coast::PieceFor(pattern, static_cast<int>(r % coast::VariantCount));
                }
                // Open sea has code 0 and is left out of the file.
                if (code != 0) out << "1 " << code << " " << x << " " << y << "\n";
            }
        out << "0 0 0 0\n";
        out << "1 zones: number, size or edge, x0, y0, five links, nation, port\n";
        out << "2 zones 1 to 4: deployment areas at the west (0) or east (4) edge\n";
        out << "3 from zone 5: patrol zones, then the port zones of size 6 of the major ports\n";
        for (int nation = 1; nation <= 4; ++nation) {
            const Zone& d = deploy_[nation];
            out << nation << " " << d.size << " " << d.x0 << " " << d.y0;
            // Unused links are written as 0 so that each zone line has eleven numbers, like the
            // line of zeros that closes the list.
            for (int l = 0; l < 5; ++l) out << " " << (l < static_cast<int>(d.links.size()) ? d.links[l] : 0);
            out << " " << d.nation << " 0\n";
        }
        for (const Zone& z : zones_) {
            out << z.z << " " << z.size << " " << z.x0 << " " << z.y0;
            for (int l = 0; l < 5; ++l) out << " " << (l < static_cast<int>(z.links.size()) ? z.links[l] : 0);
            out << " 0 " << z.port << "\n";
        }
        out << "0 0 0 0 0 0 0 0 0 0 0\n";
        return out.str();
    }

    struct PortCell {
        int x, y, code;
    };

    // Held by reference, so both must outlive the Builder; BuildMapFile() uses it within a single
    // expression.
    const MapSpec& spec_;
    const MapNeeds& needs_;
    const int n_;
    std::vector<int> corner_, islet_, reserved_, port_, label_, reach_;
    std::vector<Cell> isletCells_, boxCells_;
    Zone deploy_[5]{};
    std::vector<PortCell> ports_;
    std::vector<Zone> zones_;
};

}  // namespace

std::string BuildMapFile(const MapSpec& spec, const MapNeeds& needs) { return Builder(spec, needs).Build(); }

}  // namespace maps
