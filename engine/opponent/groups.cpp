/*
 * Builds the computer's groups from the group numbers in the unit records and gives them places on
 * the map. AssignSector claims a sector in the group's zone and calls AssignRails;
 * SendGroupToSector must follow, as it turns sector and rail into a goal for each ship. Failure to
 * find a sector is not returned but shown by AiHold on the ships, which callers test. Ship slots
 * run from 1 to 4 with 0 for empty, and a sector whose group is 0 is free.
 */
#include "engine/opponent/groups.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/random.h"

namespace {

constexpr int kSectorDrawLimit = 10000;

bool ValidZone(int z) { return z >= 1 && z <= 26; }

void HoldGroup(GroupRecord& group) {
    for (int i = 1; i <= 4; ++i)
        if (group.ships[i] != 0) ObjectTable[group.ships[i]].aiState = AiHold;
}

bool SectorFits(const ZoneSector& sector, const GroupRecord& group) {
    return sector.group == 0 && sector.capacity >= group.shipCount;
}

}  // namespace

// AssignRails adds these up: type 49 still weighs 1, type 50 weighs 2, and types outside 1 to 79
// add nothing.
int ShipWeight(std::uint8_t type) {
    if (type >= 1 && type <= 49) return 1;
    if (type >= 50 && type <= 79) return 2;
    return 0;
}

void FormComputerGroups() {
    // Counts and slots are emptied first, so the groups can be formed again without listing a ship
    // twice.
    for (int g = 1; g <= 20; ++g) {
        GroupTable[g].shipCount = 0;
        for (int i = 1; i <= 4; ++i) GroupTable[g].ships[i] = 0;
    }
    for (int i = 1; i <= ComputerSlotCount; ++i) {
        const auto number = static_cast<std::uint16_t>(ComputerObjectBase + i);
        const ObjectRecord& unit = ObjectTable[number];
        if (unit.type >= 100 && unit.type <= 109) continue;
        if (unit.group < 1 || unit.group > 20) continue;
        GroupRecord& group = GroupTable[unit.group];
        int slot = 1;
        while (slot <= 4 && group.ships[slot] != 0) ++slot;
        // A fifth ship keeps its group number in its own record but is neither listed nor counted,
        // so orders given through the slots do not reach it.
        if (slot > 4) continue;  // a group holds four ships
        group.ships[slot] = number;
        ++group.shipCount;
        // The group starts in the zone from 1 to 4 that belongs to ComputerNation; if several do,
        // the highest number wins.
        for (int n = 1; n <= 4; ++n) {
            if (ZoneTable[n].nation == ComputerNation) {
                group.zone = static_cast<std::uint8_t>(n);
                group.previousZone = static_cast<std::uint8_t>(n);
            }
        }
    }
}

void AssignSector(std::uint8_t g) {
    GroupRecord& group = GroupTable[g];
    int z = group.zone;
    if (z == 0) {
        if (GFINALE == 0)
            hooks::ShowMessage(
                "MZ40 GRuSEKT;DODELA SKTORA GRUPI KORISTI STARU ZONU;ISKORISTICU BROJ ZONJE IZ "
                "SAMOG OBJ");
        if (group.ships[1] != 0) z = ObjectTable[group.ships[1]].zone;
    }
    if (!ValidZone(z)) {
        HoldGroup(group);
        return;
    }
    ZoneRecord& zone = ZoneTable[z];
    const int count = std::min<int>(zone.sectorCount, MaxZoneSectors);
    int fitting = 0;
    // Done before anything is changed, so a failure leaves the sector claims as they were. A hit
    // also proves that count is at least 1 for the draw below and supplies the sector to use if
    // the draws miss.
    for (int k = 1; k <= count; ++k)
        if (SectorFits(zone.sectors[k], group)) {
            fitting = k;
            break;
        }
    if (fitting == 0) {
        HoldGroup(group);
        return;
    }
    if (group.sector >= 1 && group.sector <= MaxZoneSectors) zone.sectors[group.sector].group = 0;
    Randomize();
    int r = 0;
    for (int attempt = 0; attempt < kSectorDrawLimit; ++attempt) {
        // Random yields 0 to count - 1, so with 6 sectors k runs from 1 to 6; unsuitable ones are
        // simply drawn again.
        const int k = static_cast<int>(Random(count)) + 1;
        if (SectorFits(zone.sectors[k], group)) {
            r = k;
            break;
        }
    }
    if (r == 0) r = fitting;
    group.sector = static_cast<std::uint8_t>(r);
    // The claim is what makes SectorFits refuse this sector to other groups.
    zone.sectors[r].group = g;
    AssignRails(g);
}

void AssignRails(std::uint8_t g) {
    GroupRecord& group = GroupTable[g];
    int n = 0;
    int w = 0;
    for (int i = 1; i <= 4; ++i) {
        if (group.ships[i] == 0) continue;
        ++n;
        // The total must be complete before the first rail is given, because the rules below
        // depend on the weight of the whole group.
        w += ShipWeight(ObjectTable[group.ships[i]].type);
    }
    for (int i = 1; i <= n; ++i) {
        if (group.ships[i] == 0) continue;
        ObjectRecord& ship = ObjectTable[group.ships[i]];
        if (i == 1) {
            ship.rail = 1;
        } else if (i == 2 && n == 2) {
            // Types 55 and 45 weigh 3 together and take rails 1 and 3; two ships of type 45 weigh
            // 2 and take rails 1 and 2.
            ship.rail = w >= 3 ? 3 : 2;
        } else if (i == 2 && n == 3 && w >= 3) {
            ship.rail = 2;
        } else if (i == 3 && n == 3 && w >= 3) {
            ship.rail = 3;
        }
        // No rule for this ship: it keeps its rail if that is one.
        if (ship.rail < 1 || ship.rail > 3) ship.rail = static_cast<std::uint8_t>((i - 1) % 3 + 1);
    }
}

void SendGroupToSector(std::uint8_t g) {
    const GroupRecord& group = GroupTable[g];
    // Without a zone of its own the group took its sector in its first unit's zone.
    int z = group.zone;
    if (z == 0 && group.ships[1] != 0) z = ObjectTable[group.ships[1]].zone;
    const int s = group.sector;
    // No sector of the zone to go to: nobody is sent; a ship without a rail stays as it is.
    if (!ValidZone(z) || s < 1 || s > ZoneTable[z].sectorCount || s > MaxZoneSectors) return;
    for (int i = 1; i <= 4; ++i) {
        if (group.ships[i] == 0) continue;
        ObjectRecord& ship = ObjectTable[group.ships[i]];
        if (ship.rail < 1 || ship.rail > 3) continue;
        // A ship on hold receives sector and goal but is not released by this call.
        if (ship.aiState != AiHold) ship.aiState = AiToRail;
        ship.sector = static_cast<std::uint8_t>(s);
        ship.legCount = 0;
        const ZoneRail& rail = ZoneTable[z].sectors[s].rails[ship.rail];
        // Squared distances to both ends; the farther one becomes the goal. From (10, 10) with
        // ends at (12, 10) and (30, 10) they are 4 and 400, so the ship heads for column 30 and
        // runs along the rail. Equal distances choose the first end.
        const long d0 = static_cast<long>(rail.x0 - ship.X) * (rail.x0 - ship.X) +
                        static_cast<long>(rail.y0 - ship.Y) * (rail.y0 - ship.Y);
        const long d1 = static_cast<long>(rail.x1 - ship.X) * (rail.x1 - ship.X) +
                        static_cast<long>(rail.y1 - ship.Y) * (rail.y1 - ship.Y);
        if (d1 > d0) {
            ship.X3 = static_cast<std::uint8_t>(rail.x1);
            ship.Y3 = static_cast<std::uint8_t>(rail.y1);
        } else {
            ship.X3 = static_cast<std::uint8_t>(rail.x0);
            ship.Y3 = static_cast<std::uint8_t>(rail.y0);
        }
    }
}

bool FindNeighbourZoneWithRoom(std::uint16_t object) {
    const int g = ObjectTable[object].group;
    if (g < 1 || g > 20) return false;
    const GroupRecord& group = GroupTable[g];
    if (!ValidZone(group.zone)) return false;
    const ZoneRecord& zone = ZoneTable[group.zone];
    for (int l = 1; l <= 5; ++l) {
        const int m = zone.links[l];
        if (!ValidZone(m)) continue;
        int groupsThere = 0;
        for (int k = 1; k <= GroupCount; ++k)
            if (GroupTable[k].zone == m) ++groupsThere;
        const ZoneRecord& link = ZoneTable[m];
        // The group itself is the + 1: a zone with 3 sectors and 2 groups is refused, with 1 group
        // it is looked at further.
        if (link.sectorCount <= groupsThere + 1) continue;
        const int count = std::min<int>(link.sectorCount, MaxZoneSectors);
        // One free sector with capacity for the whole group is enough; nothing is claimed here,
        // AssignSector does that after arrival.
        for (int k = 1; k <= count; ++k)
            if (SectorFits(link.sectors[k], group)) return true;
    }
    return false;
}
