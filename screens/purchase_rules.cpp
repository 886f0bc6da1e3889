/*
 * Keeps PlayerMoney, PurchaseCounts and PurchaseSlots in step while units are bought and handed
 * back, then turns the list into objects. Buy runs its checks before it changes any of the three,
 * Remove undoes the last purchase of a type, and CommitPurchases goes through the rows, using
 * Remove to refund a unit it cannot create. Created units stay in the list, so ClearPurchaseList
 * has to run before a new round of buying.
 */
#include "screens/purchase_rules.h"

#include "engine/opponent/ports.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"

CheckedArray<std::uint8_t, 0, PurchasableTypeCount> PurchaseCounts;
CheckedArray<CheckedArray<std::uint16_t, 0, 28>, 0, PurchasableTypeCount> PurchaseSlots;

namespace {

// The position sets the grid row, entry 0 being row 1, and with it the order of creation.
// RowToType and TypeToRow both read this table, so they stay each other's inverse only while no
// type appears twice.
constexpr std::uint8_t kRowTypes[PurchasableTypeCount] = {
    23, 26, 20, 30, 40, 43, 46, 48,      // escorts
    10, 13, 16, 18,                      // submarines
    51, 50, 52, 54, 53, 56, 58,          // cruisers
    90, 93, 96,                          // auxiliaries
    60, 63, 66, 68,                      // battleships
    80, 81, 82, 83, 84, 86, 87, 88,      // aircraft
    71, 70, 72, 74, 73, 76, 78,          // carriers
};

void ShowKind(std::uint8_t kind) {
    MessageCode = kind;
    hooks::ShowMessageWindow();
}

bool PlayerOwnsAPort() {
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].owner == 1) return true;
    return false;
}

// The message kind that refuses a purchase of the type under the mission's restriction; 0 none.
std::uint8_t RestrictionRefusal(int type) {
    // Restriction 1 refuses every type; 4 covers carriers and aircraft together, type codes 70 to
    // 89.
    switch (MissionRecord.purchaseRestriction) {
        case 1: return 251;
        case 2: return IsSubmarineType(type) ? 252 : 0;
        case 3: return IsAircraftType(type) ? 253 : 0;
        case 4: return type >= 70 && type <= 89 ? 254 : 0;
        default: return 0;
    }
}

// Looks no further than PlayerSlotCount, so that must reach the highest living slot;
// CommitPurchases sets it that way.
int LivingUnitsOfType(int type) {
    int n = 0;
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& o = ObjectTable[PlayerObjectBase + i];
        if (o.alive && o.type == type) ++n;
    }
    return n;
}

// The order of the checks decides which message appears: lack of points is reported before a
// mission restriction. A price equal to PlayerMoney passes.
void Buy(std::uint8_t type) {
    const UnitTypeRecord& t = UnitType(type);
    if (PlayerMoney - t.price < 0) return ShowKind(57);
    const std::uint8_t row = TypeToRow(type);
    if (row == 0) return;
    if (const std::uint8_t kind = RestrictionRefusal(type)) return ShowKind(kind);
    if (IsAircraftType(type)) {
        if (!PlayerOwnsAPort()) return ShowKind(255);
        if (!HasAirfieldRoom()) return ShowKind(250);
    }
    const int limit = IsTwoCellType(type) ? TwoCellTypeLimit : OneCellTypeLimit;
    const int c = PurchaseCounts[row];
    // Pending units count too: with 11 two-cell units alive and 3 pending, the limit of 14 is
    // reached and the next one is refused.
    if (LivingUnitsOfType(type) + c >= limit) return hooks::ShowMessage(TypeLimitText);
    PlayerMoney -= t.price;
    auto& icons = PurchaseSlots[row];
    if (IsTwoCellType(type)) {
        // The new unit takes the next pair: c = 0 fills entries 1 and 2, c = 13 fills 27 and 28,
        // the end of the array. An iconRow of 5 gives stern 48 and bow 40.
        icons[2 * c + 1] = static_cast<std::uint16_t>((t.iconRow + 1) * 8);
        icons[2 * c + 2] = static_cast<std::uint16_t>(t.iconRow * 8);
    } else {
        icons[c + 1] = static_cast<std::uint16_t>(t.iconRow * 8);
    }
    PurchaseCounts[row] = static_cast<std::uint8_t>(c + 1);
}

void Remove(std::uint8_t type) {
    const std::uint8_t row = TypeToRow(type);
    if (row == 0) return;
    const int c = PurchaseCounts[row];
    if (c == 0) return;
    PlayerMoney += UnitType(type).price;
    auto& icons = PurchaseSlots[row];
    if (IsTwoCellType(type)) {
        // Clears the last unit's pair; with c = 3 that is entries 5 and 6.
        icons[2 * c - 1] = EmptyIconEntry;
        icons[2 * c] = EmptyIconEntry;
    } else {
        icons[c] = EmptyIconEntry;
    }
    PurchaseCounts[row] = static_cast<std::uint8_t>(c - 1);
}

std::string UnitsAndPoints(int units, int points) {
    return std::to_string(units) + (units == 1 ? " UNIT" : " UNITS") + " NOT CREATED, " +
           std::to_string(points) + " PRODUCTION POINTS REFUNDED.";
}

int FreeSlot() {
    for (int i = 1; i <= LastPurchaseSlot; ++i)
        if (!PlayerSlotAlive(i)) return i;
    return 0;
}

}  // namespace

std::uint8_t RowToType(int row) {
    if (row < 1 || row > PurchasableTypeCount) throw IndexError(row, 1, PurchasableTypeCount);
    return kRowTypes[row - 1];
}

std::uint8_t TypeToRow(int type) {
    for (int r = 1; r <= PurchasableTypeCount; ++r)
        if (kRowTypes[r - 1] == type) return static_cast<std::uint8_t>(r);
    return 0;
}

// Refunds nothing: PlayerMoney stays charged for units still pending.
void ClearPurchaseList() {
    PurchaseCounts.Fill(0);
    for (auto& icons : PurchaseSlots) icons.Fill(EmptyIconEntry);
}

void BuyOrRemoveUnit(std::uint8_t type, bool buy) {
    if (buy)
        Buy(type);
    else
        Remove(type);
}

std::string NoFleetSlotText(int units, int points) {
    return "YOUR FLEET IS FULL: " + UnitsAndPoints(units, points);
}

std::string NoDeploymentRoomText(int units, int points) {
    return "NO FREE SEA AT THE DEPLOYMENT EDGE: " + UnitsAndPoints(units, points);
}

void CommitPurchases() {
    AirDeployPending = 0;
    bool anyRow = false;
    int noSlot = 0, noSlotPoints = 0, noRoom = 0, noRoomPoints = 0;
    for (int row = 1; row <= PurchasableTypeCount; ++row) {
        // A copy, because a refund inside the loop lowers PurchaseCounts[row] and would cut the
        // loop short.
        const int count = PurchaseCounts[row];
        if (count == 0) continue;
        anyRow = true;
        const std::uint8_t type = RowToType(row);
        for (int k = 0; k < count; ++k) {
            const int i = FreeSlot();
            const int price = UnitType(type).price;
            if (i == 0) {
                ++noSlot;
                noSlotPoints += price;
                BuyOrRemoveUnit(type, false);
                continue;
            }
            const auto object = static_cast<std::uint16_t>(PlayerObjectBase + i);
            // A destroyed unit's slot starts afresh (its stern's too).
            ObjectTable[object] = ObjectRecord{};
            ObjectTable[object + SternOffset] = ObjectRecord{};
            CreateUnitObject(object, type, 0);
            // X still 0 after creation means the ship got no place at sea. Aircraft are exempt, as
            // they wait for the air deployment armed below.
            if (!IsAircraftType(type) && ObjectTable[object].X == 0) {
                ObjectTable[object] = ObjectRecord{};
                ObjectTable[object + SternOffset] = ObjectRecord{};
                ++noRoom;
                noRoomPoints += price;
                BuyOrRemoveUnit(type, false);
                continue;
            }
            if (IsAircraftType(type)) ArmAirDeployment();
        }
    }
    if (anyRow) {
        // PlayerSlotCount becomes the highest living slot, not the number of units: slots 1 and 5
        // alive give 5. The scan runs to 100, so units above LastPurchaseSlot count too.
        int highest = 0, planes = 0;
        for (int i = 1; i <= 100; ++i) {
            const ObjectRecord& o = ObjectTable[PlayerObjectBase + i];
            if (!o.alive) continue;
            highest = i;
            if (IsAircraftType(o.type)) ++planes;
        }
        PlayerSlotCount = static_cast<std::uint8_t>(highest);
        PlayerPlaneCount = static_cast<std::uint8_t>(planes);
    }
    // Reported after the loop, so that several failures of one kind make a single message with
    // their totals.
    if (noSlot) hooks::ShowMessage(NoFleetSlotText(noSlot, noSlotPoints));
    if (noRoom) hooks::ShowMessage(NoDeploymentRoomText(noRoom, noRoomPoints));
}
