/*
 * Exercises the score tables from finding a place for a result, through entering it and reading
 * the file back, to the hall of fame that shows and clears them. Inputs travel through globals:
 * GameType picks the table that FindScorePosition searches, and the mission or campaign values
 * fill the new entry, so they are set before the call. ReadScoreTable loads a file into the shared
 * ScoreTable, which is how a write is checked. Faults collect in messages, told once until
 * ResetScoreReports. The window tests queue their steps on backend first, because ShowHallOfFame
 * blocks until the window closes.
 */
#include "screens/score_tables.h"

#include <filesystem>

#include "platform/input.h"
#include "screens/hall_of_fame.h"
#include "state/campaign.h"
#include "state/map_file.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "tests/screens/endgame_fixture.h"

namespace fs = std::filesystem;

namespace {

using ScoreTest = EndgameTest;

TEST_F(ScoreTest, PositionGoesBelowEqualScoresAndZeroNeverEnters) {
    GameType = 2;
    WriteTable(2, {900, 800, 700, 600, 500, 400, 300, 200, 100});
    // Row 2 already holds 800, so an equal score goes below it, to row 3: the earlier result keeps
    // its place.
    EXPECT_EQ(FindScorePosition(800), 3);
    EXPECT_EQ(FindScorePosition(901), 1);
    EXPECT_EQ(FindScorePosition(1), 10);  // an empty entry takes any score above 0
    EXPECT_EQ(FindScorePosition(0), 0);
    std::vector<int> full(15);
    for (int i = 0; i < 15; ++i) full[static_cast<std::size_t>(i)] = 1500 - 100 * i;  // lowest 100
    WriteTable(2, full);
    // In a full table an equal score would belong in row 16, which does not exist, so the answer
    // is 0, meaning no place. One point more takes row 15.
    EXPECT_EQ(FindScorePosition(100), 0);
    EXPECT_EQ(FindScorePosition(101), 15);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreTest, EnteringAResultShiftsTheTableAndWritesAllOfIt) {
    GameType = 1;
    PlayerNation = 3;
    MissionRecord.code = 44;
    MissionRecord.title = "FLEET CRUISERS";
    MissionResult = 2;
    std::vector<int> full(15);
    for (int i = 0; i < 15; ++i) full[static_cast<std::size_t>(i)] = 1500 - 100 * i;
    WriteTable(1, full);

    MissionScore = 150;  // position 15: nothing moves, the old 15th is replaced
    AddScore(1, "A name that is far too long");
    ReadScoreTable(1);
    EXPECT_EQ(ScoreTable[14].score, 200);
    EXPECT_EQ(ScoreTable[15].score, 150);
    // The name field holds 15 characters, so the cut falls after "is" and keeps the blank that
    // follows it.
    EXPECT_EQ(ScoreTable[15].name.Str(), "A name that is ");
    EXPECT_EQ(ScoreTable[15].nation, 3);
    EXPECT_EQ(ScoreTable[15].code, 44);
    EXPECT_EQ(ScoreTable[15].title.Str(), "FLEET CRUISERS");
    EXPECT_EQ(ScoreTable[15].gameType, 1);
    // MissionResult 2 counts as one plain victory; 3 would be a major and 1 a minor one. A mission
    // entry carries a single medal.
    EXPECT_EQ((std::array<int, 3>{ScoreTable[15].majorVictories, ScoreTable[15].victories, ScoreTable[15].minorVictories}),
              (std::array<int, 3>{0, 1, 0}));
    EXPECT_EQ(ScoreTable[15].rank, MissionRank());

    MissionScore = 2000;  // position 1: every entry moves down one, the last falls out
    AddScore(1, "");
    ReadScoreTable(1);
    EXPECT_EQ(ScoreTable[1].score, 2000);
    EXPECT_EQ(ScoreTable[1].name.Str(), "");
    // Row 2 now holds the old first score, 1500, and row 15 holds 1500 - 100 * 13 = 200. The 150
    // entered above is the one that fell out.
    for (int i = 2; i <= 15; ++i) EXPECT_EQ(ScoreTable[i].score, 1500 - 100 * (i - 2)) << i;
    // The file has a fixed size, 15 records of 52 bytes, however many rows are in use.
    EXPECT_EQ(fs::file_size(TablePath(1)), 780u);
    // The table is written by way of a ".part" file beside it, which must not be left behind after
    // a successful write.
    EXPECT_FALSE(fs::exists(TablePath(1).string() + ".part"));
}

TEST_F(ScoreTest, ACampaignEntryCountsTheMedalsOfItsMissions) {
    GameType = 3;
    PlayerNation = 2;
    // The code is wider than the entry's one-byte field: 0x1D3 is 467, and the entry keeps the low
    // byte, 467 - 256 = 211 or 0xD3.
    CampaignState.campaignCode = 0x1D3;
    CampaignState.title = "JAPAN CAMPAIGN";
    CampaignState.CampaignScore = 900;
    CampaignState.slots[1] = {3, 300, 600};
    CampaignState.slots[2] = {2, 300, 600};
    CampaignState.slots[3] = {3, 300, 600};
    CampaignState.slots[15] = {1, 0, 600};
    // A third major victory here would make the count below 3 instead of 2 if this slot were
    // included.
    CampaignState.slots[16] = {3, 0, 600};  // slot 16 has no medal
    AddScore(3, "Kurt");
    ReadScoreTable(3);
    const ScoreEntry& e = ScoreTable[1];
    EXPECT_EQ(e.code, 0xD3);
    EXPECT_EQ(e.title.Str(), "JAPAN CAMPAIGN");
    EXPECT_EQ(e.gameType, 3);
    EXPECT_EQ(e.score, 900);
    EXPECT_EQ((std::array<int, 3>{e.majorVictories, e.victories, e.minorVictories}), (std::array<int, 3>{2, 1, 1}));
    EXPECT_EQ(e.rank, CampaignRank());
}

TEST_F(ScoreTest, RankScalesFollowTheMissionsValues) {
    // MissionValue 650: marks 50 to 600 in steps of 50.
    ComputerSpending = 1429;  // Round(100.03) = 100
    MissionObjectives[1].type = ObjectiveTakePorts;
    // The expected ranks hold for this value alone, so the test stops here if the set-up yields
    // another.
    ASSERT_EQ(MissionValue(), 650);
    // The pairs sit on both sides of a mark. Each mark reached lifts the rank by one from 28: 599
    // passes 11 marks and gives 17, 600 passes 12 and gives 16. Beyond the last mark nothing more
    // is gained, even at 65535, the largest 16-bit score.
    const std::pair<int, int> mission[] = {{0, 28}, {49, 28}, {50, 27}, {100, 26}, {599, 17}, {600, 16}, {65535, 16}};
    for (auto [score, rank] : mission) {
        MissionScore = static_cast<std::uint16_t>(score);
        EXPECT_EQ(MissionRank(), rank) << score;
    }

    CampaignState.slots[1] = {2, 0, 600};
    CampaignState.slots[2] = {3, 0, 700};
    CampaignState.slots[3] = {0, 0, 5000};  // a lost mission counts for nothing
    // The two missions that were won are worth 600 + 700 = 1300, and the marks fit steps of 1300 /
    // 28, about 46.43. The first rounds to 46, and the 27th, 1253.57, to 1254, which gives rank 1.
    const std::pair<int, int> campaign[] = {{0, 28}, {45, 28}, {46, 27}, {1253, 2}, {1254, 1}};
    for (auto [score, rank] : campaign) {
        CampaignState.CampaignScore = static_cast<std::uint16_t>(score);
        EXPECT_EQ(CampaignRank(), rank) << score;
    }
}

TEST_F(ScoreTest, RankNamesComeFromTheNationsFile) {
    EXPECT_EQ(RankName(1, 1), "Fleet Admiral");
    EXPECT_FALSE(RankName(4, 28).empty());
    // Nations run from 1 to 4 and ranks from 1 to 28; numbers outside give an empty name without a
    // message.
    EXPECT_EQ(RankName(0, 1), "");
    EXPECT_EQ(RankName(5, 1), "");
    EXPECT_EQ(RankName(1, 29), "");
    EXPECT_EQ(RankName(1, 0), "");
    // A file of our own: blank lines and leading blanks skipped, 6 characters passed over,
    // 23 characters of name trimmed; number 257 is rank 1 taken modulo 256.
    fs::remove(fs::path(GameDir) / "BAZE" / "RANK");
    // After the 3, the six x are passed over. The next 23 characters are two blanks, the 16 of the
    // name and five blanks, so "rest of the line" lies just outside the field.
    WriteGameFile("BAZE/RANK/2RANK.TXT",
                  "\r\n   3xxxxxx  Kapitaen zur See     rest of the line\r\n257......Grossadmiral\r\n");
    EXPECT_EQ(RankName(2, 3), "Kapitaen zur See");
    EXPECT_EQ(RankName(2, 1), "Grossadmiral");
    // A rank that a readable file does not list is no fault: the name is empty and nothing is
    // told.
    EXPECT_EQ(RankName(2, 2), "");
    EXPECT_TRUE(messages.empty());
    // A missing file: empty names, told once.
    EXPECT_EQ(RankName(3, 1), "");
    EXPECT_EQ(RankName(3, 2), "");
    EXPECT_EQ(messages.size(), 1u);
    // Forgetting what was told lets the same missing file be reported a second time.
    ResetScoreReports();
    EXPECT_EQ(RankName(3, 1), "");
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(ScoreTest, DamagedOrMissingTablesReadWithoutHarm) {
    // Length bytes past their fields, a nation and a rank out of range.
    ScoreTableType t;
    t[1].score = 500;
    t[1].gameType = 2;
    t[2] = t[1];
    t[2].nation = 1;
    t[2].rank = 20;
    t[2].score = 400;
    std::vector<std::uint8_t> bytes = EncodeScoreTable(t);
    // Record 1 starts at byte 0, so these offsets are those of its fields. Record 2 stays valid,
    // to show that one bad entry does not take its neighbours with it.
    bytes[0] = 200;   // name length
    bytes[16] = 9;    // nation
    bytes[18] = 255;  // title length
    bytes[51] = 99;   // rank
    bytes.resize(52 * 3 + 7);  // short: three whole records and a piece
    WriteGameFile("BAZE/SK2.OBJ", std::string(bytes.begin(), bytes.end()));
    ReadScoreTable(2);
    EXPECT_EQ(ScoreTable[1], ScoreEntry{}) << "fields out of their ranges: the entry is left out";
    EXPECT_EQ(ScoreTable[2].score, 400);
    EXPECT_EQ(ScoreTable[4], ScoreEntry{});
    // The bad fields and the short length are faults of one file and give one message between
    // them.
    EXPECT_EQ(messages.size(), 1u);
    ReadScoreTable(2);
    EXPECT_EQ(messages.size(), 1u) << "told once";

    // A missing table reads as empty, is not created by reading; entering a result writes it.
    fs::remove(TablePath(1));
    GameType = 1;
    MissionScore = 10;
    MissionResult = 1;
    EXPECT_EQ(FindScorePosition(10), 1);
    EXPECT_FALSE(fs::exists(TablePath(1)));
    AddScore(1, "New");
    EXPECT_EQ(fs::file_size(TablePath(1)), 780u);
}

TEST_F(ScoreTest, ATableThatIsNotFifteenRecordsIsToldOnceAndShowsTheEntriesItCouldRead) {
    WriteTable(2, {900, 800});
    std::vector<std::uint8_t> bytes = ReadFileBytes(TablePath(2));
    // Records 3 to 15 of noise, and a long tail after them.
    std::uint32_t noise = 12345;
    // Starts at byte 104, behind the two good records. The fixed seed gives the same noise on
    // every run, and the unsigned arithmetic wraps by definition, so the result is repeatable.
    for (std::size_t i = 2 * ScoreRecordSize; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>((noise = noise * 1103515245 + 12345) >> 16);
    bytes.resize(20000, 0x41);
    WriteGameFile("BAZE/SK2.OBJ", std::string(bytes.begin(), bytes.end()));
    ReadScoreTable(2);
    EXPECT_EQ(ScoreTable[1].score, 900);
    EXPECT_EQ(ScoreTable[2].score, 800);
    for (int i = 3; i <= 15; ++i) EXPECT_EQ(ScoreTable[i], ScoreEntry{}) << "no garbage in row " << i;
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SK2.OBJ"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("damaged"), std::string::npos) << messages[0];
    ReadScoreTable(2);
    EXPECT_EQ(messages.size(), 1u) << "told once";

    // The entry goes in, and the table is written whole as 15 records: what the message said.
    GameType = 2;
    // 850 belongs between the two entries that survived: it takes row 2 and pushes 800 down to row
    // 3.
    MissionScore = 850;
    MissionResult = 2;
    EXPECT_TRUE(AddScore(2, "New"));
    EXPECT_EQ(fs::file_size(TablePath(2)), 780u);
    // Without this a table that was still damaged would stay silent, and the count below would
    // prove nothing.
    ResetScoreReports();
    ReadScoreTable(2);
    EXPECT_EQ(ScoreTable[2].name.Str(), "New");
    EXPECT_EQ(ScoreTable[3].score, 800);
    EXPECT_EQ(messages.size(), 1u) << "the rewritten table is whole";
}

TEST_F(ScoreTest, ATableThatCannotBeReadOrWrittenTakesNoResultWithoutSayingSo) {
    GameType = 2;
    MissionScore = 500;
    MissionResult = 2;
    // A folder where the table should be: its read fails after the open.
    fs::remove(TablePath(2));
    fs::create_directory(TablePath(2));
    // The answer is the same 0 as for a score too low, so the caller offers no entry; the message
    // tells the two cases apart.
    EXPECT_EQ(FindScorePosition(500), 0) << "no place in a table that cannot be read";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SK2.OBJ"), std::string::npos) << messages[0];
    EXPECT_FALSE(AddScore(2, "Lost"));
    EXPECT_TRUE(fs::is_directory(TablePath(2)));

    // A table that reads but cannot be replaced: the failed entry is told.
    fs::remove(TablePath(2));
    WriteTable(2, {900});
    // A folder under the temporary file's name keeps the writer from creating it, while the table
    // itself stays readable.
    fs::create_directory(TablePath(2).string() + ".part");
    messages.clear();
    EXPECT_FALSE(AddScore(2, "Lost"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SK2.OBJ"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("not entered"), std::string::npos) << messages[0];
    // ClearScoreTable takes its table from this global, not from an argument.
    ScoreTableShown = 2;
    EXPECT_FALSE(ClearScoreTable());
    EXPECT_EQ(messages.size(), 2u);
    ReadScoreTable(2);
    EXPECT_EQ(ScoreTable[1].score, 900) << "the table as it was";
}

TEST_F(ScoreTest, ReaderAndWriterNameTheSameFileWhateverItsCase) {
    fs::rename(TablePath(2), fs::path(GameDir) / "BAZE" / "sk2.obj");
    GameType = 2;
    MissionScore = 77;
    MissionResult = 3;
    AddScore(2, "Case");
    // Where names are case-sensitive, a writer that used its own spelling would have made a second
    // file here.
    EXPECT_FALSE(fs::exists(TablePath(2)));
    ReadScoreTable(2);
    EXPECT_EQ(ScoreTable[1].score, 77);
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreTest, HallOfFameClearsItsTableOnlyAfterYes) {
    WriteTable(3, {300, 200});
    TF88_SKOR& hall = F88_SKOR();
    const auto before = ReadFileBytes(TablePath(3));
    auto* clean = Named<platform::Button>(hall, "btCLEAN");
    auto* campaign = Named<platform::Button>(hall, "btCAM");
    auto* ok = Named<platform::Button>(hall, "btOK");
    // Named gives null for a control that is missing or of another type, and the steps below
    // dereference all three.
    ASSERT_TRUE(clean && campaign && ok);
    backend.Then([&] { backend.Click(*campaign); });
    backend.Then([&] {
        EXPECT_EQ(ScoreTableShown, 3);
        EXPECT_EQ(Named<platform::Label>(hall, "lbIME")->Caption(), "CAMPAIGN");
        backend.Click(*clean);
    });
    // The click before this opens the question, so the answer has to be a step of its own that
    // runs while the box is up.
    backend.Then([&] { backend.Press('N'); });
    backend.Then([&] {
        EXPECT_EQ(ReadFileBytes(TablePath(3)), before) << "No leaves the file";
        backend.Click(*clean);
    });
    backend.Then([&] { backend.Press('Y'); });
    backend.Then([&] { backend.Click(*ok); });
    ShowHallOfFame(1);
    EXPECT_EQ(ReadFileBytes(TablePath(3)), std::vector<std::uint8_t>(780, 0));
    // The checks inside the steps count only if the steps ran, so the script must be used up.
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ScoreTest, HallOfFameDrawsEachMedalOnAWhiteCardBesideTheLast) {
    ScoreTableType t;
    ScoreEntry& e = t[1];
    e.name = "Medals";
    e.nation = 1;
    e.gameType = 1;
    e.score = 900;
    e.rank = 20;
    e.majorVictories = 1;
    // With no plain victory between them, the minor medal must close up to the second place, 284 +
    // 24 = 308, and leave no gap.
    e.minorVictories = 1;
    const std::vector<std::uint8_t> bytes = EncodeScoreTable(t);
    WriteGameFile("BAZE/SK1.OBJ", std::string(bytes.begin(), bytes.end()));
    TF88_SKOR& hall = F88_SKOR();
    backend.Then([&] {
        const platform::Bitmap shot = platform::HeadlessBackend::Snapshot(hall);
        // Row 1's bar runs from y 100 to 116; the medals stand at 284 and 308, 95 to 126.
        EXPECT_EQ(shot.Pixel(285, 105), platform::colors::kWhite) << "the card's white corner";
        EXPECT_EQ(shot.Pixel(309, 105), platform::colors::kWhite);
        EXPECT_EQ(shot.Pixel(333, 105), platform::colors::kSilver) << "no third medal";
        platform::Bitmap medal(70, 100, platform::colors::kWhite);
        hall.MedalPictureList.Draw(medal.GetCanvas(), 0, 0, 2);  // the minor victory's
        // Compares the shrunken medal with its 70 by 100 picture at about the same spot: row 26 of
        // 31 answers to row 83 of 100.
        EXPECT_EQ(shot.Pixel(308 + 11, 95 + 26), medal.Pixel(35, 83));
        backend.Click(*Named<platform::Button>(hall, "btOK"));
    });
    ShowHallOfFame(1);
    EXPECT_TRUE(backend.ScriptDone());
}

}  // namespace
