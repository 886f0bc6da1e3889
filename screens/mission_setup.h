// Mission set-up: the scenario record with the difficulty applied, the map, both sides'
// forces from the force list, and their placement. Plain procedures; no window.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "state/scenario.h"

class TextReader;

// A set-up that cannot go on: a missing or faulty file, an unknown scenario.
class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Shifts the first objective's thresholds (types 1 and 5) or its turn limit (types 2 to 4)
// for the difficulty level: 1 CADET easier, 2 CAPTAIN as written, 3 ADMIRAL harder. Byte
// arithmetic.
void ApplyDifficulty(ObjectiveRecord& objective, int level);

// Reads record n (from 1) of the scenario file into MissionRecord and MissionObjectives and
// applies DifficultyLevel to the first objective. Throws SetupError when the scenario file
// cannot be read or has no such record (record 0 included).
void LoadScenarioRecord(int n);

// The record number of the first scenario with this code; 0 when no record carries it.
// Throws SetupError when the scenario file cannot be read.
std::uint16_t FindScenarioByCode(std::uint8_t code);

// One group entry of a force list: type A, count A, type B, count B (low bytes).
struct ForceEntry {
    std::uint8_t typeA = 0;
    std::uint8_t countA = 0;
    std::uint8_t typeB = 0;
    std::uint8_t countB = 0;
    bool operator==(const ForceEntry&) const = default;
};
using ForceList = std::array<ForceEntry, 20>;

// The force list with this key (scenario code, plus 1 for the computer's side): the first line
// whose first integer is the key, then 81 integers over as many lines as they take. Nothing
// when no list has the key. Throws TextReadError on a token that is not a number.
std::optional<ForceList> ReadForceList(TextReader& reader, long long key);

// Creates one side's units (side 0 the player, 1 the computer) from the force list file, in
// group order, at most 100; sets the side's slot count, and for the computer GroupCount.
void LoadForces(std::uint16_t code, std::uint8_t side);

// Map, forces, groups and placements for MissionRecord (GameType 1 to 3; else nothing). The
// caller loads the region's terrain tiles afterwards.
void MissionSetup();

// The set-up that the mission introduction runs on its first activation for a mission
// (GameTime 0, no game loaded, SetupDone 0): finds the campaign's scenario, reads the record,
// loads the map in a campaign, creates and places the forces when that has not been done yet,
// and places the port artillery. MissionResult starts at 0. False when the scenario is unknown
// or a file is missing or faulty: the player was told, the game state is cleared, and play
// should return to the menu.
bool RunMissionSetup();

// A whole set-up without windows for the scenario with this code, as the scenario choice and
// the introduction would make it: clears the game, reads the record, loads its map, takes its
// nations and starting points, and runs RunMissionSetup. GameType 0 counts as a mission.
bool SetUpScenario(std::uint8_t code);
