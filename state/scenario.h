// The scenario file's 168-byte records, the objectives inside them, and the in-memory copies
// of the scenario being played.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "state/checked_array.h"
#include "state/short_string.h"

constexpr std::size_t ScenarioRecordSize = 168;
constexpr std::size_t ObjectiveRecordSize = 11;
constexpr const char* ScenarioFilePath = "BAZE/SCEN/SCENARIO.FLS";

// Byte offset of record n (from 1) in the scenario file.
constexpr std::size_t ScenarioRecordOffset(int n) { return static_cast<std::size_t>(n - 1) * ScenarioRecordSize; }

// Objective types.
enum ObjectiveType : std::uint8_t {
    ObjectiveNone = 0,
    ObjectiveTakePorts = 1,
    ObjectiveHoldPorts = 2,
    ObjectiveDestroyType = 3,
    ObjectiveEscort = 4,
    ObjectiveDestroyAll = 5,
    ObjectiveDestroyTransporters = 6,
};

struct ObjectiveRecord {
    std::uint8_t type = 0;
    std::uint8_t threshold1 = 0;  // "MAJOR VICTORY"
    std::uint8_t threshold2 = 0;  // "VICTORY"
    std::uint8_t threshold3 = 0;  // "MINOR VICTORY"
    std::uint8_t reserved4 = 0;
    std::uint8_t unitType = 0;    // types 3 and 4
    std::uint8_t unitCount = 0;   // units to destroy (type 3)
    std::uint8_t port = 0;        // port to escort to (type 4)
    std::uint8_t progress = 0;    // units escorted so far
    std::uint8_t reserved9 = 0;
    std::uint8_t turnLimit = 0;   // types 2 and 4

    bool operator==(const ObjectiveRecord&) const = default;
};

struct FixedPlacement {
    std::uint8_t type = 0;
    std::uint8_t x = 0;  // 0 places nothing
    std::uint8_t y = 0;
    bool operator==(const FixedPlacement&) const = default;
};

struct ScenarioRecord {
    std::uint16_t number = 0;              // 0: position in the file from 1
    std::uint8_t code = 0;                 // 2: scenario code
    std::uint8_t kind = 0;                 // 3: 1 death match, 2 mission, 3 campaign
    ShortString<25> title;                 // 4
    ShortString<10> reserved30;            // 30
    std::uint8_t playerNation = 0;         // 41
    std::uint8_t computerNation = 0;       // 42
    ShortString<10> reserved43;            // 43
    std::array<std::uint8_t, 16> missionCodes{};  // 54: campaigns; a 0 ends the list
    std::uint16_t filler70 = 0;            // 70
    std::uint16_t mapNumber = 0;           // 72
    std::uint8_t region = 0;               // 74: 1 to 17
    std::uint8_t filler75 = 0;             // 75
    std::uint16_t mapCheck = 0;            // 76: derived by the writer, read by nobody
    std::uint16_t objectiveCheck = 0;      // 78: likewise
    std::uint16_t startPoints = 0;         // 80
    std::uint16_t artilleryPercent = 0;    // 82
    std::uint8_t artilleryKinds = 0;       // 84: 1 to 3
    std::array<std::uint8_t, 2> reserved85{};  // 85
    std::uint8_t portAttackInterval = 0;   // 87: 0 never
    std::uint8_t purchaseRestriction = 0;  // 88: 0 to 4
    std::uint8_t garrisonFlag = 0;         // 89
    std::array<ObjectiveRecord, 2> objectives{};  // 90 and 101
    ShortString<15> specialNameA;          // 112
    ShortString<15> specialNameB;          // 128
    std::uint8_t specialTypeA = 0;         // 144: above 100 the computer's type value - 100
    std::uint8_t specialTypeB = 0;         // 145
    std::uint8_t groupSelector1 = 0;       // 146
    std::uint8_t groupSelector2 = 0;       // 147
    std::array<FixedPlacement, 6> placements{};  // 148
    std::uint8_t placementFacing = 0;      // 166: 0, 2, 4 or 6
    std::uint8_t reserved167 = 0;          // 167

    bool operator==(const ScenarioRecord&) const = default;
};

std::vector<std::uint8_t> EncodeScenarioRecord(const ScenarioRecord& record);
// Throws RecordIoError when fewer than 168 bytes are given.
ScenarioRecord DecodeScenarioRecord(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodeObjectiveRecord(const ObjectiveRecord& objective);
ObjectiveRecord DecodeObjectiveRecord(std::span<const std::uint8_t> bytes);

// The whole scenario file below GameDir; throws platform::FileError when it cannot be read.
std::vector<std::uint8_t> ReadScenarioFile();

// The number of mission codes of a campaign record: up to the first 0, at most 16.
int CampaignMissionCount(const ScenarioRecord& record);

// Whether a computer group type selector takes a unit type: 0 none, 210 types 10 to 49,
// 101 to 200 the ten types from selector - 100, any other value that type alone.
bool SelectorTakesType(int selector, int type);

// A special unit's type field: above 100 it names the computer's unit of type value - 100.
constexpr bool SpecialUnitIsComputer(int value) { return value > 100; }
constexpr int SpecialUnitType(int value) { return value > 100 ? value - 100 : value; }

// The scenario being played, and its objectives as adjusted to the difficulty level.
extern ScenarioRecord MissionRecord;
extern CheckedArray<ObjectiveRecord, 1, 2> MissionObjectives;
