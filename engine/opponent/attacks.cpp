/*
 * Chooses computer units for an attack and sends them to a free cell near the target, and at
 * intervals redirects a whole group towards a port. AttackObject and AttackCell share one pattern:
 * scan the slots in order, test the reach, look for a firing cell, move the unit, then scan again
 * from slot 1. Repeated scans advance because a moved unit counts as acted, a flag ComputerTurn
 * clears before its first move. PlanPortAttack works on groups instead: it changes the group's
 * zone and leaves the ships' goals to SendGroupToZoneCentre.
 */
#include "engine/opponent/attacks.h"

#include <cmath>

#include "engine/movement/move_object.h"
#include "engine/opponent/computer_turn.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/random.h"
#include "state/range_masks.h"
#include "state/rounding.h"
#include "state/scenario.h"
#include "state/unit_types.h"

namespace {

// The last NearOffsets entry of each ring: ring 1 is entries 2 to 5, ring 5 ends at 37.
constexpr int kRingEnd[6] = {1, 5, 9, 13, 21, 37};

// How many rings around a target a type searches for its firing position; 0 for the types
// that have none (transporters, auxiliaries, port guns and codes not in use).
int RingCount(int type) {
    // The result indexes kRingEnd: type 20 gives 1 ring and searches entries 2 to 5, type 65 gives
    // 4 rings and searches entries 2 to 21.
    if (type == 20 || type == 23 || type == 26 || type == 30) return 1;
    if ((type >= 10 && type <= 19) || (type >= 40 && type <= 49) || (type >= 80 && type <= 83)) return 2;
    if ((type >= 50 && type <= 59) || (type >= 86 && type <= 89)) return 3;
    if (type >= 60 && type <= 69) return 4;
    if (type >= 70 && type <= 79) return 5;
    return 0;
}

ObjectRecord& ComputerUnit(int i) { return ObjectTable[ComputerObjectBase + i]; }

bool InPass(int pass, int type) {
    if (pass == 1) return IsAircraftType(type);
    if (pass == 2) return type >= 10 && type <= 79;
    return !IsAircraftType(type) && !(type >= 10 && type <= 79);
}

// Sends the unit to its firing position and lets it act there.
void MoveToFire(std::uint16_t unit, Cell cell) {
    ObjectRecord& u = ObjectTable[unit];
    u.X2 = static_cast<std::uint8_t>(cell.x);
    u.Y2 = static_cast<std::uint8_t>(cell.y);
    // A ship keeps its goal in X3 and Y3, so GoalToTarget can take it back to its rail or zone on
    // a later turn; an aircraft's goal is replaced by the firing cell.
    if (IsAircraftType(u.type)) {
        u.X3 = u.X2;
        u.Y3 = u.Y2;
    }
    MoveObject(unit);
}

bool ValidZone(int z) { return z >= 1 && z <= MaxZones; }

}  // namespace

int WithinStrikeRange(std::uint16_t unit, int x, int y) {
    const ObjectRecord& u = ObjectTable[unit];
    const long long dx = u.X - x, dy = u.Y - y;
    // With move range 5 and range class 3 the reach is 8 and the limit below is 15 * 15 = 225. A
    // squared distance of 56 gives 224 and passes with result 7; 57 gives 228, as its root rounds
    // to 8, and the result is 0.
    const long long reach = u.moveRange + u.rangeClass;
    const long long d2 = dx * dx + dy * dy;
    // Round(sqrt(d2)) < reach exactly when 4 d2 < (2 reach - 1)^2 (no square root lies on a
    // half); most units are out of reach, and this spares them the root.
    if (reach <= 0 || d2 == 0 || 4 * d2 >= (2 * reach - 1) * (2 * reach - 1)) return 0;
    return static_cast<int>(RoundHalfEven(std::sqrt(static_cast<long double>(d2))));
}

Cell FindFirePosition(std::uint16_t unit, int x, int y) {
    const ObjectRecord& u = ObjectTable[unit];
    // For a type with no rings the loop ends at kRingEnd[0] = 1 and never starts, so (0, 0) comes
    // back and the attack scans, which test only x, pass the unit over.
    const int rings = RingCount(u.type);
    const long long range2 = static_cast<long long>(u.moveRange) * u.moveRange;
    const bool aircraft = IsAircraftType(u.type);
    for (int e = 2; e <= kRingEnd[rings]; ++e) {
        const int cx = x + NearOffsets[e].dx, cy = y + NearOffsets[e].dy;
        // OnMap has to come first: an offset can lead over the edge, and the layer is indexed
        // right after.
        if (!OnMap(cx, cy) || IsObjectValue(MapObjectLayer[cx][cy])) continue;
        if (!aircraft && DecodeCell(cx, cy).land != 0) continue;
        const long long dx = cx - u.X, dy = cy - u.Y;
        // The limit is inclusive: with move range 5, a cell 3 columns and 4 rows away gives 25 and
        // is accepted.
        if (dx * dx + dy * dy > range2) continue;
        return {cx, cy};
    }
    return {0, 0};
}

void AttackObject(std::uint16_t target) {
    if (target < FirstObject || target > LastObject) return;
    // A reference, not a copy, so the tests of t.X below notice when a move has taken the target
    // off the map.
    const ObjectRecord& t = ObjectTable[target];
    for (int pass = 1; pass <= 3; ++pass) {
        // Every move marks its unit as acted, so a scan can send each unit once at most.
        for (int sent = 0; sent <= ComputerSlotCount; ++sent) {
            if (t.X == 0) return;
            std::uint16_t attacker = 0;
            Cell cell;
            for (int i = 1; i <= ComputerSlotCount && attacker == 0; ++i) {
                const ObjectRecord& u = ComputerUnit(i);
                if (u.aiState == AiToPort || u.X == 0 || u.acted || !InPass(pass, u.type)) continue;
                const auto number = static_cast<std::uint16_t>(ComputerObjectBase + i);
                if (WithinStrikeRange(number, t.X, t.Y) == 0) continue;
                cell = FindFirePosition(number, t.X, t.Y);
                if (cell.x != 0) attacker = number;
            }
            if (attacker == 0) break;
            MoveToFire(attacker, cell);
        }
        if (t.X == 0) return;
    }
}

void CollectMovingShips(AttackCellList& list) {
    list = AttackCellList{};
    int count = 0;
    for (int i = 1; i <= ComputerSlotCount; ++i) {
        const ObjectRecord& u = ComputerUnit(i);
        if (!u.alive || u.X2 == 0 || IsAircraftType(u.type)) continue;
        // Ships after the tenth are dropped; the count goes back to 10 so that the index stays
        // inside the array.
        if (++count > 10) {
            count = 10;
            continue;
        }
        list.entries[count] = {u.X, u.Y, u.X2};
    }
    list.count = static_cast<std::uint8_t>(count);
}

void AttackCell(int x, int y, int code) {
    // A code divisible by ten, such as 30, admits any type; 34 leaves only the types in
    // SonarTypes.
    const bool sonarOnly = code % 10 != 0;
    for (int sent = 0; sent <= ComputerSlotCount; ++sent) {
        std::uint16_t attacker = 0;
        Cell cell;
        for (int i = 1; i <= ComputerSlotCount && attacker == 0; ++i) {
            const ObjectRecord& u = ComputerUnit(i);
            if (u.aiState == AiToPort || !u.alive || u.acted) continue;
            if (sonarOnly && !SonarTypes.Contains(u.type)) continue;
            const auto number = static_cast<std::uint16_t>(ComputerObjectBase + i);
            if (WithinStrikeRange(number, x, y) == 0) continue;
            cell = FindFirePosition(number, x, y);
            if (cell.x != 0) attacker = number;
        }
        if (attacker == 0) return;
        MoveToFire(attacker, cell);
    }
}

void PlanPortAttack() {
    struct Candidate {
        int port = 0;
        int zone = 0;
        // True by default, so that entries beyond the last candidate count as tried: the draws run
        // over all port numbers, while the candidates fill the array from 1 without gaps.
        bool tried = true;
    };
    Candidate candidates[MaxPorts + 1];
    const int n = MissionRecord.portAttackInterval;
    // The test of n protects the remainder, and turn 0 would otherwise divide evenly. Interval 4
    // plans on turns 4, 8 and 12.
    if (n == 0 || GameTime == 0 || GameTime % n != 0) return;
    if (GFINALE == 0) hooks::ShowMessage("MZ300:NAPAD NA LUKU");
    const int ports = PortCount();
    if (ports == 0) return;
    int c = 0;
    for (int p = 1; p <= ports; ++p) {
        const PortRecord& port = PortList[p];
        if (port.owner != 1 || port.kind != 1) continue;
        bool guarded = false;
        for (int g = 1; g <= GroupCount && !guarded; ++g) {
            const GroupRecord& group = GroupTable[g];
            // Guarded means that a computer group with a living ship already has the port's zone.
            if (port.zone == 0 || group.zone != port.zone || group.shipCount == 0) continue;
            for (int s = 1; s <= 4; ++s)
                if (group.ships[s] != 0 && ObjectTable[group.ships[s]].alive) guarded = true;
        }
        if (guarded) continue;
        ++c;
        candidates[c] = {p, port.zone, false};
    }
    if (c == 0) return;
    int sum = 0;
    // One reseed for all the draws: a reseed within one millisecond would repeat the draw before.
    Randomize();
    while (true) {
        // The sum runs on over the rounds and so limits the draws. With 5 ports and 2 candidates,
        // draws that miss both give sums of 3, 6, 9 and 12, and the search ends after three draws
        // because 12 has reached 2 * 5.
        for (int e = 1; e <= ports; ++e) sum += candidates[e].tried ? 1 : 0;
        if (sum >= 2 * ports) return;
        const int r = static_cast<int>(Random(static_cast<std::uint32_t>(ports))) + 1;
        if (candidates[r].tried) continue;
        candidates[r].tried = true;
        const int g = NearestGroupForZone(candidates[r].zone);
        if (g == 0) continue;
        GroupRecord& group = GroupTable[g];
        group.previousZone = group.zone;
        // Must be set before SendGroupToZoneCentre, which reads the zone to work out the ships'
        // goals.
        group.zone = static_cast<std::uint8_t>(candidates[r].zone);
        group.turnsInZone = 0;
        SendGroupToZoneCentre(g);
        return;
    }
}

int NearestGroupForZone(int zone) {
    if (!ValidZone(zone)) return 0;
    const ZoneRecord& target = ZoneTable[zone];
    int best = 0;
    // With the strict comparison below, a group exactly 24 cells away is left out, and at equal
    // distances the lower group number stays.
    int bestDistance = 24;
    int listed = 0;
    for (int g = 1; g <= GroupCount && g <= MaxGroups && listed < 10; ++g) {
        const GroupRecord& group = GroupTable[g];
        if (group.shipCount == 0 || !ValidZone(group.zone)) continue;
        const ZoneRecord& own = ZoneTable[group.zone];
        if (own.port != 0) continue;
        bool linked = false;
        for (int l = 1; l <= 5; ++l) linked = linked || own.links[l] == zone;
        if (!linked) continue;
        ++listed;
        int x = 0, y = 0;
        // The filled slot with the highest number stands for the position of the whole group.
        for (int s = 4; s >= 1; --s)
            if (group.ships[s] != 0) {
                x = ObjectTable[group.ships[s]].X;
                y = ObjectTable[group.ships[s]].Y;
                break;
            }
        const long double dx = x - target.x0, dy = y - target.y0;
        const int d = static_cast<int>(RoundHalfEven(std::sqrt(dx * dx + dy * dy)));
        if (d < bestDistance) {
            best = g;
            bestDistance = d;
        }
    }
    return best;
}
