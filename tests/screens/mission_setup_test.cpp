/*
 * Checks mission setup from its smallest step to the whole run: the difficulty applied to one
 * objective, the search for a force list in text, then complete missions read from files. The
 * fixture writes a scenario record, a map and two force lists, and the tests set globals such as
 * GameType and DifficultyLevel before they call the setup. Results come back through shared state:
 * the object and group tables, the slot counts and the setup notes. A test that needs another
 * scenario or list has to write the file before the call that reads it.
 */
#include "screens/mission_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/hooks.h"
#include "state/text_reader.h"
#include "tests/screens/setup_fixture.h"
#include "tests/support/objectives.h"
#include "tests/support/scenario_file.h"

namespace {

// The table fixes which field moves. Types 1 and 5 shift the three thresholds: +2 each at level 1,
// and -1, -2, -2 at level 3, so 3, 5, 7 becomes 5, 7, 9 or 2, 3, 5. Types 2, 3 and 4 shift the
// turn limit instead, by +3 at level 1 or -2 at level 3. Types 0 and 6 stay as they are.
TEST(DifficultyTest, ShiftsThresholdsOrTurnLimitWithByteArithmetic) {
    struct Case {
        ObjectiveRecord in;
        int level;
        ObjectiveRecord out;
    };
    const Case cases[] = {
        {Objective(1, 3, 5, 7, 0), 1, Objective(1, 5, 7, 9, 0)},
        {Objective(1, 3, 5, 7, 0), 2, Objective(1, 3, 5, 7, 0)},
        {Objective(1, 3, 5, 7, 0), 3, Objective(1, 2, 3, 5, 0)},
        {Objective(5, 0, 1, 2, 9), 3, Objective(5, 255, 255, 0, 9)},  // the byte wraps
        {Objective(5, 254, 255, 1, 0), 1, Objective(5, 0, 1, 3, 0)},
        {Objective(2, 4, 3, 2, 12), 1, Objective(2, 4, 3, 2, 15)},
        {Objective(2, 4, 3, 2, 0), 3, Objective(2, 4, 3, 2, 0)},  // a turn limit of 0 stays
        {Objective(3, 1, 2, 3, 10), 3, Objective(3, 1, 2, 3, 8)},
        {Objective(4, 5, 3, 1, 1), 3, Objective(4, 5, 3, 1, 255)},
        {Objective(6, 1, 2, 3, 10), 1, Objective(6, 1, 2, 3, 10)},
        {Objective(0, 1, 2, 3, 10), 3, Objective(0, 1, 2, 3, 10)},
    };
    for (const Case& c : cases) {
        ObjectiveRecord o = c.in;
        ApplyDifficulty(o, c.level);
        EXPECT_EQ(o, c.out) << "type " << int(c.in.type) << " level " << c.level;
    }
}

TEST(ForceListTest, ListSpreadOverLinesIsReadWhole) {
    // After the key line come 81 integers: one leading value that reaches no entry, then 20
    // entries of four. Line breaks carry no meaning here, so entry 0 is 43 2 53 1 and entry 19 is
    // the four 17s.
    TextReader reader(
        "7 the list of scenario 7\n"
        "0 43 2 53 1\n"
        "0 0 15 2   80 3 0 0\n"
        "  1 1 1 1 2 2 2 2 3 3 3 3 4 4 4 4 5 5 5 5 6 6 6 6 7 7 7 7 8 8 8 8 9 9 9 9\n"
        "10 10 10 10 11 11 11 11 12 12 12 12\n"
        "13 13 13 13 14 14 14 14 15 15 15 15 16 16 16 16 17 17 17 17 rest ignored\n"
        "8 the next list\n");
    const auto list = ReadForceList(reader, 7);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0], (ForceEntry{43, 2, 53, 1}));
    EXPECT_EQ((*list)[1], (ForceEntry{0, 0, 15, 2}));
    EXPECT_EQ((*list)[2], (ForceEntry{80, 3, 0, 0}));
    EXPECT_EQ((*list)[19], (ForceEntry{17, 17, 17, 17}));
    EXPECT_EQ(reader.ReadInt(), 8);  // the rest of the last line was skipped
}

TEST(ForceListTest, OnlyTheFirstIntegerOfALineIsAKey) {
    std::string text = "3 7 7 7\n";  // 7 later in a line is no key
    text += "\n";
    text += "7\n";
    // Index 0 is the leading value that no entry receives, so index 1 is the first byte of entry
    // 0. 260 does not fit a byte and keeps 260 - 256 = 4.
    for (int i = 0; i < 81; ++i) text += (i == 1 ? "260 " : "1 ");  // low bytes only
    TextReader reader(text);
    const auto list = ReadForceList(reader, 7);
    ASSERT_TRUE(list);
    EXPECT_EQ((*list)[0], (ForceEntry{4, 1, 1, 1}));
    TextReader none("3 1 2\n4 5 6\n");
    EXPECT_FALSE(ReadForceList(none, 7));
    // A key that is not a number is the reader's error, naming the file and its line.
    TextReader faulty("3 1 2\n\n  seven\n", "BAZE/TAKT.TXT");
    try {
        ReadForceList(faulty, 7);
        ADD_FAILURE() << "read";
    } catch (const TextReadError& e) {
        EXPECT_EQ(std::string(e.what()), "line 3: integer expected: BAZE/TAKT.TXT");
    }
    // Blank lines at the end of the text hold no integer, yet they must count as "no such list"
    // and not raise the reader's error as "seven" does.
    TextReader blankEnd("3 1 2\n  \n\n");
    EXPECT_FALSE(ReadForceList(blankEnd, 7));
}

// A scenario on a 40 by 40 map: a strait between two shores, a port of each side, two sea
// zones and the computer's port zone.
class MissionSetupTest : public SetupTest {
protected:
    // The values are tied together across the three files. Code 12 selects force list 12 for the
    // player and 13 for the computer, and mapNumber 7 names the map file. The special names go to
    // a type 53 of the player and a type 46 of the computer, so changing a list moves the slots
    // that the level test looks at.
    MissionSetupTest() {
        ScenarioRecord r;
        r.number = 1;
        r.code = 12;
        r.kind = 2;
        r.title = "Test Strait";
        r.playerNation = 1;
        r.computerNation = 2;
        r.mapNumber = 7;
        r.region = 1;
        r.startPoints = 300;
        r.artilleryPercent = 150;
        r.artilleryKinds = 2;
        r.objectives[0] = Objective(1, 3, 5, 7, 0);
        r.objectives[1] = Objective(3, 1, 2, 3, 10);
        r.specialNameA = "Resolute";
        r.specialTypeA = 53;
        r.specialNameB = "Far Star";
        r.specialTypeB = 146;
        r.groupSelector1 = 210;
        r.placements[0] = {53, 10, 10};
        r.placementFacing = 0;
        scenario_ = r;
        WriteScenarios({r});
        WriteGameFile(MapFilePath(7),
                      "40 40\n"
                      "1 60 2 24 shore\n1 60 38 24\n"
                      "1 60 2 25\n1 60 38 25\n"
                      "1 3 8 25 home\n"
                      "1 2 30 25 enemy\n"
                      "0 0 0 0\n"
                      "1 zones\n2\n3\n"
                      "1 0 1 2 0 0 0 0 0 1 0\n"
                      "2 4 34 2 0 0 0 0 0 2 0\n"
                      "5 12 2 8 6 0 0 0 0 1 0\n"
                      "6 12 20 8 5 7 0 0 0 1 0\n"
                      "7 6 27 27 6 0 0 0 0 1 2\n"
                      "0\n");
        // The player's list makes 2 + 1 + 2 = 5 units; its pair 15 2 adds none. The computer's
        // makes 2 + 2 + 2 + 1 = 7, in slots 60201 to 60207: the first three entries become groups
        // 1 to 3 and the aircraft comes last.
        WriteGameFile("BAZE/TAKT.TXT",
                      "12 player\n"
                      "0 43 2 53 1\n"
                      "80 2 0 0 0 0 15 2\n" +
                          Zeros(68) +
                          "13 computer\n"
                          "0 43 2 0 0  53 1 20 1  46 2 0 0  83 1 0 0\n" +
                          Zeros(64));
    }

    // Pads a list to its 81 integers: the player's 13 values need 68 zeros, the computer's 17 need
    // 64. A short list would let the reader run on into the next one.
    static std::string Zeros(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (i % 16 == 15) ? "0\n" : "0 ";
        return s + "\n";
    }

    void WriteScenarios(const std::vector<ScenarioRecord>& records) {
        WriteGameFile(ScenarioFilePath, ScenarioFileBytes(records));
    }

    // A copy of the record as written, from which a test can derive further records without
    // repeating the fields.
    ScenarioRecord scenario_;
};

TEST_F(MissionSetupTest, RecordIsCopiedWithTheDifficultyOnTheFirstObjective) {
    ScenarioRecord second = scenario_;
    second.number = 2;
    second.code = 30;
    second.kind = 3;
    second.missionCodes = {12, 12, 0};
    second.filler70 = 0x0707;
    WriteScenarios({scenario_, second});
    EXPECT_EQ(FindScenarioByCode(30), 2);
    EXPECT_EQ(FindScenarioByCode(99), 0);
    // A value the file does not hold (the record says 3), so a kind copied from the file would
    // show.
    MissionRecord.kind = 9;
    DifficultyLevel = 1;
    LoadScenarioRecord(2);
    EXPECT_EQ(MissionRecord.code, 30);
    EXPECT_EQ(MissionRecord.title.Str(), "Test Strait");
    EXPECT_EQ(MissionRecord.kind, 9);  // not taken from the file
    EXPECT_EQ(MissionRecord.number, 0);
    EXPECT_EQ(MissionRecord.missionCodes[0], 0);
    EXPECT_EQ(MissionRecord.filler70, 0);
    EXPECT_EQ(MissionObjectives[1], Objective(1, 5, 7, 9, 0));
    EXPECT_EQ(MissionObjectives[2], Objective(3, 1, 2, 3, 10));  // never adjusted
    EXPECT_THROW(LoadScenarioRecord(3), SetupError);
}

TEST_F(MissionSetupTest, ForcesStopAtOneHundredUnits) {
    GameType = 0;
    // Of the 120 units in the first entry, 60 of type 43 and then 40 of type 20 fit, so the last
    // slot, 60300, holds a type 20. LoadForces(4, 1) reads list 5, because the computer's list
    // follows the player's number.
    WriteGameFile("BAZE/TAKT.TXT", "5\n0 43 60 20 60 0 0 15 2 46 30\n" + Zeros(72));
    LoadForces(4, 1);
    EXPECT_EQ(ComputerSlotCount, 100);
    EXPECT_EQ(GroupCount, 2);
    EXPECT_EQ(ObjectTable[60300].type, 20);
    EXPECT_EQ(ObjectTable[60300].group, 1);
    EXPECT_TRUE(NotesMention("more than 100"));
    LoadForces(9, 0);  // no such list: no units
    EXPECT_EQ(PlayerSlotCount, 0);
}

TEST_F(MissionSetupTest, EveryUnitStandsLegallyAtEveryLevel) {
    for (int run = 0; run < 6; ++run) {
        // Six runs go through levels 1, 2, 3 twice, so each level is tried with a moving clock and
        // with a stopped one.
        const int level = run % 3 + 1;
        clock_.SetStep(run < 3 ? 1 : 0);  // the second round on a stopped clock
        SCOPED_TRACE(run);
        GameType = 2;
        DifficultyLevel = static_cast<std::uint8_t>(level);
        // A result left from an earlier mission; the setup has to put it back to 0.
        MissionResult = 2;
        ASSERT_TRUE(SetUpScenario(12));
        EXPECT_TRUE(SetupNotes().empty()) << SetupNotes().front() << " / " << SetupNotes().back();
        EXPECT_EQ(MissionResult, 0);
        EXPECT_EQ(SetupDone, 1);
        EXPECT_EQ(PlayerMoney, 300);
        EXPECT_EQ(MissionObjectives[1].threshold3, level == 1 ? 9 : level == 2 ? 7 : 5);
        EXPECT_EQ(PlayerSlotCount, 5);
        EXPECT_GE(ComputerSlotCount, 7 + 1);  // the units and at least one gun
        EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
        // The fixed cruiser, the garrison of the major port, the groups in the sea zones.
        EXPECT_EQ(ObjectTable[60003].X, 10);
        EXPECT_EQ(ObjectTable[60003].name.Str(), "Resolute");
        EXPECT_EQ(ObjectTable[60205].name.Str(), "Far Star");
        EXPECT_EQ(GroupTable[2].zone, 7);
        EXPECT_EQ(ObjectTable[60203].aiState, AiToPort);
        EXPECT_EQ(ObjectTable[60204].aiState, AiToPort);
        // Either sea zone is accepted for groups 1 and 3, so the test does not depend on which one
        // the setup picks.
        for (int g : {1, 3}) EXPECT_TRUE(GroupTable[g].zone == 5 || GroupTable[g].zone == 6) << g;
        EXPECT_EQ(ObjectTable[60207].zone, 2);  // the computer's aircraft at its own port
        // Slots 1 to 7 are the listed units, so whatever follows is artillery. It must lie within
        // 3 cells of the enemy port at 30, 25, and artilleryKinds 2 limits it to types 100 and
        // 103.
        for (int i = 8; i <= ComputerSlotCount; ++i) {  // guns of the first two kinds by the enemy port
            const ObjectRecord& gun = ObjectTable[ComputerObjectBase + i];
            EXPECT_TRUE(gun.type == 100 || gun.type == 103) << int(gun.type);
            EXPECT_LE(std::abs(gun.X - 30), 3);
            EXPECT_LE(std::abs(gun.Y - 25), 3);
        }
    }
}

TEST_F(MissionSetupTest, UnknownScenarioIsReportedAndNothingIsRead) {
    std::vector<std::string> shown;
    GameHooks h;
    h.showMessage = [&](std::string_view text) { shown.emplace_back(text); };
    InstallHooks(h);
    EXPECT_FALSE(SetUpScenario(99));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("99"), std::string::npos);
    EXPECT_EQ(PlayerSlotCount, 0);
    // A campaign mission whose code no record carries.
    GameType = 3;
    ScenarioIndex = 77;
    // RunMissionSetup clears the old result even when it fails. The unknown code is then found in
    // the setup notes.
    MissionResult = 3;
    EXPECT_FALSE(RunMissionSetup());
    EXPECT_EQ(MissionResult, 0);
    EXPECT_EQ(ObjectTable[60001].alive, 0);
    EXPECT_TRUE(NotesMention("77"));
}

TEST_F(MissionSetupTest, CampaignMissionTakesItsRecordAndCarriedPoints) {
    GameType = 3;
    // ScenarioIndex holds the scenario's code, 12, and the setup turns it into record number 1.
    // The 45 carried points are added to the record's 300 start points, which gives 345.
    ScenarioIndex = 12;
    CampaignState.carriedPoints = 45;
    ASSERT_TRUE(RunMissionSetup());
    EXPECT_EQ(ScenarioNumber, 1);
    EXPECT_EQ(MapNumber, 7);
    EXPECT_EQ(PlayerNation, 1);
    EXPECT_EQ(PlayerMoney, 345);
    EXPECT_EQ(PlayerSlotCount, 5);
    EXPECT_TRUE(CheckEveryUnitStandsLegally().empty());
}

}  // namespace
