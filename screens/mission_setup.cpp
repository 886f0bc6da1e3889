/*
 * Builds a mission from the scenario file, the map file and the force list. RunMissionSetup drives
 * the work: it settles the scenario number, reads the record, lets MissionSetup create and place
 * the forces if none stand yet, and adds the port artillery. SetUpScenario does beforehand what
 * the choice windows would have done, then calls it. Errors travel as exceptions up to these two,
 * which tell the player and return false, while lesser problems become set-up notes and the work
 * goes on. The results lie in the global game state.
 */
#include "screens/mission_setup.h"

#include <exception>
#include <fstream>
#include <vector>

#include "engine/opponent/groups.h"
#include "screens/force_placement.h"
#include "screens/setup_notes.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/text_reader.h"
#include "state/unit_types.h"

namespace {

constexpr const char* kForceListPath = "BAZE\\TAKT.TXT";
constexpr int kSideSlots = 100;

// Keeps the text among the set-up notes as well as showing it, so the notes must be cleared before
// this call, not after it.
void Report(const std::string& text) {
    AddSetupNote(text);
    hooks::ShowMessage(text);
}

}  // namespace

// Thresholds of 10, 14 and 18 become 12, 16 and 20 at level 1, and 9, 12 and 16 at level 3. Any
// other level changes nothing.
void ApplyDifficulty(ObjectiveRecord& o, int level) {
    const bool byTurns = o.type == ObjectiveTakePorts || o.type == ObjectiveDestroyAll;
    const bool byLimit = o.type == ObjectiveHoldPorts || o.type == ObjectiveDestroyType ||
                         o.type == ObjectiveEscort;
    auto add = [](std::uint8_t& b, int d) { b = static_cast<std::uint8_t>(b + d); };
    if (level == 1) {
        if (byTurns) {
            add(o.threshold1, 2);
            add(o.threshold2, 2);
            add(o.threshold3, 2);
        } else if (byLimit) {
            add(o.turnLimit, 3);
        }
    } else if (level == 3) {
        if (byTurns) {
            add(o.threshold1, -1);
            add(o.threshold2, -2);
            // A turn limit of 0 is left alone, since taking 2 from the byte would wrap it to 254.
            add(o.threshold3, -2);
        } else if (byLimit && o.turnLimit != 0) {
            add(o.turnLimit, -2);
        }
    }
}

void LoadScenarioRecord(int n) {
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    // The test for n below 1 comes first, so no offset is worked out for record 0.
    if (n < 1 || ScenarioRecordOffset(n) + ScenarioRecordSize > file.size())
        throw SetupError("the scenario file has no record " + std::to_string(n));
    const ScenarioRecord read =
        DecodeScenarioRecord(std::span(file).subspan(ScenarioRecordOffset(n), ScenarioRecordSize));
    // The fields put back below keep their earlier values. The objectives of the new record go to
    // MissionObjectives instead, which is where play reads them.
    ScenarioRecord kept = MissionRecord;
    MissionRecord = read;
    MissionRecord.number = kept.number;
    MissionRecord.kind = kept.kind;
    MissionRecord.missionCodes = kept.missionCodes;
    MissionRecord.filler70 = kept.filler70;  // bytes 54 to 71 stay
    MissionRecord.objectives = kept.objectives;
    MissionRecord.reserved167 = kept.reserved167;
    MissionObjectives[1] = read.objectives[0];
    MissionObjectives[2] = read.objectives[1];
    // The shift starts from values fresh from the file, so a second load, as SetUpScenario causes,
    // does not add it twice.
    ApplyDifficulty(MissionObjectives[1], DifficultyLevel);
}

std::uint16_t FindScenarioByCode(std::uint8_t code) {
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize) {
        const ScenarioRecord record = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
        // This is the number stored in the record, not its position. LoadScenarioRecord uses it as
        // a position counted from 1, so the two must agree in the file. An incomplete record at
        // the end is not looked at.
        if (record.code == code) return record.number;
    }
    return 0;
}

std::optional<ForceList> ReadForceList(TextReader& reader, long long key) {
    // Blank lines are passed over; the first integer of every other line may be the key.
    while (reader.SkipBlanks()) {
        const long long first = reader.ReadInt();
        reader.SkipLine();
        if (first != key) continue;
        ForceList list{};
        reader.ReadInt();  // number 0 is not used
        for (ForceEntry& entry : list) {
            entry.typeA = static_cast<std::uint8_t>(reader.ReadInt());
            entry.countA = static_cast<std::uint8_t>(reader.ReadInt());
            entry.typeB = static_cast<std::uint8_t>(reader.ReadInt());
            entry.countB = static_cast<std::uint8_t>(reader.ReadInt());
        }
        reader.SkipLine();
        return list;
    }
    return std::nullopt;
}

void LoadForces(std::uint16_t code, std::uint8_t side) {
    // Scenario code 40 takes list 40 for the player and list 41 for the computer.
    const long long key = static_cast<long long>(code) + side;
    TextReader reader = TextReader::FromFile(GamePath(kForceListPath));
    // A missing list is no error: the side gets no units and a slot count of 0.
    const std::optional<ForceList> list = ReadForceList(reader, key);
    if (side == 1) GroupCount = 0;
    const int base = side == 0 ? PlayerObjectBase : ComputerObjectBase;
    int made = 0;
    bool full = false;
    if (list) {
        for (int g = 1; g <= 20; ++g) {
            const ForceEntry& e = (*list)[g - 1];
            // A first type of 0 marks the whole group as unused, its second type included.
            if (e.typeA == 0) continue;
            if (side == 1) ++GroupCount;
            for (const auto& [type, count] : {std::pair{e.typeA, e.countA}, std::pair{e.typeB, e.countB}}) {
                // The count is tested first so that an unused second half, type 0 and count 0,
                // leaves no note.
                if (count != 0 && UnitType(type).name.Empty()) {
                    AddSetupNote("force list " + std::to_string(key) + ", group " + std::to_string(g) +
                                 ": no unit type " + std::to_string(type) + "; skipped");
                    continue;
                }
                for (int i = 0; i < count; ++i) {
                    // Only a unit beyond the hundredth sets the flag; a list of exactly 100 is
                    // complete and leaves no note. The break ends this inner loop alone, and later
                    // groups stop here in turn.
                    if (made == kSideSlots) {
                        full = true;
                        break;
                    }
                    ++made;
                    // Slots are numbered from 1, so the first unit stands at base + 1, the slot
                    // RunMissionSetup tests to see whether forces exist.
                    const auto object = static_cast<std::uint16_t>(base + made);
                    CreateUnitObject(object, type, g);
                    if (!IsAircraftType(type) && ObjectTable[object].X == 0)
                        AddSetupNote("unit " + std::to_string(object) + " (type " + std::to_string(type) +
                                     "): no free cell on its deployment edge");
                }
            }
        }
    }
    if (full)
        AddSetupNote("force list " + std::to_string(key) + " holds more than " +
                     std::to_string(kSideSlots) + " units; the rest were not made");
    if (side == 0)
        PlayerSlotCount = static_cast<std::uint8_t>(made);
    else
        ComputerSlotCount = static_cast<std::uint8_t>(made);
}

// The order matters: units are created on the loaded map, and the computer's groups are formed
// from its units before they are placed.
void MissionSetup() {
    if (GameType < 1 || GameType > 3) return;
    ClearMapLayers();
    LoadMapFile(MapNumber);
    LoadForces(MissionRecord.code, 0);
    LoadForces(MissionRecord.code, 1);
    FormComputerGroups();
    PlaceFixedUnits();
    PlaceComputerGroups();
    GarrisonEnemyPorts();
    PlaceAirUnits();
    NameSpecialUnits();
}

bool RunMissionSetup() {
    ClearSetupNotes();
    SetupDone = 1;
    MissionResult = 0;
    ++MissionSerial;
    try {
        if (GameType == 3) {
            ScenarioNumber = static_cast<std::uint8_t>(FindScenarioByCode(ScenarioIndex));
            if (ScenarioNumber == 0) throw SetupError("no scenario has the code " + std::to_string(ScenarioIndex));
        }
        if (ScenarioNumber == 0) throw SetupError("no scenario was chosen");
        LoadScenarioRecord(ScenarioNumber);
        if (GameType == 3) {
            MapNumber = MissionRecord.mapNumber;
            PlayerNation = MissionRecord.playerNation;
            ComputerNation = MissionRecord.computerNation;
            // Points carried over from earlier missions are added to the scenario's own. In the
            // other game types the map, nations and money stay as chosen before.
            PlayerMoney = MissionRecord.startPoints + CampaignState.carriedPoints;
            ClearMapLayers();
            // MissionSetup loads the map too, but it is skipped when forces already stand, so a
            // campaign loads it here in either case.
            LoadMapFile(MapNumber);
        }
        // An X of 0 in the player's first slot means that no force has been placed yet. Without
        // this test a force already there would be created again.
        if (ObjectTable[PlayerObjectBase + 1].X == 0) MissionSetup();
        PlacePortArtillery(MissionRecord.artilleryPercent, MissionRecord.artilleryKinds);
    } catch (const std::exception& e) {
        Report(std::string("Mission set-up failed: ") + e.what());
        ClearGameState();  // nothing half made survives into the next choice
        return false;
    }
    return true;
}

bool SetUpScenario(std::uint8_t code) {
    ClearGameState();
    if (GameType < 1 || GameType > 3) GameType = 2;
    try {
        const std::uint16_t n = FindScenarioByCode(code);
        if (n == 0) throw SetupError("no scenario has the code " + std::to_string(code));
        ScenarioIndex = code;
        ScenarioNumber = static_cast<std::uint8_t>(n);
        LoadScenarioRecord(n);
        MapNumber = MissionRecord.mapNumber;
        PlayerNation = MissionRecord.playerNation;
        ComputerNation = MissionRecord.computerNation;
        PlayerMoney = MissionRecord.startPoints;
        ClearMapLayers();
        LoadMapFile(MapNumber);
    } catch (const std::exception& e) {
        // RunMissionSetup has not run yet on this path, so the notes of an earlier set-up are
        // cleared here.
        ClearSetupNotes();
        Report(std::string("Mission set-up failed: ") + e.what());
        return false;
    }
    return RunMissionSetup();
}
