/*
 * Checks how GenerateUnitName picks a name from a nation's list file, and how ports and places are
 * labelled. A unit's type leads to a list type, the side of its slot to the nation's file, and a
 * random draw to a name that no living unit of that side carries. When no list can be used or its
 * names are all taken, the unit gets a numbered name starting with "M-". The tests mostly fill the
 * object table so that few names or none remain free, which makes the random choice predictable.
 */
#include "tests/state/state_fixture.h"

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "state/hooks.h"
#include "state/map_file.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/random.h"
#include "state/scenario.h"

// Slots from 60001 belong to the player and slots from 60201 to the computer, so the slot passed
// to Name decides which nation's file is read.
class NamesTest : public StateTest {
protected:
    NamesTest() {
        PlayerNation = 1;
        ComputerNation = 4;
    }
    // Living units of the player's side carrying the given names, from slot 50 on.
    static void Carry(const std::vector<std::string>& names) {
        int slot = 60050;
        for (const std::string& n : names) {
            ObjectTable[slot].alive = 1;
            ObjectTable[slot].name = n;
            ++slot;
        }
    }
    // The unit stays in the table, alive and named, so its name counts as taken for the next unit
    // unless the test resets the record.
    static std::string Name(std::uint16_t object, int type) {
        ObjectTable[object].type = static_cast<std::uint8_t>(type);
        ObjectTable[object].alive = 1;
        GenerateUnitName(object);
        return ObjectTable[object].name.Str();
    }
    // The whole text must match, so a fallback name has no trailing blanks, unlike names from a
    // list. "M-998" passes, "M-999" does not.
    static bool IsFallback(const std::string& name) {
        std::smatch m;
        if (!std::regex_match(name, m, std::regex("M-([0-9]+)"))) return false;
        return std::stoi(m[1]) <= 998;
    }
};

// Tests leave out the first or the last entry to choose which name stays free, so the order of
// this list matters.
const std::vector<std::string> kSubs = {"Tang", "Wahoo", "Barb", "Flasher", "Tautog", "Gato", "Balao",
                                        "Tench", "Archer", "Bowfin", "Cod", "Cobia", "Croaker", "Drum",
                                        "Flier", "Gar", "Grayback", "Grayling", "Growler", "Gudgeon"};
const std::vector<std::string> kCarriers = {"Yorktown", "Enterprise", "Hornet", "Lexington", "Saratoga",
                                            "Essex", "Intrepid", "Franklin", "Ticonderoga", "Randolph"};

TEST_F(NamesTest, FoldedTypesUseTheirListAndNamesKeepTheirBlanks) {
    const std::string name = Name(60001, 18);
    // Names come back at the full 15 characters, "Tang" with 11 blanks, and so are trimmed before
    // they are compared.
    EXPECT_EQ(name.size(), 15u);
    EXPECT_TRUE(std::find(kSubs.begin(), kSubs.end(), std::string(TrimBlanks(name))) != kSubs.end()) << name;
    const std::string aux = Name(60002, 96);
    EXPECT_TRUE(std::set<std::string>({"Vulcan", "Prometheus", "Medusa", "Dixie", "Piedmont", "Hector", "Jason",
                                       "Ajax", "Cadmus", "Delta", "Markab", "Briareus", "Tutuila", "Vestal",
                                       "Argonne"})
                    .count(std::string(TrimBlanks(aux))))
        << aux;
    const std::string japanese = Name(60201, 74);  // the computer's nation's file
    EXPECT_TRUE(std::set<std::string>({"Akagi", "Kaga", "Soryu", "Hiryu", "Shokaku", "Zuikaku", "Taiho", "Unryu",
                                       "Amagi", "Katsuragi", "Shinano", "Junyo", "Hiyo", "Ryujo", "Zuiho"})
                    .count(std::string(TrimBlanks(japanese))))
        << japanese;
    // Types without a list of their own share that of another type: 78 reads list 20 and 90 reads
    // list 93, while 43 stands for itself.
    EXPECT_EQ(NameListType(78), 20);
    EXPECT_EQ(NameListType(90), 93);
    EXPECT_EQ(NameListType(43), 43);
}

TEST_F(NamesTest, TheFourthFieldGivesTwentyNames) {
    // Nineteen of the twenty names are carried, so the last one can come up just when the whole
    // list is offered.
    std::vector<std::string> taken(kSubs.begin(), kSubs.end() - 1);
    Carry(taken);
    EXPECT_EQ(std::string(TrimBlanks(Name(60001, 16))), "Gudgeon");
}

TEST_F(NamesTest, AStoppedClockStillFindsTheLastFreeName) {
    // With step 0 the time never moves by itself. The search must still reach the single free
    // name, and must end when there is none.
    clock_.SetStep(0);
    Carry(std::vector<std::string>(kSubs.begin() + 1, kSubs.end()));
    EXPECT_EQ(std::string(TrimBlanks(Name(60001, 16))), "Tang");
    // The unit named just before now carries Tang, so all twenty names are taken.
    EXPECT_TRUE(IsFallback(Name(60002, 16)));
}

TEST_F(NamesTest, TheFreeNamesComeUpAlikeOnAStillClock) {
    // Tang and Gudgeon are free: every draw that finds a carried name is followed by another
    // within the same millisecond, until one of the two comes up.
    Carry(std::vector<std::string>(kSubs.begin() + 1, kSubs.end() - 1));
    clock_.SetStep(0);
    std::map<std::string, int> names;
    const int calls = 800;
    for (int call = 0; call < calls; ++call) {
        // Moves the time between calls, by varying amounts, so that the draws do not all start
        // from the same millisecond.
        clock_.Advance(1000 + call % 7);
        // Without this reset the name from the previous round would still be carried, and each
        // call could just return the other free name.
        ObjectTable[60001] = ObjectRecord{};
        ++names[std::string(TrimBlanks(Name(60001, 16)))];
    }
    // The size has to be checked before the lookups below, because operator[] on a map adds a
    // missing key.
    EXPECT_EQ(names.size(), 2u);
    // The tolerance of 0.05 on 800 calls allows between 360 and 440 hits for each name.
    EXPECT_NEAR(names["Tang"] / double(calls), 0.5, 0.05);
    EXPECT_NEAR(names["Gudgeon"] / double(calls), 0.5, 0.05);
}

TEST_F(NamesTest, OtherTypesOnTheThirdAndFourthLinesGiveTen) {
    Carry(kCarriers);
    EXPECT_TRUE(IsFallback(Name(60001, 73))) << ObjectTable[60001].name.Str();
    // A name differing only by trailing blanks is taken.
    ClearGameState();
    // ClearGameState has wiped the nation along with the units, so it is set again before a list
    // is read.
    PlayerNation = 1;
    std::vector<std::string> nine(kCarriers.begin(), kCarriers.end() - 1);
    for (std::string& n : nine) n += "   ";
    Carry(nine);
    EXPECT_EQ(Name(60001, 73), "Randolph       ");
}

TEST_F(NamesTest, TheThirdFieldAloneGivesFifteen) {
    Carry({"Vulcan", "Prometheus", "Medusa", "Dixie", "Piedmont", "Hector", "Jason", "Ajax", "Cadmus", "Delta",
           "Markab", "Briareus", "Tutuila", "Vestal"});
    EXPECT_EQ(std::string(TrimBlanks(Name(60001, 93))), "Argonne");
    // The fifteenth name is on the unit named above, which must be alive for it to count as taken.
    ObjectTable[60001].alive = 1;  // now all fifteen are carried
    EXPECT_TRUE(IsFallback(Name(60002, 93)));
}

TEST_F(NamesTest, ComputerUnitsDoNotBlockThePlayersNames) {
    // Both sides now draw from the same file, so just the side of the carrier can decide whether a
    // name is free.
    ComputerNation = 1;
    for (int i = 0; i < 10; ++i) {
        ObjectTable[60201 + i].alive = 1;
        ObjectTable[60201 + i].name = kCarriers[static_cast<std::size_t>(i)];
    }
    EXPECT_FALSE(IsFallback(Name(60001, 73)));
    // Slot 60211 is on the side whose units carry all ten names, so nothing but the number rule is
    // left.
    EXPECT_TRUE(IsFallback(Name(60211, 73)));
}

TEST_F(NamesTest, UnreadableListsAreToldAndFallBackToTheNumberRule) {
    std::vector<std::string> told;
    // Replaces the hook so that messages land in this test's own list.
    Hooks().showMessage = [&](std::string_view text) { told.emplace_back(text); };
    // Each fault is told once, naming the file and the line, however many units meet it.
    const auto toldOnce = [&](const std::string& file, const std::string& what) {
        ASSERT_EQ(told.size(), 1u) << file;
        EXPECT_NE(told[0].find(file), std::string::npos) << told[0];
        EXPECT_NE(told[0].find(what), std::string::npos) << told[0];
        told.clear();
    };
    EXPECT_TRUE(IsFallback(Name(60001, 43)));
    EXPECT_TRUE(IsFallback(Name(60004, 43)));
    toldOnce("F30_NUSA.TXT", "no names for type 43");
    PlayerNation = 2;  // no file for the nation
    EXPECT_TRUE(IsFallback(Name(60002, 73)));
    EXPECT_TRUE(IsFallback(Name(60005, 73)));
    toldOnce("F30_NGER.TXT", "F30_NGER.TXT");
    PlayerNation = 0;  // no nation: nothing to read
    EXPECT_TRUE(IsFallback(Name(60003, 73)));
    EXPECT_TRUE(told.empty());
    PlayerNation = 1;
    // The short block offers its two names, then the number rule; nothing is wrong with it.
    std::set<std::string> names;
    // Type 78 reads the block of type 20. Both names are used up here, so the type 20 unit that
    // follows finds none.
    for (int i = 0; i < 2; ++i) names.insert(std::string(TrimBlanks(Name(static_cast<std::uint16_t>(60010 + i), 78))));
    EXPECT_EQ(names, (std::set<std::string>{"Temptress", "Surprise"}));
    EXPECT_TRUE(IsFallback(Name(60012, 20)));
    EXPECT_TRUE(told.empty());
    // A line that is not a type number before the block.
    WriteGameFile("BAZE/IME/F30_NUSA.TXT", "  73Alpha\n  xx\n  73 key\n  73Alpha\n");
    EXPECT_TRUE(IsFallback(Name(60013, 20)));
    toldOnce("F30_NUSA.TXT", "line 2: type number expected");
    // A new game tells the same fault again.
    ClearGameState();
    PlayerNation = 1;
    EXPECT_TRUE(IsFallback(Name(60014, 20)));
    toldOnce("F30_NUSA.TXT", "line 2");
}

TEST_F(NamesTest, PortLabels) {
    MissionRecord.region = 11;
    PortList[3] = {12, 40, 1, 1, 0, 1, 0};
    LabelCellCount = 8;
    // With 8 label cells port 3 takes its region's place name; with 5 it falls back to its cell,
    // written as column-row. The sixth number of the record chooses the prefix, 1 for "Major Port"
    // and 2 for "Port".
    EXPECT_EQ(PortLabel(3), "Major Port Wailuku");
    LabelCellCount = 5;
    EXPECT_EQ(PortLabel(3), "Major Port 12-40");
    MissionRecord.region = 8;
    PortList[3] = {7, 9, 2, 2, 0, 2, 0};
    LabelCellCount = 20;
    EXPECT_EQ(PortLabel(3), "Port 7-9");  // region 8 has no third name
    EXPECT_EQ(PlaceName(2), "Kuala Lumpur");
    PortList[11] = {3, 4, 2, 2, 0, 2, 0};
    LabelCellCount = 24;
    EXPECT_EQ(PortLabel(11), "Port 3-4");
    MissionRecord.region = 0;
    // Region 0 has no places, and the result is empty text rather than an error.
    EXPECT_EQ(PlaceName(1), "");
    MissionRecord.region = 15;
    // Place names are limited to 12 characters, so the last letter is cut; "Kuala Lumpur" just
    // fits.
    EXPECT_EQ(PlaceName(3), "San Francisc");
}

TEST_F(NamesTest, TheGameFoldersListsNameEveryType) {
    // Switches from the small test files to the real game folder, to check that its lists cover
    // the named unit types of all four nations.
    GameDir = BROADSIDE_GAME_DIR;
    GameType = 2;
    for (int nation = 1; nation <= 4; ++nation) {
        PlayerNation = static_cast<std::uint8_t>(nation);
        for (int type = 2; type <= 99; ++type) {
            if (UnitTypeTable[type].name.Empty()) continue;
            // Empties the slot so that the name from the previous type is not carried into this
            // draw.
            ObjectTable[60001] = {};
            EXPECT_FALSE(IsFallback(Name(60001, type))) << "nation " << nation << " type " << type;
        }
    }
}
