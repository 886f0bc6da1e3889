// Unit types: the constant table of the 47 types by type code, and the type sets.
#pragma once
#include <bitset>
#include <cstdint>

#include "state/checked_array.h"
#include "state/short_string.h"

struct UnitTypeRecord {
    ShortString<20> name;
    std::uint8_t speed = 0;       // cells per turn
    std::uint8_t rangeClass = 0;  // 0 to 5, index into RangeMasks
    std::uint8_t armour = 0;
    std::uint8_t shots = 0;       // per turn
    std::uint8_t price = 0;       // production points
    std::uint8_t classGroup = 0;  // 1 battleships, 2 cruisers, 3 carriers 70-74, 0 others
    ShortString<2> classCode;
    std::uint8_t iconRow = 0;     // row of the unit sprite sheet
    std::uint8_t badge = 0;
    float circleRadius = 0.0f;    // range circle, in cells

    bool operator==(const UnitTypeRecord&) const = default;
};

using UnitTypeTableType = CheckedArray<UnitTypeRecord, 0, 150>;
extern UnitTypeTableType UnitTypeTable;

// A set of type codes 0 to 255.
class TypeSet {
public:
    void Clear() { bits_.reset(); }
    void Add(int code) { if (code >= 0 && code < 256) bits_.set(static_cast<std::size_t>(code)); }
    bool Contains(int code) const { return code >= 0 && code < 256 && bits_.test(static_cast<std::size_t>(code)); }
    bool operator==(const TypeSet&) const = default;

private:
    std::bitset<256> bits_;
};

extern TypeSet SonarTypes;      // detect and hit submarines
extern TypeSet AirStrikeTypes;  // strike by air

// Fills UnitTypeTable with the 47 types, the two sets, and NearOffsets.
void InitUnitTypes();

// The record of a type code read from a file or a record: the empty record for codes
// outside 0 to 150.
const UnitTypeRecord& UnitType(int code);

// Type-code ranges.
inline bool IsTransporterType(int t) { return t >= 1 && t <= 9; }
inline bool IsSubmarineType(int t) { return t >= 10 && t <= 19; }
inline bool IsEscortType(int t) { return t >= 20 && t <= 49; }
inline bool IsTwoCellType(int t) { return t >= 50 && t <= 79; }  // cruisers, battleships, carriers
inline bool IsAircraftType(int t) { return t >= 80 && t <= 89; }
inline bool IsAuxiliaryType(int t) { return t >= 90 && t <= 99; }
inline bool IsPortArtilleryType(int t) { return t >= 100 && t <= 109; }

// The class the overviews and the loss tally group a type in: 1 carriers, 2 battleships,
// 3 cruisers, 4 destroyers, 5 frigates, corvettes and boats, 6 submarines, 7 aircraft,
// 8 transporters and auxiliaries; 0 for port guns and codes of no class.
inline int UnitClassOf(int t) {
    if (t >= 70 && t <= 79) return 1;
    if (t >= 60 && t <= 69) return 2;
    if (t >= 50 && t <= 59) return 3;
    if (t >= 40 && t <= 49) return 4;
    if (t >= 20 && t <= 30) return 5;
    if (IsSubmarineType(t)) return 6;
    if (IsAircraftType(t)) return 7;
    if (IsTransporterType(t) || IsAuxiliaryType(t)) return 8;
    return 0;
}
