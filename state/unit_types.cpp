/*
 * Holds the game's unit types as a constant list and copies it into UnitTypeTable, where each row
 * lands at its own type code. The same start-up call fills the sonar and air strike sets and the
 * neighbour offsets. InitUnitTypes must run before UnitType, which otherwise finds no row data in
 * the table. Range masks are not set up here; InitRangeMasks is a separate call.
 */
#include "state/unit_types.h"

#include "state/range_masks.h"

UnitTypeTableType UnitTypeTable;
TypeSet SonarTypes;
TypeSet AirStrikeTypes;

namespace {

// Rows are filled by position, so a new field must go in the same place here and in the rows of
// kTypes. The numbers are plain ints and are narrowed to a byte only when copied.
struct TypeRow {
    int code;
    const char* classCode;
    const char* name;
    int speed, rangeClass, armour, shots, price, classGroup, iconRow, badge;
    float radius;
};

// The code identifies a type, not classCode: "BH" is both 66 and 87. Codes have gaps, and their
// order here does not matter to the copying. The radius cannot be worked out from rangeClass
// alone: class 0 has 0.0 for types without shots and 0.6 for the others, and class 5 has 3.0 for
// carriers but 2.0 for type 106.
constexpr TypeRow kTypes[] = {
    {2, "TL", "Light Transporter", 3, 0, 3, 0, 25, 0, 29, 23, 0.0f},
    {3, "TR", "Transporter", 3, 0, 4, 0, 25, 0, 29, 22, 0.0f},
    {6, "TH", "Heavy Transporter", 2, 0, 5, 0, 25, 0, 29, 21, 0.0f},
    {10, "SL", "Light Submarine", 3, 1, 3, 2, 50, 0, 28, 14, 1.0f},
    {13, "SU", "Submarine", 2, 1, 4, 3, 55, 0, 11, 13, 1.0f},
    {16, "SH", "Heavy Submarine", 2, 1, 5, 3, 60, 0, 11, 12, 1.0f},
    {18, "SF", "Fleet Submarine", 3, 1, 5, 3, 70, 0, 37, 17, 1.0f},
    {20, "CO", "Corvette", 2, 0, 3, 2, 30, 0, 10, 16, 0.6f},
    {23, "PB", "Patrol Boat", 2, 0, 3, 1, 20, 0, 30, 32, 0.6f},
    {26, "TB", "Torpedo Boat", 3, 0, 3, 2, 25, 0, 30, 29, 0.6f},
    {30, "FR", "Frigate", 2, 0, 4, 2, 35, 0, 10, 15, 0.6f},
    {40, "DL", "Light Destroyer", 4, 1, 4, 2, 45, 0, 4, 11, 1.0f},
    {43, "DE", "Destroyer", 3, 1, 5, 2, 50, 0, 4, 10, 1.0f},
    {46, "DH", "Heavy Destroyer", 3, 1, 6, 3, 55, 0, 4, 9, 1.0f},
    {48, "DF", "Fleet Destroyer", 4, 1, 5, 3, 62, 0, 34, 36, 1.0f},
    {50, "CL", "Light Cruiser", 4, 2, 6, 2, 75, 2, 16, 8, 1.6f},
    {51, "CE", "Escort Cruiser", 2, 2, 5, 2, 55, 2, 21, 27, 1.6f},
    {52, "CA", "AntiSub Cruiser", 3, 2, 6, 2, 65, 2, 21, 28, 1.6f},
    {53, "CR", "Cruiser", 3, 2, 7, 3, 80, 2, 14, 7, 1.6f},
    {54, "CS", "Hvy AntiSub Cruiser", 3, 2, 7, 3, 85, 2, 21, 42, 1.6f},
    {56, "CH", "Heavy Cruiser", 3, 2, 8, 4, 90, 2, 5, 6, 1.6f},
    {58, "CF", "Fleet Cruiser", 4, 2, 6, 5, 100, 2, 5, 37, 1.6f},
    {60, "BC", "BattleCruiser", 4, 3, 8, 3, 105, 1, 12, 5, 2.0f},
    {63, "BB", "Battleship", 3, 3, 10, 4, 105, 1, 2, 4, 2.0f},
    {66, "BH", "Heavy Battleship", 3, 3, 10, 5, 120, 1, 23, 3, 2.0f},
    {68, "BF", "Fleet Battleship", 4, 3, 9, 5, 135, 1, 38, 38, 2.0f},
    {70, "AL", "Light Air. Carrier", 4, 5, 6, 2, 125, 3, 26, 2, 3.0f},
    {71, "AE", "Escort Air.Carrier", 2, 5, 5, 2, 95, 3, 31, 25, 3.0f},
    {72, "AA", "AntiSub Air.Carrier", 3, 5, 6, 2, 118, 3, 31, 26, 3.0f},
    {73, "AC", "Air. Carrier", 3, 5, 8, 3, 140, 3, 18, 1, 3.0f},
    {74, "AV", "Fast Air. Carrier", 5, 5, 6, 2, 130, 3, 26, 43, 3.0f},
    {76, "AH", "Heavy Air.Carrier", 3, 5, 8, 4, 150, 0, 0, 0, 3.0f},
    {78, "AF", "Fleet Air.Carrier", 3, 5, 7, 5, 165, 0, 0, 24, 3.0f},
    {80, "FT", "Fighter", 5, 1, 5, 2, 75, 0, 7, 20, 1.0f},
    {81, "FL", "Long Range Fighter", 7, 1, 5, 2, 82, 0, 35, 40, 1.0f},
    {82, "NA", "AntiSub Naval", 5, 1, 5, 2, 80, 0, 9, 31, 1.0f},
    {83, "NV", "Naval", 6, 1, 6, 3, 85, 0, 9, 19, 1.0f},
    {84, "NL", "Long Range Naval", 7, 1, 6, 3, 90, 0, 36, 39, 1.0f},
    {86, "BO", "Bomber", 7, 2, 8, 3, 95, 0, 20, 18, 1.6f},
    {87, "BH", "Heavy Bomber", 7, 2, 7, 4, 105, 0, 40, 41, 1.6f},
    {88, "BS", "Strategic Bomber", 7, 3, 8, 4, 113, 0, 8, 30, 2.0f},
    {90, "XL", "Light Auxiliary", 4, 0, 4, 0, 70, 0, 33, 35, 0.0f},
    {93, "XS", "Auxiliary ship", 3, 0, 6, 0, 90, 0, 33, 34, 0.0f},
    {96, "XH", "Heavy Auxiliary", 3, 0, 8, 0, 110, 0, 33, 33, 0.0f},
    {100, "PL", "Light Port Artillery", 0, 3, 3, 2, 25, 0, 25, 0, 2.0f},
    {103, "PA", "Port Artillery", 0, 4, 4, 3, 30, 0, 25, 0, 2.0f},
    {106, "PH", "Heavy Port Artillery", 0, 5, 5, 3, 35, 0, 25, 0, 2.0f},
};

// Both lists hold type codes, not row positions, and share no code: 72 and 82 are in this one
// only.
constexpr int kSonar[] = {20, 30, 40, 43, 46, 48, 52, 54, 72, 82};
constexpr int kAirStrike[] = {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88};

// A single lasting object, so UnitType can return a reference to it.
const UnitTypeRecord kEmptyType{};

}  // namespace

void InitUnitTypes() {
    for (const TypeRow& row : kTypes) {
        // Only codes with a row are written; the other entries keep what they held, even when this
        // runs again.
        UnitTypeRecord& t = UnitTypeTable[row.code];
        t.name = row.name;
        t.speed = static_cast<std::uint8_t>(row.speed);
        t.rangeClass = static_cast<std::uint8_t>(row.rangeClass);
        t.armour = static_cast<std::uint8_t>(row.armour);
        t.shots = static_cast<std::uint8_t>(row.shots);
        // The cast keeps the low 8 bits, so a price must not exceed 255: 260 would be stored as 4.
        // The highest in the list is 165.
        t.price = static_cast<std::uint8_t>(row.price);
        t.classGroup = static_cast<std::uint8_t>(row.classGroup);
        t.classCode = row.classCode;
        t.iconRow = static_cast<std::uint8_t>(row.iconRow);
        t.badge = static_cast<std::uint8_t>(row.badge);
        t.circleRadius = row.radius;
    }
    // Cleared first, so that a repeated call leaves just the listed codes in the set.
    SonarTypes.Clear();
    for (int c : kSonar) SonarTypes.Add(c);
    AirStrikeTypes.Clear();
    for (int c : kAirStrike) AirStrikeTypes.Add(c);
    InitNearOffsets();
}

// A code outside the table gives the empty record instead of an indexing error. A code inside it
// without a row, such as 4, gives the table's own entry. The result refers to the live table, so
// later changes to that entry show through it.
const UnitTypeRecord& UnitType(int code) {
    return UnitTypeTableType::InRange(code) ? UnitTypeTable[code] : kEmptyType;
}
