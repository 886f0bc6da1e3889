/*
 * Plays the enemy phase unit by unit and steers ships through their AI states. ComputerTurn moves
 * port artillery, then units on hold, then the rest; the attacks run before each of the rest, so a
 * unit may be used up before its own move. A ship that has reached its zone gets a sector through
 * its group and patrols its rail until enough legs call for a new sector. X3 and Y3 keep the goal
 * between turns, and GoalToTarget copies it to X2 and Y2 for the move. A move can end the mission,
 * so the loops keep asking PlayGoesOn.
 */
#include "engine/opponent/computer_turn.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/movement/move_object.h"
#include "engine/opponent/attacks.h"
#include "engine/opponent/groups.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/random.h"
#include "state/unit_types.h"

namespace {

// Draws of a neighbouring zone before the group stays; draws of a patrol point before the
// aircraft patrols over its own cell (with any point at sea, one draw in 24 at least finds it).
constexpr int kZoneDraws = 99;
constexpr int kPatrolDraws = 1000;

bool ValidZone(int z) { return z >= 1 && z <= MaxZones; }
bool ValidGroup(int g) { return g >= 1 && g <= MaxGroups; }

ObjectRecord& ComputerUnit(int i) { return ObjectTable[ComputerObjectBase + i]; }

// The sector of a unit in its group's zone, or nullptr when zone or sector is out of range.
const ZoneSector* SectorOf(const ObjectRecord& u) {
    if (!ValidGroup(u.group)) return nullptr;
    const int z = GroupTable[u.group].zone;
    if (!ValidZone(z)) return nullptr;
    const ZoneRecord& zone = ZoneTable[z];
    if (u.sector < 1 || u.sector > zone.sectorCount || u.sector > MaxZoneSectors) return nullptr;
    return &zone.sectors[u.sector];
}

const ZoneRail* RailOf(const ObjectRecord& u) {
    const ZoneSector* sector = SectorOf(u);
    if (sector == nullptr || u.rail < 1 || u.rail > 3) return nullptr;
    return &sector->rails[u.rail];
}

// Counts by zone number alone, so a group that has lost its ships still takes up a place.
int GroupsInZone(int z) {
    int n = 0;
    for (int g = 1; g <= GroupCount && g <= MaxGroups; ++g)
        if (GroupTable[g].zone == z) ++n;
    return n;
}

bool ZoneHasRoomFor(int m, const GroupRecord& group) {
    if (!ValidZone(m)) return false;  // an empty link slot
    const ZoneRecord& zone = ZoneTable[m];
    // A sector must stay free after the arrival. With 3 sectors and 1 group there, 3 <= 2 fails
    // and the search goes on; with 2 groups, 3 <= 3 refuses the zone.
    if (zone.size == PortZoneSize || zone.sectorCount <= GroupsInZone(m) + 1) return false;
    for (int k = 1; k <= zone.sectorCount && k <= MaxZoneSectors; ++k)
        if (zone.sectors[k].group == 0 && zone.sectors[k].capacity >= group.shipCount) return true;
    return false;
}

void SetGoal(ObjectRecord& u, int x, int y) {
    u.X3 = static_cast<std::uint8_t>(x);
    u.Y3 = static_cast<std::uint8_t>(y);
}

void GoalToTarget(ObjectRecord& u) {
    u.X2 = u.X3;
    u.Y2 = u.Y3;
}

bool SeaOnMap(int x, int y) { return OnMap(x, y) && DecodeCell(x, y).land == 0; }

// The AI states of a group's ships, by slot.
using SlotStates = std::array<std::uint8_t, 5>;

SlotStates StatesOf(const GroupRecord& group) {
    // Index 0 and empty slots stay 0. The copy has to be taken before AssignSector, which can
    // overwrite the states with AiHold.
    SlotStates states{};
    for (int s = 1; s <= 4; ++s)
        if (group.ships[s] != 0) states[s] = ObjectTable[group.ships[s]].aiState;
    return states;
}

// The new-sector step when no sector fitted: those with a sector and rail go on patrolling
// their old rails; the others (a group still on its deployment edge) go on as they were
// before the search put them on hold.
void PatrolOldRails(const GroupRecord& group, const SlotStates& before) {
    for (int s = 1; s <= 4; ++s) {
        if (group.ships[s] == 0) continue;
        ObjectRecord& ship = ObjectTable[group.ships[s]];
        ship.aiState = RailOf(ship) != nullptr ? AiPatrolRail : before[s];
        ship.legCount = 0;
    }
}

void MoveUnit(int i) { MoveObject(static_cast<std::uint16_t>(ComputerObjectBase + i)); }

// The unit's own move by its state.
void MoveByState(int i) {
    ObjectRecord& u = ComputerUnit(i);
    const auto number = static_cast<std::uint16_t>(ComputerObjectBase + i);
    // A unit on hold falls to the default and stays put; its move belongs to the second loop of
    // ComputerTurn.
    switch (u.aiState) {
        case AiToRail:
            GoalToTarget(u);
            MoveUnit(i);
            // Checked after the move, so a ship that arrives now starts its patrol on the next
            // turn.
            CheckRailReached(number);
            break;
        case AiPatrolRail:
            // Comes before GoalToTarget, so that a ship at the end of its rail turns round in this
            // same move.
            PatrolRail(number);
            GoalToTarget(u);
            MoveUnit(i);
            break;
        case AiToZoneCentre:
            GoalToTarget(u);
            MoveUnit(i);
            CheckZoneCentreReached(number);
            break;
        case AiInZone:
            if (ValidGroup(u.group)) {
                AssignSector(u.group);
                // AssignSector may have put the ship on hold; it then keeps its old target in X2
                // and Y2.
                if (u.aiState != AiHold) {
                    SendGroupToSector(u.group);
                    GoalToTarget(u);
                }
            }
            MoveUnit(i);
            break;
        case AiToPort: {
            // This is the zone SendGroupToZoneCentre noted in the ship. The port's cell is looked
            // up again on every turn.
            const int z = u.zone;
            const int p = ValidZone(z) ? ZoneTable[z].port : 0;
            if (p >= 1 && p <= PortCount()) SetGoal(u, PortList[p].x, PortList[p].y);
            else SetGoal(u, u.X, u.Y);  // no port to head for: it stands and scans
            GoalToTarget(u);
            MoveUnit(i);
            break;
        }
        default:
            break;
    }
}

}  // namespace

void ComputerTurn() {
    // Remembered before the delay, so that PlayGoesOn can tell when the mission has been finished
    // or left during the phase.
    const std::uint32_t serial = MissionSerial;
    hooks::Delay(300);
    ComputerMoving = 1;
    hooks::InsertReportLine(0, "--------------------------End of " + std::to_string(GameTime) + ". turn");
    // Emptied before the first move, so the attacks below answer only what is entered during this
    // phase.
    HuntList.Clear();
    for (int i = 1; i <= ComputerSlotCount; ++i) ComputerUnit(i).acted = 0;
    AttackCellList cells;
    CollectMovingShips(cells);
    auto goesOn = [serial] { return PlayGoesOn(serial); };

    for (int i = 1; i <= ComputerSlotCount && goesOn(); ++i) {
        const ObjectRecord& u = ComputerUnit(i);
        if (u.alive && !u.acted && IsPortArtilleryType(u.type)) MoveUnit(i);
    }
    for (int i = 1; i <= ComputerSlotCount && goesOn(); ++i) {
        const ObjectRecord& u = ComputerUnit(i);
        if (u.alive && !u.acted && u.aiState == AiHold) MoveUnit(i);
    }
    for (int i = 1; i <= ComputerSlotCount && goesOn(); ++i) {
        ObjectRecord& u = ComputerUnit(i);
        // Port artillery and held units that moved in the loops above are passed over here by
        // their acted flag.
        if (!u.alive || u.acted) continue;
        // A unit destroyed in an attack leaves a zero in its slot and lowers the count, so
        // every slot is read, not only the first `count`.
        for (int k = 1; k <= MaxHunted && goesOn(); ++k)
            if (HuntList.slots[k] != 0) AttackObject(HuntList.slots[k]);
        for (int e = 1; e <= cells.count && e <= 10 && goesOn(); ++e)
            if (cells.entries[e].x != 0) AttackCell(cells.entries[e].x, cells.entries[e].y, cells.entries[e].code);
        if (!goesOn()) break;
        // The attacks may have sent this very unit or cost its life, so both flags are read again
        // before its own move.
        if (u.acted || !u.alive) continue;
        const auto number = static_cast<std::uint16_t>(ComputerObjectBase + i);
        if (IsAircraftType(u.type)) {
            PickAirPatrolPoint(number);
            MoveUnit(i);
            continue;
        }
        if (ValidGroup(u.group)) {
            if (u.aiState < AiToZoneCentre && ShouldChangeZone(number)) {
                MoveGroupToNeighbourZone(number);
                // Runs even when the group found no new zone: its living ships then head for the
                // centre of the zone they have. Their leg count drops to 0, which also keeps them
                // out of the sector step below.
                SendGroupToZoneCentre(u.group);
            }
            // One ship with 5 legs is enough to move its whole group to another sector.
            if (u.legCount > 4 && u.aiState != AiInZone && u.aiState != AiToPort && u.aiState != AiHold) {
                const SlotStates before = StatesOf(GroupTable[u.group]);
                AssignSector(u.group);
                // Since u is a reference, this reads the state that AssignSector has just left.
                if (u.aiState == AiHold) PatrolOldRails(GroupTable[u.group], before);
                else SendGroupToSector(u.group);
            }
        }
        MoveByState(i);
    }
    if (!goesOn()) {
        // The flag has to be cleared on this way out too; the planner, the refill and the turn
        // counts are skipped.
        ComputerMoving = 0;
        return;
    }
    // Two calls can send two groups in one turn. The second sees the first group in its new zone,
    // so with a living ship there that port counts as guarded.
    PlanPortAttack();
    PlanPortAttack();
    for (int i = 1; i <= ComputerSlotCount; ++i) {
        ObjectRecord& u = ComputerUnit(i);
        if (u.X != 0) u.shots = UnitType(u.type).shots;
    }
    for (int g = 1; g <= GroupCount && g <= MaxGroups; ++g) {
        ++GroupTable[g].turns;
        // Counted after the moves and the planner: a group given a zone in this phase enters the
        // next with 1 and, if nothing resets it, passes the limit of 12 in ShouldChangeZone with
        // 13, thirteen phases later.
        ++GroupTable[g].turnsInZone;
    }
    ComputerMoving = 0;
}

void CheckRailReached(std::uint16_t object) {
    ObjectRecord& u = ObjectTable[object];
    const ZoneSector* sector = SectorOf(u);
    if (sector == nullptr) return;
    const int dx = std::abs(u.X - u.X3), dy = std::abs(u.Y - u.Y3);
    bool reached = false;
    // Only the row counts for 'H': with goal (30, 12), a ship at (18, 11) has reached its rail,
    // however far along it. 'V' does the same with columns, and 'K' needs both within 2.
    if (sector->letter == 'H') reached = dy <= 1;
    if (sector->letter == 'V') reached = dx <= 1;
    if (sector->letter == 'K') reached = dx <= 2 && dy <= 2;
    if (reached) u.aiState = AiPatrolRail;
}

void PatrolRail(std::uint16_t object) {
    ObjectRecord& u = ObjectTable[object];
    const ZoneSector* sector = SectorOf(u);
    const ZoneRail* rail = RailOf(u);
    if (sector == nullptr || rail == nullptr) return;
    const int m = ZoneTable[GroupTable[u.group].zone].port != 0 ? 1 : 2;
    const int X = u.X, Y = u.Y;
    const int a = rail->x0, b = rail->y0, c = rail->x1, d = rail->y1;
    auto near = [](int v, int centre) { return ClampToZero(centre - 3) <= v && v <= centre + 3; };
    bool first = false, second = false;
    switch (sector->letter) {
        case 'H':
            // For a rail from column 10 to 30 and m = 2, a ship at column 12 or less turns towards
            // the far end, and at 28 or more it turns back. In between, the goal stays as it is.
            first = X <= a + m && near(Y, b);
            second = X >= c - m && near(Y, d);
            break;
        case 'V':
            first = Y <= b + m && near(X, a);
            second = Y >= d - m && near(X, c);
            break;
        case 'K':
            first = near(X, a) && near(Y, b);
            second = near(X, c) && near(Y, d);
            break;
        default:
            break;
    }
    if (first) {
        SetGoal(u, c, d);
        ++u.legCount;
    }
    // On a very short rail both ends can match; the second goal then wins and the turn counts as
    // two legs.
    if (second) {
        SetGoal(u, a, b);
        ++u.legCount;
    }
}

bool ShouldChangeZone(std::uint16_t object) {
    const ObjectRecord& u = ObjectTable[object];
    if (!ValidGroup(u.group)) return false;
    int portless = 0;
    for (int z = 5; z <= ZoneCount + 4 && z <= MaxZones; ++z)
        if (ZoneTable[z].port == 0) ++portless;
    const GroupRecord& group = GroupTable[u.group];
    const int z = group.zone;
    if (!ValidZone(z) || ZoneTable[z].port != 0) return false;
    // Groups in zones 1 to 4 wish to leave at once. Others need more than 12 turns in their zone
    // and at least two portless zones from 5 up.
    bool wish = z <= 4 || (group.turnsInZone > 12 && portless > 1);
    if (!wish && portless > 1 && GameTime == 1 && z >= 5) {
        Randomize();
        wish = RandomReal() > 0.5L;
    }
    // A wish without room in a linked zone comes to nothing, and the group's turn count is left
    // alone.
    return wish && FindNeighbourZoneWithRoom(object);
}

void MoveGroupToNeighbourZone(std::uint16_t object) {
    const ObjectRecord& u = ObjectTable[object];
    if (!ValidGroup(u.group)) return;
    GroupRecord& group = GroupTable[u.group];
    const int z = group.zone;
    if (!ValidZone(z)) return;  // zone 0: no move
    const ZoneRecord& zone = ZoneTable[z];
    int k = 0;
    for (int l = 1; l <= 5; ++l) {
        const int m = zone.links[l];
        if (m != 0 && ValidZone(m) && ZoneTable[m].size != PortZoneSize) ++k;
    }
    if (k == 0) {
        if (GFINALE == 0) hooks::ShowMessage("NEMA VEZU ZA DRUGU ZONU,OSTAJE U STROJ");
        return;
    }
    // Changes only the group's record; the ships follow when the caller runs
    // SendGroupToZoneCentre.
    auto moveTo = [&](int m) {
        group.previousZone = static_cast<std::uint8_t>(z);
        group.zone = static_cast<std::uint8_t>(m);
        group.turnsInZone = 0;
    };
    ReseededSearch search(kZoneDraws);
    while (search.Next()) {
        const int m = zone.links[Random(static_cast<std::uint32_t>(k)) + 1];
        if (ZoneHasRoomFor(m, group)) {
            moveTo(m);
            return;
        }
    }
    if (GFINALE == 0) hooks::ShowMessage("OSTAJE U STROJ ZONI " + std::to_string(z));
    // Staying restarts the count, so a group in zone 5 or above waits more than 12 turns before
    // time alone makes it wish to leave again.
    group.previousZone = group.zone;
    group.turnsInZone = 0;
}

void SendGroupToZoneCentre(int g) {
    if (!ValidGroup(g)) return;
    const GroupRecord& group = GroupTable[g];
    const int z = group.zone;
    if (!ValidZone(z)) return;
    const ZoneRecord& zone = ZoneTable[z];
    // Halves are cut off: x0 = 20 and size 15 give column 27.
    const int cx = zone.x0 + zone.size / 2, cy = zone.y0 + zone.size / 2;
    for (int s = 1; s <= 4; ++s) {
        if (group.ships[s] == 0) continue;
        ObjectRecord& ship = ObjectTable[group.ships[s]];
        if (!ship.alive) continue;
        ship.aiState = AiToZoneCentre;
        ship.legCount = 0;
        ship.zone = static_cast<std::uint8_t>(z);
        SetGoal(ship, cx, cy);
    }
}

void CheckZoneCentreReached(std::uint16_t object) {
    ObjectRecord& u = ObjectTable[object];
    int open = 0;
    for (int z = 5; z <= ZoneCount + 4 && z <= MaxZones; ++z)
        if (ZoneTable[z].size != PortZoneSize) ++open;
    // With a single zone that is not a port zone, a ship need not reach the centre and is ready
    // for a sector at once.
    if (open == 1) {
        if (u.aiState != AiHold) u.aiState = AiInZone;
        return;
    }
    if (std::abs(u.X - u.X3) > 3 || std::abs(u.Y - u.Y3) > 3) return;
    u.aiState = AiInZone;
    const int p = ValidZone(u.zone) ? ZoneTable[u.zone].port : 0;
    if (p >= 1 && p <= PortCount() && PortList[p].owner == 1) u.aiState = AiToPort;
}

void PickAirPatrolPoint(std::uint16_t object) {
    ObjectRecord& u = ObjectTable[object];
    const int mp = u.moveRange;
    auto offset = [mp](int q, int kind, int sx, int sy) {
        // With move range 7, q = 2 and sx = -1 the step is -7 / 2 = -3. On a diagonal both axes
        // get a step of this size.
        const int step = sx * mp / q;  // truncates toward zero
        if (kind == 1) return CellStep{step, 0};
        if (kind == 2) return CellStep{0, step};
        return CellStep{step, sy * mp / q};
    };
    ReseededSearch search(kPatrolDraws);
    while (search.Next()) {
        // The draws combine 2 lengths, 3 directions and 2 signs for each axis, 24 equally likely
        // outcomes; on a row or column one sign has no effect.
        const int q = static_cast<int>(Random(2)) + 1;
        const int kind = static_cast<int>(Random(3)) + 1;
        const int sx = Random(2) == 0 ? 1 : -1;
        const int sy = Random(2) == 0 ? 1 : -1;
        const CellStep d = offset(q, kind, sx, sy);
        if (SeaOnMap(u.X + d.dx, u.Y + d.dy)) {
            SetGoal(u, u.X + d.dx, u.Y + d.dy);
            return;
        }
    }
    // No candidate point is at sea: it patrols over its own cell.
    SetGoal(u, u.X, u.Y);
}
