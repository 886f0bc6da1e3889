/*
 * Works out what a unit detects and may hit from the 7 by 7 mask of its range class.
 * ScanRadarRange walks the mask: a computer observer collects quarry, a player's scan with mark 1
 * collects targets and sets radar marks, and another mark value clears them. AddContact filters
 * what is found through DetectionAllows, and a list that is not empty goes to ProcessContacts
 * after the whole walk. CanFireAt applies the same rule and mask to a single pair, without a scan.
 */
#include "engine/combat/sight.h"

#include "engine/combat/contacts.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/range_masks.h"
#include "state/unit_types.h"

namespace {

// The player's side of the table, the fixed objects 60091 to 60099 included: what the
// computer's units look for.
bool IsComputerQuarry(long long n) { return n > PlayerObjectBase && n < ComputerObjectBase; }

// The radar mark a scan leaves on a cell that carries mark `m`.
int NewMark(int m, bool land, int observerType) {
    // Mark 4 combines 2 and 3 and comes out in either order: on land, 2 followed by an air strike
    // type gives 4, and so does 3 followed by a sonar type. Other observers only turn 0 into 1 and
    // never lower a mark.
    if (land && AirStrikeTypes.Contains(observerType)) return (m == 2 || m == 4) ? 4 : 3;
    if (SonarTypes.Contains(observerType)) return m >= 3 ? 4 : 2;
    return m == 0 ? 1 : m;
}

// The terrain value under a map value at (column, row).
std::uint16_t TerrainUnder(int column, int row, std::uint16_t value) {
    return InObjectTable(value) ? TerrainWord(column, row) : value;
}

}  // namespace

bool IsPlayerTarget(std::uint16_t v) {
    return (v > ComputerObjectBase && v <= LastObject) || (v >= PlayerObjectBase + 91 && v <= PlayerObjectBase + 99);
}

// The target's class picks the rule. A target in none of the three classes can be detected by
// every observer.
bool DetectionAllows(int observerType, int targetType) {
    if (IsSubmarineType(targetType)) return SonarTypes.Contains(observerType);
    if (IsAircraftType(targetType)) {
        return AirStrikeTypes.Contains(observerType) || observerType == 72 || observerType == 82;
    }
    if (IsPortArtilleryType(targetType)) return !IsSubmarineType(observerType);
    return true;
}

void ScanRadarRange(std::uint16_t observer, int mark) {
    GameMode = 1;
    NewContactFlag = 0;
    const ObjectRecord& o = ObjectTable[observer];
    if (o.alive == 0) return;
    ContactList.Clear();

    const bool computer = IsComputerNumber(observer);
    int cx = o.X;
    int cy = o.Y;
    // The computer's aircraft look around X3, Y3 instead of X, Y. ComputerFire shoots at the
    // listed contacts without asking CanFireAt, which measures from X, Y.
    if (computer && IsAircraftType(o.type)) {
        cx = o.X3;
        cy = o.Y3;
    }
    const RangeMask& mask = RangeMasks[o.rangeClass];
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = cx + dx;
            const int y = cy + dy;
            if (mask[dx][dy] == 0 || !OnMap(x, y)) continue;
            const std::uint16_t v = MapObjectLayer[x][y];
            if (computer) {
                if (IsComputerQuarry(v)) AddContact(observer, v);
            } else if (mark == 1) {
                if (IsPlayerTarget(v)) AddContact(observer, v);
                MarkRadarCell(x, y, v, observer);
                hooks::CopyCellToView(x, y);
            } else {
                ClearRadarCell(x, y, v, observer);
                hooks::CopyCellToView(x, y);
            }
        }
    }

    if (mark == 1) {
        // The circle has to be drawn before contacts are processed: FireShot toggles it off and on
        // around each explosion frame, and would leave it inverted if it were not shown yet.
        hooks::DrawRangeCircle(observer);
        if (IsPlayerObject(observer)) RangeCircleShown = 1;
    }
    if (ContactList.Count() >= 1) ProcessContacts(observer);
}

void AddContact(std::uint16_t observer, std::uint16_t object) {
    if (!DetectionAllows(ObjectTable[observer].type, ObjectTable[object].type)) return;
    // Converted before the duplicate test, so a ship with both cells in range is listed once.
    object = BowOf(object);  // a stern is listed as its ship
    // The player's slots from 60091 on are fired at by both sides, but never by themselves.
    if (object == observer || ContactList.Contains(object)) return;
    ContactList.Add(object);  // a full list takes no more
}

void MarkRadarCell(int column, int row, std::uint16_t value, std::uint16_t observer) {
    const CellInfoRecord c = DecodeCellValue(TerrainUnder(column, row, value));
    const int m = NewMark(c.radarMark, c.land != 0, ObjectTable[observer].type);
    // Puts the value together again with the new mark as its tens digit: 1202 with mark 1 becomes
    // 1212. Piece and corner count must survive, as the map drawing and CheckBoard rely on them.
    SetTerrainValue(column, row, static_cast<std::uint16_t>(c.piece * 100 + m * 10 + c.cornerCount));
}

void ClearRadarCell(int column, int row, std::uint16_t value, std::uint16_t /*observer*/) {
    const CellInfoRecord c = DecodeCellValue(TerrainUnder(column, row, value));
    SetTerrainValue(column, row, static_cast<std::uint16_t>(c.piece * 100 + c.cornerCount));
}

bool CanFireAt(std::uint16_t attacker, std::uint16_t target) {
    if (!InObjectTable(attacker) || !InObjectTable(target) || target == attacker) return false;
    const ObjectRecord& a = ObjectTable[attacker];
    const ObjectRecord& t = ObjectTable[target];
    if (!DetectionAllows(a.type, t.type)) return false;
    const int dx = t.X - a.X;
    const int dy = t.Y - a.Y;
    // Keeps the offsets inside the mask's range of -3 to 3 before they are used as indexes.
    if (dx < -3 || dx > 3 || dy < -3 || dy > 3) return false;
    return RangeMasks[a.rangeClass][dx][dy] != 0 && OnMap(t.X, t.Y);
}
