/*
 * Walks the whole board and returns a text for the first inconsistency it meets, or an empty
 * string when there is none. CheckBoard bounds the list counts, then follows the stack of objects
 * on each map cell, then goes from each bow back to the map, and last compares the total of corner
 * pieces with the diagonal ships. The map and the object table are thus compared in both
 * directions. The order matters: later steps index the tables with numbers that earlier steps have
 * proved to be in range. Nothing on the board is changed.
 */
#include "engine/movement/board_check.h"


#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"

namespace {

constexpr int MaxStack = 8;  // more objects on one cell than this is a loop
constexpr int LastPiece = 628;  // the last coast piece

std::string Cell(int x, int y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Whether `object` is one of the objects stacked on cell (x, y).
bool StandsOn(std::uint16_t object, int x, int y) {
    std::uint16_t v = MapObjectLayer[x][y];
    // The depth limit ends the walk even when covered values form a ring. The values are used as
    // indexes without a range check, which holds because CheckBoard runs CheckCell over every map
    // cell before CheckObject calls this.
    for (int depth = 0; depth < MaxStack && IsObjectValue(v); ++depth) {
        if (v == object) return true;
        v = ObjectTable[v].covered;
    }
    return false;
}

bool IsBowNumber(std::uint16_t v) { return v >= FirstObject && !IsSternNumber(v) && v <= LastObject; }

// A value a cell of the map can hold under its objects: a picture piece of the encoding, any
// mark digit and at most two corner pieces.
bool IsTerrainValue(std::uint16_t v) { return !IsObjectValue(v) && v % 10 <= 2 && v / 100 <= LastPiece; }

// A code of a corner piece: class group 0 to 3 (plus 5 for the computer's), corner 1 to 4 (plus
// 4 when seen).
bool IsCornerCode(int code) {
    // Code 57, for example, splits into group 5 and corner 7: a computer ship of class group 0
    // whose corner 3 is seen. Group 4 falls between the two sides' ranges, 0 to 3 and 5 to 8.
    // Corner 0 is refused, so a valid code is never 0 and a zero can stand for "no piece".
    const int group = code / 10, corner = code % 10;
    return group <= 8 && group != 4 && corner >= 1 && corner <= 8;
}

// The stack of objects on one cell: each one alive and standing there, only aircraft of the
// player's lying on another unit (they land at their bases after the player's phase), ending
// on terrain whose corner-piece count is the number of codes in the overlay.
std::string CheckCell(int x, int y, Hulls hulls) {
    std::uint16_t v = MapObjectLayer[x][y];
    int depth = 0;
    while (IsObjectValue(v)) {
        // The range test has to precede the ObjectTable access below, since v may come from a
        // loaded game.
        if (v < FirstObject || v > LastObject) return "map " + Cell(x, y) + " holds " + std::to_string(v);
        // Eight stacked objects still pass; the ninth counts as a loop. Without this limit a ring
        // of covered values would never end the while.
        if (++depth > MaxStack) return "objects on " + Cell(x, y) + " cover each other in a loop";
        const ObjectRecord& o = ObjectTable[v];
        if (o.X != x || o.Y != y) {
            return "object " + std::to_string(v) + " is in the map at " + Cell(x, y) + " but stands at " +
                   Cell(o.X, o.Y);
        }
        // A stern is judged by the alive flag and the type of its bow, not by its own record.
        const std::uint16_t bow = BowOf(v);
        if (ObjectTable[bow].alive != 1) {
            return "object " + std::to_string(v) + " on " + Cell(x, y) + " is not alive";
        }
        if (bow != v && !IsTwoCellType(ObjectTable[bow].type)) {
            return "stern " + std::to_string(v) + " on " + Cell(x, y) + " belongs to a one-cell unit";
        }
        if (IsObjectValue(o.covered) && !(IsPlayerObject(v) && IsAircraftType(o.type))) {
            return "object " + std::to_string(v) + " on " + Cell(x, y) + " lies on object " +
                   std::to_string(o.covered);
        }
        // One level down: what this object covers is either the next object or, at the bottom, the
        // terrain value tested after the loop.
        v = o.covered;
    }
    if (!IsTerrainValue(v)) return "cell " + Cell(x, y) + " has the terrain value " + std::to_string(v);
    if (hulls == Hulls::Pending) return {};
    const std::uint16_t word = MapOverlayLayer[x][y];
    // An overlay word packs two codes, one in the hundreds and one in the last two digits, and a
    // zero half is no piece. 1203 holds the codes 12 and 3, so the terrain value under the stack
    // must end in 2.
    const int codes = (word / 100 != 0 ? 1 : 0) + (word % 100 != 0 ? 1 : 0);
    if ((word / 100 != 0 && !IsCornerCode(word / 100)) || (word % 100 != 0 && !IsCornerCode(word % 100))) {
        return "overlay " + Cell(x, y) + " holds " + std::to_string(word) + ", not corner-piece codes";
    }
    const int count = v % 10;
    if (codes != count) {
        return "cell " + Cell(x, y) + " counts " + std::to_string(count) + " corner pieces, its overlay " +
               std::to_string(word) + " holds " + std::to_string(codes);
    }
    return {};
}

// The cells beside the joint of a diagonal two-cell ship and the corner the hull crosses.
struct HullPiece {
    int x, y, corner;
};
// Both pieces touch the point where the bow's cell meets its diagonal neighbour. With the bow on
// (10, 10) and heading 1 that neighbour is (9, 9), and the pieces are corner 2 of (9, 10) and
// corner 4 of (10, 9). With y growing downward the corners run clockwise from 1 at the upper left.
// For other headings it returns false and leaves the array unset, so test the result before
// reading it.
bool HullPieces(const ObjectRecord& bow, HullPiece (&pieces)[2]) {
    const int x = bow.X;
    const int y = bow.Y;
    switch (bow.heading) {
        case 1: pieces[0] = {x - 1, y, 2}; pieces[1] = {x, y - 1, 4}; return true;
        case 3: pieces[0] = {x, y - 1, 3}; pieces[1] = {x + 1, y, 1}; return true;
        case 5: pieces[0] = {x, y + 1, 2}; pieces[1] = {x + 1, y, 4}; return true;
        case 7: pieces[0] = {x - 1, y, 3}; pieces[1] = {x, y + 1, 1}; return true;
        default: return false;
    }
}

// Either half of the word may hold the piece, as hulls of two ships can cross one cell. Only the
// corner is compared, not the owner; the total in CheckPiecesHaveShips catches pieces left over.
bool HasPiece(int x, int y, int corner) {
    if (!InLayers(x, y)) return false;
    const CornerPiecesRecord pieces = DecodeOverlayWord(MapOverlayLayer[x][y]);
    return pieces[1].corner == corner || pieces[2].corner == corner;
}

std::string CheckObject(std::uint16_t number, Hulls hulls) {
    const ObjectRecord& o = ObjectTable[number];
    const std::string name = "object " + std::to_string(number);
    if (o.alive > 1) return name + " has the alive flag " + std::to_string(o.alive);
    // A dead object needs no further test here: CheckCell has already refused any cell that still
    // holds one.
    if (o.alive != 1) return {};
    // The class group goes into the codes of the corner pieces.
    if (IsTwoCellType(o.type) && o.classGroup != UnitType(o.type).classGroup) {
        return name + " of type " + std::to_string(o.type) + " has the class group " + std::to_string(o.classGroup);
    }
    // Column 0 means the unit is alive but not on the map, which is a legal state.
    if (o.X == 0) return {};
    if (!OnMap(o.X, o.Y)) return name + " stands off the map at " + Cell(o.X, o.Y);
    if (!StandsOn(number, o.X, o.Y)) return name + ": map " + Cell(o.X, o.Y) + " does not hold it";
    if (!IsTwoCellType(o.type)) return {};
    // This comes before the cast and the table access, so the stern's number is known to lie
    // inside ObjectTable.
    if (number + SternOffset > LastObject) return name + " is a two-cell ship without a stern slot";
    const auto sternNumber = static_cast<std::uint16_t>(number + SternOffset);
    const ObjectRecord& s = ObjectTable[sternNumber];
    // The stern's cell follows from the bow's cell and heading alone, so a wrong heading shows up
    // here as a misplaced stern.
    const CellPos expected = SternCellOf(o.heading, o.X, o.Y);
    if (s.X != expected.x || s.Y != expected.y || s.heading != o.heading) {
        return name + " heads " + std::to_string(o.heading) + " from " + Cell(o.X, o.Y) + " but its stern is at " +
               Cell(s.X, s.Y) + " heading " + std::to_string(s.heading);
    }
    if (!OnMap(s.X, s.Y) || !StandsOn(sternNumber, s.X, s.Y)) {
        return "stern " + std::to_string(sternNumber) + ": map " + Cell(s.X, s.Y) + " does not hold it";
    }
    if (hulls == Hulls::Pending) return {};
    HullPiece pieces[2];
    if (HullPieces(o, pieces)) {
        for (const HullPiece& p : pieces) {
            if (!HasPiece(p.x, p.y, p.corner)) {
                return name + " is diagonal but " + Cell(p.x, p.y) + " lacks its corner piece " +
                       std::to_string(p.corner);
            }
        }
    }
    return {};
}

// Every corner piece on the map belongs to a living diagonal two-cell ship.
std::string CheckPiecesHaveShips() {
    int expected = 0;
    for (int n = FirstObject; n <= LastObject; ++n) {
        // A ship is counted once, at its bow.
        if (IsSternNumber(n)) continue;
        const ObjectRecord& o = ObjectTable[n];
        HullPiece pieces[2];
        if (o.alive == 1 && o.X != 0 && IsTwoCellType(o.type) && HullPieces(o, pieces)) expected += 2;
    }
    // The scan covers the full layer, not just the map in use, so a piece outside a smaller map is
    // found too. CheckObject has already seen each ship's pieces, so one diagonal ship and three
    // codes found means a stray piece.
    int found = 0;
    for (int x = 1; x <= MaxMapSide; ++x) {
        for (int y = 1; y <= MaxMapSide; ++y) {
            const std::uint16_t word = MapOverlayLayer[x][y];
            if (word == 0) continue;
            if (!OnMap(x, y)) return "overlay " + Cell(x, y) + " off the map holds " + std::to_string(word);
            found += (word / 100 != 0 ? 1 : 0) + (word % 100 != 0 ? 1 : 0);
        }
    }
    if (found != expected) {
        return "the map holds " + std::to_string(found) + " corner pieces, the diagonal ships make " +
               std::to_string(expected);
    }
    return {};
}

std::string CheckBound(const char* what, long long value, long long high) {
    if (value >= 0 && value <= high) return {};
    return std::string(what) + " is " + std::to_string(value) + ", above " + std::to_string(high);
}

std::string CheckLists() {
    // Each entry is a label, the current count and the highest count allowed. PortList, LossList,
    // LastSeenMarkers and GroupList keep their count in entry 0.
    const std::pair<const char*, std::pair<long long, long long>> bounds[] = {
        {"the port count", {PortList[0].x, MaxPorts}},
        {"the loss count", {LossList[0].type, MaxLosses}},
        {"the marker count", {LastSeenMarkers[0].x, MaxMarkers}},
        {"the contact count", {ContactList.count, MaxContacts}},
        {"the hunt count", {HuntList.count, MaxHunted}},
        {"the group count", {GroupCount, MaxGroups}},
        {"the group list's count", {GroupList[0], 49}},
        {"PlayerSlotCount", {PlayerSlotCount, 100}},
        {"ComputerSlotCount", {ComputerSlotCount, 100}},
    };
    // The bounds are tested before the marker loop below, which uses a count as its limit.
    for (const auto& [what, b] : bounds) {
        if (std::string fault = CheckBound(what, b.first, b.second); !fault.empty()) return fault;
    }
    // A marker puts its piece back into the cell when the ships are hidden again.
    for (int m = 1; m <= MarkerCount(); ++m) {
        const LastSeenMarker& e = LastSeenMarkers[m];
        if (!OnMap(e.x, e.y) || e.piece > LastPiece) {
            return "marker " + std::to_string(m) + " at " + Cell(e.x, e.y) + " keeps the piece " + std::to_string(e.piece);
        }
    }
    // Runs over all MaxGroups records, not just the first GroupCount, so an unused record with a
    // bad count is also reported.
    for (int g = 1; g <= MaxGroups; ++g) {
        if (GroupTable[g].shipCount > 4) {
            return "group " + std::to_string(g) + " counts " + std::to_string(GroupTable[g].shipCount) + " ships";
        }
    }
    return {};
}

}  // namespace

std::string CheckBoard(Hulls hulls) {
    if (std::string fault = CheckLists(); !fault.empty()) return fault;
    for (int x = 1; x <= MaxMapSide; ++x) {
        for (int y = 1; y <= MaxMapSide; ++y) {
            if (!OnMap(x, y)) {
                // The layers are square at MaxMapSide while the map may be smaller; the cells
                // beyond it must hold no object.
                if (IsObjectValue(MapObjectLayer[x][y])) {
                    return "map " + Cell(x, y) + " off the map holds object " + std::to_string(MapObjectLayer[x][y]);
                }
                continue;
            }
            if (std::string fault = CheckCell(x, y, hulls); !fault.empty()) return fault;
        }
    }
    // Sterns are skipped because CheckObject tests them together with their bows.
    for (int n = FirstObject; n <= LastObject; ++n) {
        if (!IsBowNumber(static_cast<std::uint16_t>(n))) continue;
        if (std::string fault = CheckObject(static_cast<std::uint16_t>(n), hulls); !fault.empty()) return fault;
    }
    // Only meaningful once the pieces are laid; while they are pending, the diagonal ships would
    // have none to match.
    return hulls == Hulls::Laid ? CheckPiecesHaveShips() : std::string();
}
