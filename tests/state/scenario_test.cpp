/*
 * Checks the fixed 168 byte layout of a scenario record and the small rules for reading its
 * fields. Sample fills a record that is encoded and compared byte by byte, then decoded again to
 * show that nothing is lost. The last test covers the mission list and the coded type numbers
 * without going through bytes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/record_io.h"
#include "state/scenario.h"

namespace {
ScenarioRecord Sample() {
    ScenarioRecord s;
    s.number = 5;
    s.code = 42;
    s.kind = 3;
    // The title fills its field completely: the length goes to byte 4 and the text to bytes 5 to
    // 29.
    s.title = "Battle of the Coral Sea 1";  // 25 characters
    s.playerNation = 1;
    s.computerNation = 4;
    s.missionCodes = {11, 12, 13, 14};
    // The two bytes differ, so a swapped byte order would show: 2 is stored first, then 1.
    s.mapNumber = 0x0102;
    s.region = 16;
    s.mapCheck = 777;
    s.objectiveCheck = 888;
    s.startPoints = 1500;
    s.artilleryPercent = 170;
    s.artilleryKinds = 3;
    s.portAttackInterval = 4;
    s.purchaseRestriction = 2;
    s.garrisonFlag = 1;
    s.objectives[0] = {1, 10, 15, 20, 0, 0, 0, 0, 0, 0, 30};
    s.objectives[1] = {4, 3, 2, 1, 0, 73, 0, 7, 1, 0, 25};
    s.specialNameA = "Enterprise";
    s.specialNameB = "Akagi";
    s.specialTypeA = 73;
    s.specialTypeB = 173;
    s.groupSelector1 = 210;
    s.groupSelector2 = 150;
    s.placements[0] = {43, 5, 6};
    s.placements[5] = {63, 9, 10};
    s.placementFacing = 6;
    return s;
}
}  // namespace

TEST(ScenarioRecord, FieldsSitAtTheirOffsets) {
    const std::vector<std::uint8_t> b = EncodeScenarioRecord(Sample());
    // Stops the test on a wrong size, since the indexes below would otherwise run past the end.
    ASSERT_EQ(b.size(), ScenarioRecordSize);
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[1], 0);
    EXPECT_EQ(b[2], 42);
    EXPECT_EQ(b[3], 3);
    EXPECT_EQ(b[4], 25);
    EXPECT_EQ(b[5], 'B');
    EXPECT_EQ(b[29], '1');
    EXPECT_EQ(b[41], 1);
    EXPECT_EQ(b[42], 4);
    EXPECT_EQ(b[54], 11);
    EXPECT_EQ(b[57], 14);
    EXPECT_EQ(b[58], 0);  // the list of four codes ends in a 0
    EXPECT_EQ(b[72], 0x02);
    EXPECT_EQ(b[73], 0x01);
    EXPECT_EQ(b[74], 16);
    // 1500 needs two bytes: 220 + 5 * 256, low byte first.
    EXPECT_EQ(b[80] | b[81] << 8, 1500);
    EXPECT_EQ(b[82], 170);
    EXPECT_EQ(b[84], 3);
    EXPECT_EQ(b[87], 4);
    EXPECT_EQ(b[88], 2);
    EXPECT_EQ(b[89], 1);
    EXPECT_EQ(b[90], 1);
    EXPECT_EQ(b[91], 10);
    EXPECT_EQ(b[100], 30);
    // An objective takes 11 bytes, so the second starts at 90 + 11 = 101 and its sixth value, 73,
    // lies at 106.
    EXPECT_EQ(b[101], 4);
    EXPECT_EQ(b[106], 73);
    EXPECT_EQ(b[108], 7);
    EXPECT_EQ(b[112], 10);
    EXPECT_EQ(b[113], 'E');
    EXPECT_EQ(b[128], 5);
    EXPECT_EQ(b[144], 73);
    EXPECT_EQ(b[145], 173);
    EXPECT_EQ(b[146], 210);
    EXPECT_EQ(b[147], 150);
    EXPECT_EQ(b[148], 43);
    EXPECT_EQ(b[149], 5);
    EXPECT_EQ(b[150], 6);
    // A placement takes 3 bytes, so number 5 starts at 148 + 15 = 163, and the facing follows the
    // sixth one at 166.
    EXPECT_EQ(b[163], 63);
    EXPECT_EQ(b[166], 6);
    // Scenario numbers start at 1, so number 5 lies behind four records: 4 * 168 = 672.
    EXPECT_EQ(ScenarioRecordOffset(5), 672u);
}

TEST(ScenarioRecord, RoundTripsByteForByte) {
    const ScenarioRecord s = Sample();
    EXPECT_EQ(DecodeScenarioRecord(EncodeScenarioRecord(s)), s);
    // Arbitrary bytes, filler and string filler included, come back unchanged.
    std::vector<std::uint8_t> raw(ScenarioRecordSize);
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<std::uint8_t>(i * 37 + 11);
    // These are string length bytes. A length beyond its field would be cut on decoding and not
    // come back unchanged, so they get one that fits.
    for (std::size_t at : {4u, 30u, 43u, 112u, 128u}) raw[at] = 7;
    EXPECT_EQ(EncodeScenarioRecord(DecodeScenarioRecord(raw)), raw);
    // A title of 12 characters: its filler is not part of it.
    raw[4] = 12;
    EXPECT_EQ(DecodeScenarioRecord(raw).title.Length(), 12u);
    // A length of 200 is limited to the 25 characters the field can hold.
    raw[4] = 200;
    EXPECT_EQ(DecodeScenarioRecord(raw).title.Length(), 25u);
    // One byte short of a full record is enough to be refused.
    raw.resize(167);
    EXPECT_THROW(DecodeScenarioRecord(raw), RecordIoError);
}

TEST(ScenarioRecord, CampaignListsAndSelectors) {
    ScenarioRecord s = Sample();
    EXPECT_EQ(CampaignMissionCount(s), 4);
    // A full list has no closing 0, so the count must stop at the 16th entry by itself.
    s.missionCodes.fill(9);
    EXPECT_EQ(CampaignMissionCount(s), 16);
    struct Case { int selector, type; bool takes; };
    // A selector below 100 takes just its own type. 110 takes the tens group 10 to 19, 210 reaches
    // from 10 to 49, and 0 takes nothing, not even type 0.
    for (const Case& c : {Case{210, 10, true}, Case{210, 49, true}, Case{210, 50, false}, Case{210, 9, false},
                          Case{110, 10, true}, Case{110, 19, true}, Case{110, 20, false}, Case{150, 59, true},
                          Case{170, 79, true}, Case{170, 80, false}, Case{63, 63, true}, Case{63, 64, false},
                          Case{0, 0, false}}) {
        EXPECT_EQ(SelectorTakesType(c.selector, c.type), c.takes) << c.selector << " " << c.type;
    }
    // Adding 100 to a type marks the computer's unit: 156 is type 56 on the computer's side, 73 is
    // the player's.
    EXPECT_TRUE(SpecialUnitIsComputer(156));
    EXPECT_EQ(SpecialUnitType(156), 56);
    EXPECT_FALSE(SpecialUnitIsComputer(73));
    EXPECT_EQ(SpecialUnitType(73), 73);
}
