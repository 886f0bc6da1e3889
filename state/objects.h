// Objects: every unit on the map is a slot of ObjectTable, named by its number. The player's
// numbers run from 60001, the computer's from 60201; a two-cell ship's stern is its bow's
// number plus 100.
#pragma once
#include <cstdint>

#include "state/checked_array.h"
#include "state/short_string.h"
#include "state/unit_types.h"

constexpr std::uint16_t PlayerObjectBase = 60000;
constexpr std::uint16_t ComputerObjectBase = 60200;
constexpr std::uint16_t FirstObject = 60001;
constexpr std::uint16_t LastObject = 60400;
constexpr std::uint16_t SternOffset = 100;

// One cell step towards a heading: 0 east, then clockwise to 7 north-east.
struct CellStep {
    int dx = 0, dy = 0;
};
constexpr CellStep HeadingStep(int heading) {
    constexpr int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
    constexpr int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};
    return {kDx[heading & 7], kDy[heading & 7]};
}
// Where the stern of a two-cell ship stands whose bow is at (x, y) facing `heading`.
struct CellPos {
    int x = 0, y = 0;
};
constexpr CellPos SternCellOf(int heading, int x, int y) {
    const CellStep s = HeadingStep(heading);
    return {x - s.dx, y - s.dy};
}

// Computer unit states.
enum AiState : std::uint8_t {
    AiNone = 0,
    AiToRail = 1,
    AiPatrolRail = 2,
    AiToZoneCentre = 10,
    AiInZone = 11,
    AiToPort = 12,
    AiHold = 20,
};

struct ObjectRecord {
    std::uint16_t number = 0;     // filled only in saved-game copies
    std::uint8_t X = 0;           // column 1..MapWidth; 0 not on the map
    std::uint8_t Y = 0;           // row 1..MapHeight
    std::uint8_t heading = 0;     // 0 east, clockwise to 7 north-east
    std::uint8_t classGroup = 0;  // the type's; for aircraft 1 while in the air-deployment list
    ShortString<15> name;
    std::uint8_t aiState = 0;
    std::uint8_t X2 = 0;          // move target, 0 none
    std::uint8_t Y2 = 0;
    std::uint8_t seen = 0;        // visible to the player
    std::uint8_t X3 = 0;          // player aircraft: return cell; computer units: goal
    std::uint8_t Y3 = 0;
    std::uint8_t zone = 0;
    std::uint8_t sector = 0;
    std::uint8_t rail = 0;        // 1 to 3
    std::uint8_t group = 0;       // computer group, 0 none
    std::uint8_t moveRange = 0;   // the reach search uses the low 7 bits
    std::uint8_t rangeClass = 0;
    std::uint8_t armour = 0;      // 0 destroyed
    std::uint8_t shots = 0;       // left in this turn
    std::uint8_t type = 0;
    std::uint16_t covered = 0;    // map value under the object
    std::uint16_t iconRow = 0;
    std::uint8_t selected = 0;    // selection mark drawn
    std::uint8_t acted = 0;
    std::uint8_t legCount = 0;
    std::uint16_t drawnUnder = 0; // object drawn beneath this one
    std::uint8_t alive = 0;
    std::uint8_t attackKinds = 0; // digits: 100 air, 20 gunfire, 3 torpedo
    std::uint8_t artilleryHit = 0;

    bool operator==(const ObjectRecord&) const = default;
};

using ObjectTableType = CheckedArray<ObjectRecord, FirstObject, LastObject>;
extern ObjectTableType ObjectTable;

// The player's numbers 60001 to 60089 and 60101 to 60199.
constexpr bool IsPlayerObject(long long number) {
    return (number >= PlayerObjectBase + 1 && number <= PlayerObjectBase + 89) ||
           (number >= PlayerObjectBase + 101 && number <= PlayerObjectBase + 199);
}

// Whether the player's slot (1 to 199) holds a living unit.
inline bool PlayerSlotAlive(int slot) { return ObjectTable[PlayerObjectBase + slot].alive != 0; }

// The stern of a two-cell ship that has a stern slot; 0 for any other object.
inline std::uint16_t TwoCellStern(std::uint16_t object) {
    if (!IsTwoCellType(ObjectTable[object].type) || object + SternOffset > LastObject) return 0;
    return static_cast<std::uint16_t>(object + SternOffset);
}

// A number above ComputerObjectBase is the computer's.
constexpr bool IsComputerNumber(long long number) { return number > ComputerObjectBase; }

// Sterns: 60101 to 60199 and 60301 to 60400.
constexpr bool IsSternNumber(long long number) {
    return (number >= 60101 && number <= 60199) || (number >= 60301 && number <= 60400);
}
// The bow of a two-cell ship's stern; any other number is itself.
constexpr std::uint16_t BowOf(std::uint16_t number) {
    return IsSternNumber(number) ? static_cast<std::uint16_t>(number - SternOffset) : number;
}

// Map values of 60000 and more are object numbers.
constexpr bool IsObjectValue(long long value) { return value >= 60000; }
// A number of ObjectTable, 60001 to 60400.
constexpr bool InObjectTable(long long number) { return number >= FirstObject && number <= LastObject; }

// Headings 1, 3, 5 and 7: a two-cell ship lying so has corner pieces beside its joint.
constexpr bool IsDiagonalHeading(int heading) { return heading % 2 == 1; }
