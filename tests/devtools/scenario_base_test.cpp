/*
 * Runs the scenario base writer against a scratch game folder and decodes the file it leaves, so
 * the tests check stored bytes and not the tables in memory. The fixture points the global GameDir
 * at that folder and collects the messages sent through the hook, and it puts the globals back
 * afterwards. Tests that need the file set GFINALE to 0, call WriteScenarioBase, then cut records
 * out of Bytes() by their number. The last tests cover the two ways in which nothing gets written:
 * the flag set to 1, and a missing folder.
 */
#include "devtools/scenario_base.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/record_io.h"

namespace fs = std::filesystem;

namespace {

// GameDir, GFINALE and the hooks are process-wide, so each test borrows them in SetUp and returns
// them in TearDown. A test may change GFINALE freely, since the fixture saved it first.
class ScenarioBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps parallel runs of the test program apart. An id can come round
        // again, so leftovers under the same name are removed before the folders are made.
        dir_ = fs::temp_directory_path() / ("scenario_base_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "BAZE" / "SCEN");
        savedDir_ = GameDir;
        savedFinale_ = GFINALE;
        GameDir = dir_.string();
        GameHooks h;
        // The hook captures this fixture, which is why TearDown has to reset the hooks before the
        // object goes away. The text arrives as a view and is copied into messages_, so it can be
        // compared after the call.
        h.showMessage = [this](std::string_view text) { messages_.emplace_back(text); };
        InstallHooks(h);
    }
    void TearDown() override {
        ResetHooks();
        GameDir = savedDir_;
        GFINALE = savedFinale_;
        fs::remove_all(dir_);
    }
    fs::path File() const { return dir_ / "BAZE" / "SCEN" / "SCENARIO.FLS"; }
    // Stream buffer iterators read the raw bytes without skipping whitespace. A file that can't be
    // opened gives an empty vector, which the size check in the first test would catch.
    std::vector<std::uint8_t> Bytes() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    std::string savedDir_;
    std::uint8_t savedFinale_ = 0;
    std::vector<std::string> messages_;
};

TEST_F(ScenarioBaseTest, DeveloperPathWritesTheWholeTable) {
    GFINALE = 0;
    WriteScenarioBase();
    ASSERT_EQ(messages_, std::vector<std::string>{ScenarioBaseMessage});
    const auto bytes = Bytes();
    // This has to be an ASSERT: the loop below takes subspans up to record 72, and a shorter file
    // would put them out of range.
    ASSERT_EQ(bytes.size(), 72u * ScenarioRecordSize);

    std::vector<ScenarioRecord> records;
    // Record numbers start at 1 and vector indexes at 0, so record n ends up in records[n - 1].
    // Campaign 47 is therefore records[46] further down.
    for (int n = 1; n <= 72; ++n) {
        records.push_back(DecodeScenarioRecord(
            std::span(bytes).subspan(ScenarioRecordOffset(n), ScenarioRecordSize)));
        EXPECT_EQ(records.back().number, n);
        EXPECT_LE(records.back().title.Length(), 25u);
    }
    int kinds[4] = {};
    std::set<int> codes, missionCodes;
    for (const auto& r : records) {
        // The kind is used as an index into kinds[4] on the next line, so a bad value must stop
        // the test here. Element 0 stays unused.
        ASSERT_TRUE(r.kind >= 1 && r.kind <= 3) << r.number;
        ++kinds[r.kind];
        // insert reports false in second when the code is already in the set, so a code shared by
        // two records of whatever kind fails here.
        EXPECT_TRUE(codes.insert(r.code).second) << "code " << int(r.code) << " twice";
        if (r.kind == 2) missionCodes.insert(r.code);
        // Kind 3 records are the campaigns. They hold a list of mission codes instead of a map of
        // their own, so both check values must be 0, while kinds 1 and 2 need them nonzero.
        if (r.kind != 3) {
            EXPECT_NE(r.mapNumber, 0) << r.number;
            EXPECT_TRUE(r.region >= 1 && r.region <= 17) << r.number;
            EXPECT_NE(r.mapCheck, 0) << r.number;
            EXPECT_NE(r.objectiveCheck, 0) << r.number;
        } else {
            EXPECT_EQ(r.mapCheck, 0);
            EXPECT_EQ(r.objectiveCheck, 0);
        }
    }
    // The three counts add up to the whole table: 26 + 44 + 2 = 72.
    EXPECT_EQ(kinds[1], 26);
    EXPECT_EQ(kinds[2], 44);
    EXPECT_EQ(kinds[3], 2);

    const ScenarioRecord& usn = records[46];
    const ScenarioRecord& japan = records[47];
    EXPECT_EQ(CampaignMissionCount(usn), 15);
    EXPECT_EQ(CampaignMissionCount(japan), 10);
    // A campaign refers to its missions by code and not by record number, and each code must
    // belong to a record of kind 2.
    for (const ScenarioRecord* c : {&usn, &japan})
        for (int i = 0; i < CampaignMissionCount(*c); ++i)
            EXPECT_TRUE(missionCodes.count(c->missionCodes[i])) << "campaign code " << int(c->missionCodes[i]);

    // Titles keep their trailing blanks; role titles stay within the field.
    EXPECT_EQ(records[49].title.Str(), "IMPERIAL NAVY I ");
    EXPECT_EQ(records[51].title.Str(), "KRIEGSMARINE II ");
    // rfind with position 0 can only match at the very start, so a result of 0 means the title
    // begins with the prefix; otherwise it returns npos.
    for (int n : {40, 44, 45, 46}) EXPECT_EQ(records[n - 1].title.Str().rfind("FREE HUNT ", 0), 0u) << n;
}

TEST_F(ScenarioBaseTest, RecordsCarryTheirTablesFields) {
    GFINALE = 0;
    WriteScenarioBase();
    const auto bytes = Bytes();
    auto rec = [&](int n) {
        return DecodeScenarioRecord(std::span(bytes).subspan(ScenarioRecordOffset(n), ScenarioRecordSize));
    };
    const ScenarioRecord pearl = rec(1);
    EXPECT_EQ(pearl.code, 42);
    EXPECT_EQ(pearl.mapNumber, 521);
    EXPECT_EQ(pearl.objectives[0], (ObjectiveRecord{2, 5, 4, 3, 0, 0, 0, 0, 0, 0, 22}));
    // Only the first objective is filled in for this record; the second must decode to the default
    // value.
    EXPECT_EQ(pearl.objectives[1], ObjectiveRecord{});
    EXPECT_EQ(pearl.placements[4], (FixedPlacement{73, 25, 34}));
    EXPECT_EQ(pearl.placementFacing, 4);
    EXPECT_EQ(pearl.portAttackInterval, 1);

    const ScenarioRecord wales = rec(24);
    EXPECT_EQ(wales.specialTypeA, 166);
    EXPECT_EQ(wales.specialNameB.Str(), "REPULSE");
    EXPECT_EQ(wales.specialTypeB, 156);
    EXPECT_LE(wales.specialNameA.Length(), 15u);

    // Slots 1 to 30 without placements face north; later ones keep 0.
    EXPECT_EQ(rec(10).placementFacing, 6);
    EXPECT_EQ(rec(10).placements[0].x, 0);
    EXPECT_EQ(rec(40).placementFacing, 0);

    const ScenarioRecord leyte = rec(10);
    EXPECT_EQ(leyte.objectives[0].type, 4);
    EXPECT_EQ(leyte.objectives[0].port, 6);
    EXPECT_EQ(leyte.artilleryPercent, 200);
    EXPECT_EQ(rec(11).purchaseRestriction, 4);

    const ScenarioRecord campaign = rec(47);
    EXPECT_EQ(campaign.code, 211);
    EXPECT_EQ(campaign.playerNation, 1);
    EXPECT_EQ(campaign.computerNation, 0);
    EXPECT_EQ(campaign.mapNumber, 0);
    EXPECT_EQ(campaign.missionCodes[0], 42);
    // With 15 missions the codes fill indexes 0 to 14, so index 15 is the first one past the list
    // and must be 0.
    EXPECT_EQ(campaign.missionCodes[15], 0);
}

// A few whole rows written out: any field of a hand-kept table can slip.
TEST_F(ScenarioBaseTest, WholeRecordsMatchTheirRows) {
    // Builds an expected record from plain ints, narrowing each to its field's width. It covers
    // only the first objective; special ships, placements and facing keep their defaults until the
    // caller sets them through want.back().
    auto row = [](int number, int code, int kind, const char* title, int player, int computer, int map,
                  int region, int points, int artillery, int kinds, int attackEvery, int restriction,
                  ObjectiveRecord objective, int selector1, int selector2) {
        ScenarioRecord r;
        r.number = std::uint16_t(number), r.code = std::uint8_t(code), r.kind = std::uint8_t(kind);
        r.title = title;
        r.playerNation = std::uint8_t(player), r.computerNation = std::uint8_t(computer);
        r.mapNumber = std::uint16_t(map), r.region = std::uint8_t(region);
        r.startPoints = std::uint16_t(points), r.artilleryPercent = std::uint16_t(artillery);
        r.artilleryKinds = std::uint8_t(kinds), r.portAttackInterval = std::uint8_t(attackEvery);
        r.purchaseRestriction = std::uint8_t(restriction);
        r.objectives[0] = objective;
        r.groupSelector1 = std::uint8_t(selector1), r.groupSelector2 = std::uint8_t(selector2);
        return r;
    };
    std::vector<ScenarioRecord> want;
    want.push_back(row(33, 172, 2, "TOKIO EXPRESS", 4, 1, 61, 4, 400, 50, 2, 100, 0,
                       {4, 8, 7, 6, 0, 3, 0, 7, 0, 0, 16}, 150, 160));
    want.back().placements = {{{3, 22, 2}, {3, 24, 2}, {3, 9, 35}, {3, 10, 35}, {53, 11, 35}, {53, 23, 2}}};
    want.back().placementFacing = 6;
    want.push_back(row(13, 52, 2, "BRISBANE CONVOY", 1, 4, 506, 13, 450, 100, 3, 0, 2,
                       {4, 10, 8, 6, 0, 3, 0, 3, 0, 0, 26}, 210, 140));
    // Record 13 has no placements but lies in slots 1 to 30, so it still expects facing 6. Record
    // 3 below lies in that range too, but it has placements and keeps the default facing.
    want.back().placementFacing = 6;
    want.push_back(row(3, 72, 2, "CORAL SEA", 1, 4, 550, 16, 120, 100, 1, 0, 0,
                       {3, 14, 18, 24, 0, 73, 4, 0, 0, 0, 0}, 110, 170));
    want.back().specialNameA = "HMAS PERTH", want.back().specialTypeA = 56;
    want.back().specialNameB = "HMAS HOBART", want.back().specialTypeB = 53;
    want.back().placements[0] = {56, 7, 18}, want.back().placements[1] = {53, 6, 17};
    want.push_back(row(68, 216, 1, "FREE HUNT PACIFIC", 1, 4, 500, 9, 2950, 0, 3, 2, 0,
                       {5, 3, 54, 69, 0, 0, 1, 0, 0, 0, 0}, 0, 0));
    want.push_back(row(52, 230, 1, "KRIEGSMARINE II ", 2, 3, 241, 4, 1800, 0, 0, 0, 0,
                       {5, 18, 26, 38, 0, 0, 0, 0, 0, 0, 0}, 170, 160));

    GFINALE = 0;
    WriteScenarioBase();
    const auto bytes = Bytes();
    // The expected record is taken by value because its two check fields are overwritten in the
    // loop.
    for (ScenarioRecord w : want) {
        const ScenarioRecord got =
            DecodeScenarioRecord(std::span(bytes).subspan(ScenarioRecordOffset(w.number), ScenarioRecordSize));
        w.mapCheck = got.mapCheck, w.objectiveCheck = got.objectiveCheck;  // their weights are free
        const auto a = EncodeScenarioRecord(got), b = EncodeScenarioRecord(w);
        // The comparison itself is made on the decoded records; the encoded forms serve only to
        // name the first differing byte in the failure message.
        const auto at = std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin();
        EXPECT_TRUE(got == w) << "record " << w.number << " differs from byte " << at;
    }
}

TEST_F(ScenarioBaseTest, CampaignsListTheirMissionsInOrder) {
    // codes[i] and records[i] describe the same mission: in campaign 47 the second entry is code
    // 72, held by record 3.
    struct Campaign {
        int number;
        std::vector<int> codes, records;
    };
    const Campaign campaigns[] = {
        {47, {42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92},
         {1, 3, 13, 6, 2, 14, 8, 12, 15, 10, 17, 20, 66, 64, 18}},
        {48, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}, {4, 29, 24, 11, 16, 7, 38, 5, 33, 23}},
    };
    GFINALE = 0;
    WriteScenarioBase();
    const auto bytes = Bytes();
    auto rec = [&](int n) {
        return DecodeScenarioRecord(std::span(bytes).subspan(ScenarioRecordOffset(n), ScenarioRecordSize));
    };
    for (const Campaign& c : campaigns) {
        const ScenarioRecord campaign = rec(c.number);
        // The count is asserted before the loop indexes the mission codes with the expected list's
        // length.
        ASSERT_EQ(CampaignMissionCount(campaign), int(c.codes.size())) << c.number;
        for (std::size_t i = 0; i < c.codes.size(); ++i) {
            EXPECT_EQ(int(campaign.missionCodes[i]), c.codes[i]) << c.number << " mission " << i + 1;
            const ScenarioRecord mission = rec(c.records[i]);
            EXPECT_EQ(int(mission.code), c.codes[i]) << "record " << c.records[i];
            EXPECT_EQ(mission.kind, 2) << "record " << c.records[i];
        }
    }
}

TEST_F(ScenarioBaseTest, ReleaseFlagWritesNothing) {
    GFINALE = 1;
    WriteScenarioBase();
    EXPECT_FALSE(fs::exists(File()));
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before ScenarioBaseInit runs and the file is read back.
        std::ofstream(File(), std::ios::binary) << "kept";
    }
    // The start-up entry point must respect the flag as well: the four bytes stay as they are and
    // no message is shown.
    ScenarioBaseInit();
    EXPECT_EQ(Bytes(), (std::vector<std::uint8_t>{'k', 'e', 'p', 't'}));
    EXPECT_TRUE(messages_.empty());
}

TEST_F(ScenarioBaseTest, UnwritableFolderIsAnError) {
    GFINALE = 0;
    // Only the scratch root remains, so the write fails at the missing BAZE folder. The writer has
    // to report that by throwing and not create the folders itself.
    fs::remove_all(dir_ / "BAZE");
    EXPECT_THROW(WriteScenarioBase(), RecordIoError);
}

}  // namespace
