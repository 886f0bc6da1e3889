/*
 * Checks that a running game survives the way into a saved file and back, and that a file which
 * cannot be used leaves the running game alone. One test spells out the expected bytes by hand;
 * others encode a mission, clear or replace the global state, apply the bytes and compare the
 * board and a second encoding. Damaged and random files are applied between snapshots of the
 * state. The last tests drive the save and load dialogs with scripted keys. Since the game lives
 * in globals, the state has to be changed between encoding and loading, or a field the load
 * forgets would still look right.
 */
#include "screens/saved_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <random>

#include "engine/combat/last_seen.h"
#include "engine/combat/shots.h"
#include "engine/movement/board_check.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "screens/game_snapshot.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/mission_setup.h"
#include "screens/purchase_rules.h"
#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "tests/state/state_fixture.h"
#include "tests/support/test_board.h"
#include "view/air_deployment.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

namespace fs = std::filesystem;

namespace {

// These are scenario codes, as SetUpScenario takes them. The saved file holds the record number
// instead, so the two must not be mixed.
constexpr std::uint8_t kPearlHarbor = 42;  // record 1 of the game folder's scenario file, map 521
constexpr std::uint8_t kConquerOfJapan = 92;  // more units of both sides than PEARL HARBOR

// A game folder of its own: the real data, and a SAVE folder for this test.
struct SavedGameTest : StateTest {
    SavedGameTest() {
        const fs::path dir = UseTempGameDir();
        // The data folders are links, so a test can remove or replace one in its own folder
        // without touching the real data behind it.
        for (const char* sub : {"BAZE", "BMP"}) fs::create_directory_symlink(fs::path(BROADSIDE_GAME_DIR) / sub, dir / sub);
        messages_.clear();
        Hooks().showMessage = [this](std::string_view text) { messages_.emplace_back(text); };
    }

    // A real mission set up, then played a little by hand: a turn, money, a score, a loss, a
    // captured port, a last-seen marker under a hidden computer ship.
    void SetUpPlayedMission() {
        GameType = 2;
        DifficultyLevel = 2;
        ASSERT_TRUE(SetUpScenario(kPearlHarbor));
        GameTime = 6;
        // A negative amount, so that the sign has to survive the file as well as the amount.
        PlayerMoney = -250;
        MissionScore = 1234;
        ComputerSpending = 350;
        AddLoss(20, 1);
        AddLoss(52, 2);
        PortRecord& port = PortList[1];
        port.owner = port.owner == 1 ? 2 : 1;
        port.noReward = 1;
        // The cell must follow the new owner, because tests compare the whole map after a load
        // that rebuilds it from the port records. A port of kind 1 gives 3700 or 3800, another
        // kind 3900 or 4000.
        MapObjectLayer[port.x][port.y] =
            static_cast<std::uint16_t>((port.kind == 1 ? 36 + port.owner : 38 + port.owner) * 100);
        // Hide the first computer two-cell ship behind a marker.
        for (int slot = 1; slot <= ComputerSlotCount; ++slot) {
            // Takes the first living computer object that stands on the map, whatever its type,
            // and stops there.
            ObjectRecord& o = ObjectTable[ComputerObjectBase + slot];
            if (!o.alive || o.X == 0) continue;
            o.seen = 0;
            // Entry 0 of the list is no marker: its x holds the number of markers, and the markers
            // themselves start at entry 1.
            LastSeenMarkers[0].x = 1;
            // The marker keeps the terrain piece and the ship then covers the marker. With a
            // covered value of 1542, the marker stores 15 and the ship's value becomes 5042; the
            // last two digits stay. The order matters, since the piece has to be read before it is
            // overwritten.
            LastSeenMarkers[1] = {o.X, o.Y, static_cast<std::uint16_t>(o.covered / 100)};
            o.covered = static_cast<std::uint16_t>(50 * 100 + o.covered % 100);  // the marker's piece
            hidden_ = static_cast<std::uint16_t>(ComputerObjectBase + slot);
            break;
        }
        // The tests use hidden_ as an index into the object table, so a mission without such a
        // ship must stop here.
        ASSERT_NE(hidden_, 0);
    }

    std::vector<std::string> messages_;
    std::uint16_t hidden_ = 0;
};

// The expected file, written out from the record layout: (record, offset) -> byte.
struct Golden {
    // Holds just the bytes that a test names. Every other byte of the file is expected to be 0, so
    // a field written to a wrong place fails at both places.
    std::map<std::size_t, std::uint8_t> bytes;
    std::size_t records = SavedFixedRecords;
    void B(std::size_t rec, std::size_t at, std::uint8_t v) { bytes[rec * SavedRecordSize + at] = v; }
    // Words are stored low byte first: 521 is 0x0209 and becomes 9, then 2.
    void W(std::size_t rec, std::size_t at, std::uint16_t v) {
        B(rec, at, static_cast<std::uint8_t>(v & 0xFF));
        B(rec, at + 1, static_cast<std::uint8_t>(v >> 8));
    }
    // A string is its length byte followed by the characters. "PACIFIC WAR" at offset 6 puts 11
    // there and the text at 7 to 17.
    void S(std::size_t rec, std::size_t at, const std::string& s) {
        B(rec, at, static_cast<std::uint8_t>(s.size()));
        for (std::size_t i = 0; i < s.size(); ++i) B(rec, at + 1 + i, static_cast<std::uint8_t>(s[i]));
    }
    std::vector<std::uint8_t> Bytes() const {
        std::vector<std::uint8_t> v(records * SavedRecordSize, 0);
        // The checked at() throws when an expectation lies past the given number of records, so a
        // wrong record number cannot write outside the buffer.
        for (auto [at, b] : bytes) v.at(at) = b;
        return v;
    }
};

// The fields get values that can be told apart, and the expected bytes are written without help
// from the encoder. A change of layout therefore fails here even if saving and loading still agree
// with each other, and files already saved would no longer read.
TEST_F(SavedGameTest, EncodesTheRecordLayoutByteForByte) {
    GameType = 3;
    GameTime = 299;  // saved as 43
    GroupCount = 2;
    ScenarioNumber = 7;
    PlayerMoney = -70000;  // the word wraps: 4464 with the sign byte
    DifficultyLevel = 3;
    ScenarioIndex = 9;
    PlayerNation = 4;
    ComputerNation = 1;
    ComputerMoney = 300;
    MapNumber = 521;
    PlayerSlotCount = 2;
    ComputerSlotCount = 1;
    MissionObjectives[1].progress = 5;
    MissionScore = 777;
    ComputerSpending = 1000;
    LossList[0].type = 7;  // the count, as written
    LossList[1] = {20, 1};
    LossList[2] = {66, 2};  // bytes 4 and 5: the word places 40 and 42
    LossList[6] = {52, 1};  // bytes 12 and 13: the second loss record's first two places
    LossList[101] = {3, 2};
    CampaignState.campaignCode = 0x1234;
    CampaignState.campaignRecord = 70;
    CampaignState.missionIndex = 3;
    CampaignState.title = "PACIFIC WAR";
    CampaignState.carriedPoints = 400;
    CampaignState.CampaignScore = 5000;
    CampaignState.CampaignFinished = 1;
    CampaignState.reserved = 0xBEEF;
    CampaignState.slots[1] = {2, 600, 636};
    CampaignState.slots[16] = {1, 9, 550};
    PortList[0].x = 25;
    PortList[1] = {10, 11, 2, 1, 0, 1, 1};
    PortList[2] = {12, 13, 1, 2, 0, 2, 0};
    PortList[25] = {14, 15, 1, 1, 0, 2, 0};
    MapWidth = MapHeight = 40;
    LastSeenMarkers[0].x = 1;
    LastSeenMarkers[1] = {20, 21, 15};
    // The ship hides the marker's cell on the map, so the value stored with the marker has to come
    // from what the ship covers, 5042.
    MapObjectLayer[20][21] = 60201;  // a hidden computer ship on the marker
    ObjectRecord& a = ObjectTable[60001];
    a = {};
    a.X = 5; a.Y = 6; a.heading = 2; a.classGroup = 0; a.name = "HMS ALPHA";
    a.seen = 1; a.moveRange = 4; a.rangeClass = 2; a.armour = 3; a.shots = 1; a.type = 20;
    a.covered = 1200; a.iconRow = 9; a.acted = 1; a.alive = 1; a.attackKinds = 20;
    ObjectRecord& b = ObjectTable[60002];
    b = {};
    b.X = 7; b.Y = 8; b.heading = 4; b.type = 50; b.covered = 1300; b.iconRow = 30; b.alive = 1;
    b.drawnUnder = 60003; b.zone = 5; b.sector = 6; b.rail = 2; b.group = 0;
    // The stern of 60002 is object 60002 + 100. It has a heading, icon and covered value of its
    // own and follows its bow directly in the file.
    ObjectRecord& bs = ObjectTable[60102];
    bs = {};
    bs.X = 8; bs.Y = 8; bs.heading = 4; bs.seen = 1; bs.type = 50; bs.covered = 1400; bs.iconRow = 31;
    ObjectRecord& c = ObjectTable[60201];
    c = {};
    c.X = 20; c.Y = 21; c.heading = 6; c.type = 60; c.covered = 5042; c.iconRow = 40; c.alive = 1;
    c.aiState = AiPatrolRail; c.X2 = 22; c.Y2 = 23; c.X3 = 24; c.Y3 = 25; c.legCount = 3; c.group = 1;
    ObjectRecord& cs = ObjectTable[60301];
    cs = {};
    cs.X = 19; cs.Y = 21; cs.type = 60; cs.covered = 1500; cs.iconRow = 41; cs.drawnUnder = 7;

    Golden g;
    // Five object records follow the fixed ones: 60001, 60002 with its stern, and 60201 with its
    // stern. The fixed part takes records 0 to 78, so they are records 79 to 83.
    g.records = SavedFixedRecords + 5;
    g.B(0, 2, 3); g.B(0, 3, 43); g.B(0, 22, 2); g.B(0, 23, 7); g.B(0, 24, 1); g.B(0, 28, 3); g.B(0, 29, 9);
    g.B(0, 36, 4); g.B(0, 37, 1); g.W(0, 40, 4464); g.W(0, 42, 300); g.W(0, 50, 521); g.B(0, 53, 2); g.B(0, 54, 1);
    g.B(1, 3, 5); g.W(1, 40, 777); g.W(1, 42, 1000);
    // The loss list is a run of bytes, two for each entry, with twelve places in a record starting
    // at record 2. Entry 101 begins at byte 202 = 16 * 12 + 10, which is record 18, at the
    // eleventh and twelfth places.
    g.B(2, 2, 7);                       // loss bytes 0, 1: the count entry
    g.B(2, 3, 0); g.B(2, 23, 20); g.B(2, 29, 1);  // entry 1
    g.W(2, 40, 66); g.W(2, 42, 2);      // entry 2
    g.B(3, 2, 52); g.B(3, 3, 1);        // entry 6
    g.B(18, 22, 2); g.B(18, 54, 3);     // entry 101: bytes 202 and 203, the last two places
    // Record 19 holds the campaign itself, and campaign slot n goes to record 19 + n: slot 1 to
    // record 20, slot 16 to record 35.
    g.W(19, 0, 0x1234); g.B(19, 2, 70); g.B(19, 3, 3); g.S(19, 6, "PACIFIC WAR"); g.W(19, 40, 400);
    g.W(19, 42, 5000); g.B(19, 47, 1); g.W(19, 50, 0xBEEF);
    g.B(20, 2, 2); g.W(20, 40, 600); g.W(20, 50, 636);
    g.B(35, 2, 1); g.W(35, 40, 9); g.W(35, 50, 550);
    // Two ports share a record, so port p is in record 36 + (p - 1) / 2. The coordinates, such as
    // 10 and 11 for port 1, appear in no expected byte.
    g.B(36, 38, 2); g.W(36, 40, 1); g.B(36, 2, 1); g.B(36, 47, 1);   // port 1, the A half
    g.W(36, 42, 1); g.B(36, 44, 2); g.B(36, 3, 2); g.B(36, 52, 0);   // port 2, the B half
    g.B(48, 38, 1); g.W(48, 40, 1); g.B(48, 2, 2);                    // port 25, the A half of record 48
    // Marker entry i goes to record 49 + i. Records 49 to 78 give room for entries 0 to 29.
    g.B(49, 2, 1);                                                     // marker entry 0: the count
    g.B(50, 2, 20); g.B(50, 3, 21); g.W(50, 40, 15); g.W(50, 42, 5042);  // the cell the ship covers
    // 60001
    g.W(79, 0, 60001); g.B(79, 2, 5); g.B(79, 3, 6); g.B(79, 4, 2); g.S(79, 6, "HMS ALPHA"); g.B(79, 25, 1);
    g.B(79, 34, 4); g.B(79, 35, 2); g.B(79, 36, 3); g.B(79, 37, 1); g.B(79, 38, 20); g.W(79, 40, 1200);
    g.W(79, 42, 9); g.B(79, 47, 1); g.B(79, 52, 1); g.B(79, 53, 20);
    // 60002 and its stern
    g.W(80, 0, 60002); g.B(80, 2, 7); g.B(80, 3, 8); g.B(80, 4, 4); g.B(80, 30, 5); g.B(80, 31, 6);
    g.B(80, 32, 2); g.B(80, 38, 50); g.W(80, 40, 1300); g.W(80, 42, 30); g.W(80, 50, 60003); g.B(80, 52, 1);
    g.W(81, 0, 60102); g.B(81, 2, 8); g.B(81, 3, 8); g.B(81, 4, 4); g.B(81, 25, 1); g.B(81, 38, 50);
    g.W(81, 40, 1400); g.W(81, 42, 31);
    // 60201 on the marker: the terrain piece under the marker, not the marker
    g.W(82, 0, 60201); g.B(82, 2, 20); g.B(82, 3, 21); g.B(82, 4, 6); g.B(82, 22, AiPatrolRail);
    g.B(82, 23, 22); g.B(82, 24, 23); g.B(82, 28, 24); g.B(82, 29, 25); g.B(82, 33, 1); g.B(82, 38, 60);
    // The ship covers 5042, but 50 is the marker's piece. The saved word combines the marker's 15
    // with the ship's 42, giving 1542.
    g.W(82, 40, 1542); g.W(82, 42, 40); g.B(82, 48, 3); g.B(82, 52, 1);
    g.W(83, 0, 60301); g.B(83, 2, 19); g.B(83, 3, 21); g.B(83, 38, 60); g.W(83, 40, 1500); g.W(83, 42, 41);
    g.W(83, 50, 7);

    const std::vector<std::uint8_t> got = EncodeSavedGame();
    const std::vector<std::uint8_t> want = g.Bytes();
    // The sizes must agree before the loop, which indexes both vectors by the same position.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "record " << i / SavedRecordSize << " byte " << i % SavedRecordSize;
}

TEST_F(SavedGameTest, SaveLoadSaveGivesTheSameBytesAndTheSameGame) {
    SetUpPlayedMission();
    const std::uint16_t markerCell = ObjectTable[hidden_].covered;
    const ObjectRecord hiddenBefore = ObjectTable[hidden_];
    const std::vector<std::uint8_t> first = EncodeSavedGame();
    const MapLayer mapBefore = MapObjectLayer;
    const auto portsBefore = PortList;
    const std::int32_t money = PlayerMoney;

    // Another game in between, so that nothing is left over by chance.
    const std::uint32_t serial = MissionSerial;
    GameType = 1;
    ClearGameState();
    ClearCampaignState();
    // ApplySavedGame returns nothing on success and the reason as text when it refuses a file. A
    // returned value therefore means failure, here and in the tests below.
    ASSERT_EQ(ApplySavedGame(first), std::nullopt);
    EXPECT_GT(MissionSerial, serial + 1);
    EXPECT_EQ(EncodeSavedGame(), first);
    EXPECT_EQ(PlayerMoney, money);
    EXPECT_EQ(GameTime, 6);
    for (int x = 1; x <= 100; ++x)
        for (int y = 1; y <= 100; ++y)
            EXPECT_EQ(MapObjectLayer[x][y], mapBefore[x][y]) << x << "," << y;
    EXPECT_EQ(PortList, portsBefore);
    // The hidden ship still covers the marker, so the marker stays when it moves on.
    EXPECT_EQ(ObjectTable[hidden_].covered, markerCell);
    EXPECT_EQ(ObjectTable[hidden_].X, hiddenBefore.X);
    EXPECT_EQ(MapObjectLayer[hiddenBefore.X][hiddenBefore.Y], hidden_);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(SavedGameTest, LoadRestoresWhatTheFileHoldsAndRebuildsTheMap) {
    SetUpPlayedMission();
    // A destroyed two-cell ship: its stern comes back at 0, 0 and off the map.
    std::uint16_t sunk = 0;
    // Searches for a living two-cell computer ship other than the hidden one. The loop condition
    // ends the search as soon as sunk is set.
    for (int slot = 1; slot <= ComputerSlotCount && !sunk; ++slot) {
        const auto n = static_cast<std::uint16_t>(ComputerObjectBase + slot);
        if (n != hidden_ && IsTwoCellType(ObjectTable[n].type) && ObjectTable[n].alive) sunk = n;
    }
    ASSERT_NE(sunk, 0);
    const ObjectRecord stern = ObjectTable[sunk + SternOffset];
    // The ship is removed by hand: both cells get back what it covered, and alive becomes 0. The
    // stern's record keeps its coordinates, so finding 0, 0 there later is the work of the load.
    // No loss is recorded, which is why the count stays at 2.
    MapObjectLayer[ObjectTable[sunk].X][ObjectTable[sunk].Y] = ObjectTable[sunk].covered;
    MapObjectLayer[stern.X][stern.Y] = stern.covered;
    ObjectTable[sunk].alive = 0;
    // A bought aircraft not placed yet.
    const auto plane = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
    CreateUnitObject(plane, 80, 0);
    ASSERT_EQ(ObjectTable[plane].X, 0);
    // A bought cruiser for which the deployment found no room: alive, off the map.
    const auto cruiser = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
    ObjectTable[cruiser].X = 1;  // no deployment search
    CreateUnitObject(cruiser, 50, 0);
    ObjectTable[cruiser].X = 0;
    ObjectTable[cruiser + SternOffset] = {};
    // Taken after all changes by hand. The aircraft and the cruiser have X 0 and so appear in no
    // cell of it.
    const MapLayer mapBefore = MapObjectLayer;
    const std::vector<std::uint8_t> bytes = EncodeSavedGame();

    GameType = 1;
    ClearGameState();
    ASSERT_EQ(ApplySavedGame(bytes), std::nullopt);
    EXPECT_EQ(PlayerMoney, -250);
    EXPECT_EQ(ObjectTable[sunk + SternOffset].X, 0);
    EXPECT_EQ(ObjectTable[sunk + SternOffset].Y, 0);
    EXPECT_NE(MapObjectLayer[stern.X][stern.Y], sunk + SternOffset);
    EXPECT_EQ(AirDeployPending, 1) << "the aircraft can still be placed";
    EXPECT_EQ(ObjectTable[cruiser].alive, 1);
    EXPECT_EQ(ObjectTable[cruiser].X, 0);
    EXPECT_EQ(MapObjectLayer, mapBefore) << "what is off the map writes no cell";
    EXPECT_EQ(LossCount(), 2);
    EXPECT_EQ(MissionScore, 1234);
}

TEST_F(SavedGameTest, DamagedFilesAreRefusedWithTheStateUnchanged) {
    SetUpPlayedMission();
    const std::vector<std::uint8_t> good = EncodeSavedGame();
    const std::size_t objects = SavedFixedRecords * SavedRecordSize;
    // Copies the good file and changes one or two bytes. An at2 of 0 means no second change, so
    // byte 0 cannot be the second one.
    auto with = [&](std::size_t at, std::uint8_t v, std::size_t at2 = 0, std::uint8_t v2 = 0) {
        std::vector<std::uint8_t> b = good;
        b.at(at) = v;
        if (at2) b.at(at2) = v2;
        return b;
    };
    // The byte position of an offset within a record, the same reckoning as in Golden.
    auto rec = [](int record, int offset) { return static_cast<std::size_t>(record) * SavedRecordSize + offset; };
    // The running game to protect: another state than the file's.
    GameType = 2;
    ClearGameState();
    // Scenario 44 is running while the damaged files come from another mission, so even a partly
    // applied file would differ from the state to be kept.
    ASSERT_TRUE(SetUpScenario(44));
    GameTime = 3;
    ViewX = 7;  // clearing the map layers puts the view back to 0, 0
    ViewY = 9;

    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> longer = good;
    longer.resize(good.size() + SavedRecordSize);
    std::vector<std::uint8_t> huge(MaxSavedGameSize + SavedRecordSize, 0);
    // Object numbers are read low byte first, and the shift binds tighter than the or. The played
    // mission must contain a two-cell ship, or at() throws at the end of the file.
    std::size_t stern = objects;  // the first stern record of the file
    while (!IsSternNumber(good.at(stern) | good.at(stern + 1) << 8)) stern += SavedRecordSize;
    // The record of an object (or a stern) in the file.
    auto recordOf = [&](auto&& wanted) {
        // The predicate receives the object number and the type byte at offset 38. If nothing
        // matches, the failure is noted and the first object record is returned, which keeps the
        // later offsets inside the file.
        for (std::size_t at = objects; at < good.size(); at += SavedRecordSize)
            if (wanted(static_cast<std::uint16_t>(good.at(at) | good.at(at + 1) << 8), good.at(at + 38))) return at;
        ADD_FAILURE() << "no such record";
        return objects;
    };
    const std::size_t first = objects;  // 60001
    const std::size_t second = recordOf([](std::uint16_t n, int) { return n == 60002; });
    // Numbers below 60100 leave out the sterns, so this is the bow of the player's first two-cell
    // ship.
    const std::size_t ship = recordOf([](std::uint16_t n, int type) { return n < 60100 && IsTwoCellType(type); });
    const std::size_t shipStern = ship + SavedRecordSize;
    auto word = [](std::vector<std::uint8_t> b, std::size_t at, std::uint16_t v) {
        b.at(at) = static_cast<std::uint8_t>(v & 0xFF);
        b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
        return b;
    };
    std::vector<std::uint8_t> swapped = good;
    std::swap_ranges(swapped.begin() + objects, swapped.begin() + objects + SavedRecordSize,
                     swapped.begin() + objects + SavedRecordSize);
    // Each entry breaks one rule. Several values sit just past a limit: heading 8 where 0 to 7
    // exist, campaign index 17 after slot 16, loss count 102 after entry 101, marker count 30
    // after entry 29. The last group keeps each record readable and fails only when records are
    // compared with each other or with the board.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"inside the fixed records", std::vector<std::uint8_t>(good.begin(), good.begin() + objects - SavedRecordSize)},
        {"not whole records", std::vector<std::uint8_t>(good.begin(), good.end() - 1)},
        {"a unit missing", std::vector<std::uint8_t>(good.begin(), good.end() - SavedRecordSize)},
        {"a record too many", longer},
        {"oversized", huge},
        {"out of order", swapped},
        {"game type", with(rec(0, 2), 4)},
        {"nation", with(rec(0, 36), 5)},
        {"difficulty", with(rec(0, 28), 0)},
        {"scenario not in the file", with(rec(0, 23), 250)},
        {"map that does not load", with(rec(0, 50), 7)},
        {"groups", with(rec(0, 22), 21)},
        {"slot count", with(rec(0, 53), 101)},
        {"losses", with(rec(2, 2), 102)},
        {"markers", with(rec(49, 2), 30)},
        {"campaign index", with(rec(19, 3), 17)},
        {"port past the map's", with(rec(48, 38), 1, rec(48, 2), 2)},
        {"heading", with(objects + 4, 8)},
        {"range class", with(objects + 35, 6)},
        {"move range", with(objects + 34, 11)},
        {"group", with(objects + 33, 21)},
        {"sector", with(objects + 31, 31)},
        {"rail", with(objects + 32, 4)},
        {"no unit type", with(objects + 38, 0)},
        {"off the map", with(objects + 2, 200)},
        {"marker off the map", with(rec(50, 2), 200)},
        {"stern of another type", with(stern + 38, static_cast<std::uint8_t>(good.at(stern + 38) + 1))},
        {"stern off the map", with(stern + 2, 200)},
        // Files whose every record reads, with a board that play cannot use.
        {"covered value out of range", word(good, first + 40, 65535)},
        {"two units on one cell", with(second + 2, good.at(first + 2), second + 3, good.at(first + 3))},
        {"stern not beside its bow", with(shipStern + 2, static_cast<std::uint8_t>(good.at(shipStern + 2) + 2))},
        {"heading changed", with(ship + 4, static_cast<std::uint8_t>((good.at(ship + 4) + 1) % 8))},
        {"alive 2", with(first + 52, 2)},
        {"alive 255 off the map", with(second + 52, 255, second + 2, 0)},
        {"corner class 255", with(ship + 5, 255)},
        {"a marker cell value that no cell holds", word(good, rec(50, 42), 39936)},
        {"a marker piece that no cell holds", word(good, rec(50, 40), 65000)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The snapshot is taken when it is constructed, so it has to stand before the load. The
        // serial and the view are checked as well, because a load that cleared the state first and
        // restored it afterwards would still move them.
        GameSnapshot before;
        const std::uint32_t serial = MissionSerial;
        EXPECT_NE(ApplySavedGame(c.bytes), std::nullopt);
        EXPECT_TRUE(before.Unchanged());
        EXPECT_EQ(MissionSerial, serial);
        EXPECT_EQ(ViewX, 7);
        EXPECT_EQ(ViewY, 9);
    }
}

TEST_F(SavedGameTest, ALoadWhoseTerrainSheetCannotBeReadKeepsTheRunningGameAndItsTiles) {
    SetUpPlayedMission();
    const std::vector<std::uint8_t> good = EncodeSavedGame();
    LoadTerrainTiles(MissionRecord.region);
    const int tiles = TerrainTileList.Count();
    ASSERT_GT(tiles, 0);
    // This removes the link made by the fixture, not the real pictures. The empty folder put in
    // its place makes the terrain sheet unreadable while the saved bytes remain good.
    fs::remove(fs::path(GameDir) / "BMP");
    fs::create_directory(fs::path(GameDir) / "BMP");
    GameSnapshot before;
    EXPECT_NE(ApplySavedGame(good), std::nullopt);
    EXPECT_TRUE(before.Unchanged());
    EXPECT_EQ(TerrainTileList.Count(), tiles);
}

TEST_F(SavedGameTest, RandomAndMutatedFilesNeverHarmTheState) {
    SetUpPlayedMission();
    const std::vector<std::uint8_t> good = EncodeSavedGame();
    // The fixed seed gives the same files in every run, so a failing round can be repeated.
    std::mt19937 random(4402);
    int accepted = 0;
    for (int round = 0; round < 24; ++round) {
        std::vector<std::uint8_t> bytes;
        // Every third round, 8 of the 24, is pure noise of random length, at times above the size
        // limit. The other 16 change one to four bytes of a good file, which gets them past the
        // size checks.
        if (round % 3 == 0) {
            bytes.resize(random() % (MaxSavedGameSize + 200));
            for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
        } else {
            bytes = good;
            for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
        }
        GameSnapshot before;
        // A returned reason means the file was refused, and the state must then be as before. An
        // accepted file replaces the running game, and the next round takes its snapshot from
        // that.
        if (ApplySavedGame(bytes)) {
            EXPECT_TRUE(before.Unchanged()) << "round " << round;
        } else {
            ++accepted;
        }
    }
    // Without at least one accepted file the test would show only that files are refused.
    EXPECT_GT(accepted, 0) << "flips of unread bytes load";
}

TEST_F(SavedGameTest, FileNamesAreProposedAndChecked) {
    MissionRecord.title = "MIDWAY";
    GameTime = 4;
    GameType = 3;
    PlayerNation = 1;
    // Game type 3 puts "Cm_" and two letters for the player's nation in front of the title. Other
    // types start with the title, and the game time closes the name in both cases.
    EXPECT_EQ(ProposedSaveName(), "Cm_US_MIDWAY T4");
    PlayerNation = 4;
    EXPECT_EQ(ProposedSaveName(), "Cm_JA_MIDWAY T4");
    GameType = 1;
    EXPECT_EQ(ProposedSaveName(), "MIDWAY T4");

    const fs::path dir = "/saves";
    // The name is put in lower case and the extension is always added, even after a typed ".SAV".
    EXPECT_EQ(SaveFilePath(dir, "My Game.SAV"), dir / "my game.sav.sav");
    EXPECT_EQ(SaveFilePath(dir, "Cm_US_MIDWAY T4"), dir / "cm_us_midway t4.sav");
    // Typed names are the game's text; the file is named in UTF-8.
    EXPECT_EQ(SaveFilePath(dir, "CAF\xC9 \x8C"), dir / "caf\xC3\xA9 \xC5\x93.sav");  // "CAFÉ Œ": "café œ"
    // Refused are empty names, a leading dot, path separators, colons, control characters, 65
    // characters, and the byte 0x81, which stands for no character in the game's text.
    for (const std::string& bad :
         std::vector<std::string>{"", ".hidden", "a/b", "a\\b", "c:x", "tab\there", std::string(65, 'x'), "x\x81"})
        EXPECT_EQ(SaveFilePath(dir, bad), std::nullopt) << bad;
}

struct SaveDialogTest : SavedGameTest {
    // The clock is declared before the backend, which is constructed with its address. Members are
    // destroyed in reverse order, so the clock also outlives the backend.
    platform::ScriptedClock uiClock{1000, 1};
    platform::HeadlessBackend backend{&uiClock};
    // The application object is shared by the whole test program. It is reset before and after
    // each test so that no window or pending event passes from one to another.
    SaveDialogTest() { platform::App().Reset(); }
    ~SaveDialogTest() override { platform::App().Reset(); }

    void SaveAs(const std::string& name) {
        // The keys are queued before SaveGame, which runs the dialog and returns once it is
        // answered. The backspaces clear the proposed name, so a proposal longer than 40
        // characters would leave a rest. The name is captured by value because the script runs
        // later.
        backend.Then([this, name] {
            for (int i = 0; i < 40; ++i) backend.Press(platform::KeyBackspace);
            backend.Type(name);
            backend.Press(platform::KeyEnter);
        });
        SaveGame();
    }
};

// States of a real mission as play leaves them, through the procedures that make them.
struct PlayedStates : SaveDialogTest {
    static std::uint16_t Slot(int i) { return static_cast<std::uint16_t>(PlayerObjectBase + i); }

    // Units of `types` bought on the purchase screen with points given for them, then FINISH.
    static void BuyAndFinish(std::initializer_list<int> types) {
        // CommitPurchases leaves the bought units in the list, so it is cleared on both sides of
        // the purchase. Adding the price before each unit means that the points cannot refuse it,
        // whatever the mission left.
        ClearPurchaseList();
        for (int type : types) {
            PlayerMoney += UnitType(type).price;
            BuyOrRemoveUnit(static_cast<std::uint8_t>(type), true);
        }
        CommitPurchases();
        ClearPurchaseList();
    }
    // Skips destroyed units, units off the map and aircraft. 0 means that there is no such ship.
    static std::uint16_t FirstPlayerShip() {
        for (int i = 1; i <= PlayerSlotCount; ++i)
            if (ObjectTable[Slot(i)].alive && ObjectTable[Slot(i)].X != 0 && !IsAircraftType(ObjectTable[Slot(i)].type))
                return Slot(i);
        return 0;
    }
    // The free land cells near the player's ports, where bought aircraft may be placed.
    static std::vector<std::pair<int, int>> FreeAirfieldCells() {
        // Looks at the 7 by 7 square around each port of owner 1. Squares of neighbouring ports
        // can overlap, so a cell already in the list is not added again.
        std::vector<std::pair<int, int>> cells;
        for (int p = 1; p <= PortCount(); ++p) {
            if (PortList[p].owner != 1) continue;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    const int x = PortList[p].x + dx, y = PortList[p].y + dy;
                    if (OnMap(x, y) && !IsObjectValue(MapObjectLayer[x][y]) && DecodeCell(x, y).land &&
                        std::find(cells.begin(), cells.end(), std::pair{x, y}) == cells.end())
                        cells.push_back({x, y});
                }
        }
        return cells;
    }
};

TEST_F(PlayedStates, EachLoadsBackToTheSameBoardAndSavesTheSameBytes) {
    struct Case {
        const char* what;
        // Plays the state; returns the object that must be the top of its cell after the load.
        std::function<std::uint16_t()> play;
    };
    const Case cases[] = {
        {"aircraft refunded for want of land",
         [&]() -> std::uint16_t {
             BuyAndFinish({80, 81, 82});
             const std::vector<std::pair<int, int>> cells = FreeAirfieldCells();
             EXPECT_GE(cells.size(), 2u);
             // All land near the ports but one cell is taken meanwhile.
             std::map<std::pair<int, int>, std::uint16_t> taken;
             // Starts at 1 so that cells[0] stays free for one aircraft. The old values are kept,
             // because the blocked cells have to be put back before the board is checked.
             for (std::size_t i = 1; i < cells.size(); ++i) {
                 auto [x, y] = cells[i];
                 taken[cells[i]] = MapObjectLayer[x][y];
                 MapObjectLayer[x][y] = LastObject;
             }
             ShowDeploymentPanel();
             // The three aircraft hold the last three slots, and this is the first of them. It
             // takes the one free cell; the other two find no land and are refunded, with a single
             // message for both.
             AirDeployObject = Slot(PlayerSlotCount - 2);
             PlaceAircraft(cells[0].first, cells[0].second);
             for (auto [cell, value] : taken) MapObjectLayer[cell.first][cell.second] = value;
             EXPECT_EQ(ObjectTable[Slot(PlayerSlotCount)].type, 0) << "the refund leaves an empty slot";
             EXPECT_EQ(messages_.size(), 1u);
             return Slot(PlayerSlotCount - 2);
         }},
        {"ship refunded into a destroyed slot below the highest living",
         [&]() -> std::uint16_t {
             const std::uint16_t lost = FirstPlayerShip();
             EXPECT_LT(lost, Slot(PlayerSlotCount));
             ObjectTable[lost].armour = 0;
             DestroyObject(lost);
             // The deployment edge has no free sea.
             const auto zones = ZoneTable;
             // Without a zone of its nation the purchase finds no deployment edge. The zones are
             // put back afterwards, so that the refund is the only trace left on the board.
             for (int z = 1; z <= 4; ++z) ZoneTable[z].nation = 0;
             BuyAndFinish({50});
             ZoneTable = zones;
             EXPECT_EQ(ObjectTable[lost].type, 0) << "the refund leaves an empty slot";
             EXPECT_EQ(messages_.size(), 1u);
             return 0;
         }},
        {"aircraft landed on a ship standing at its base",
         [&]() -> std::uint16_t {
             // A bought aircraft takes a destroyed unit's slot, below the ship's.
             ObjectTable[Slot(1)].armour = 0;
             // Emptying slot 1 first gives the aircraft a lower number than the ship. A load that
             // simply wrote the cells in slot order would then leave the ship on top, whereas the
             // aircraft has to be.
             DestroyObject(Slot(1));
             BuyAndFinish({80});
             const std::uint16_t plane = Slot(1);
             const std::uint16_t ship = FirstPlayerShip();
             EXPECT_LT(plane, ship);
             // The end of the player's phase brings it home.
             ObjectTable[plane].X3 = ObjectTable[ship].X;
             ObjectTable[plane].Y3 = ObjectTable[ship].Y;
             LandOn(plane, ship);
             // The aircraft stands on the map now, so nothing waits for deployment. The load works
             // the flag out from the units, and the two values are compared below.
             AirDeployPending = 0;
             return plane;
         }},
        {"hidden ships on their last-seen markers",
         [&]() -> std::uint16_t {
             // All computer units are marked as seen first, so that HideEnemyShips has sightings
             // to turn into markers.
             for (int i = 1; i <= ComputerSlotCount; ++i) ObjectTable[ComputerObjectBase + i].seen = 1;
             HideEnemyShips();
             EXPECT_GT(MarkerCount(), 0);
             return 0;
         }},
        {"aircraft waiting in column 0",
         [&]() -> std::uint16_t {
             BuyAndFinish({80, 86});
             EXPECT_EQ(ObjectTable[Slot(PlayerSlotCount)].X, 0);
             return 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages_.clear();
        GameType = 2;
        ClearGameState();
        DifficultyLevel = 2;
        ASSERT_TRUE(SetUpScenario(kPearlHarbor));
        const std::uint16_t top = c.play();
        // CheckBoard returns an empty text for a sound board. Checking before the save separates a
        // bad state made by the play from one made by the load.
        ASSERT_EQ(CheckBoard(), "");
        const std::vector<std::uint8_t> bytes = EncodeSavedGame();
        const MapLayer map = MapObjectLayer;
        const std::uint8_t pending = AirDeployPending;

        // Over another game with more units.
        ClearGameState();
        ASSERT_TRUE(SetUpScenario(kConquerOfJapan));
        if (const auto refused = ApplySavedGame(bytes)) {
            ADD_FAILURE() << "refused: " << *refused;
            // After a refusal the other mission is still running, so the comparisons below would
            // only repeat the failure.
            continue;
        }
        EXPECT_EQ(CheckBoard(), "");
        EXPECT_EQ(EncodeSavedGame(), bytes);
        EXPECT_EQ(MapObjectLayer, map);
        EXPECT_EQ(AirDeployPending, pending);
        if (top != 0) EXPECT_EQ(MapObjectLayer[ObjectTable[top].X][ObjectTable[top].Y], top);
    }
}

TEST_F(SavedGameTest, ALoadOverALargerMissionLeavesNoUnitOfItBehind) {
    GameType = 2;
    DifficultyLevel = 2;
    ASSERT_TRUE(SetUpScenario(kPearlHarbor));
    const std::vector<std::uint8_t> small = EncodeSavedGame();
    // The counts are copied before the larger mission overwrites them.
    const std::uint8_t players = PlayerSlotCount, computers = ComputerSlotCount;
    ClearGameState();
    ASSERT_TRUE(SetUpScenario(kConquerOfJapan));
    ASSERT_GT(ComputerSlotCount, computers) << "the running mission is the larger";
    ASSERT_EQ(ApplySavedGame(small), std::nullopt);
    EXPECT_EQ(CheckBoard(), "");
    // Slots above the file's counts, and their sterns, are empty.
    for (auto [base, count] : {std::pair{PlayerObjectBase, players}, std::pair{ComputerObjectBase, computers}}) {
        // The stern of each slot is checked as well, because it is a separate object 100 numbers
        // higher and could stay behind when its bow is cleared.
        for (int i = count + 1; i <= 100; ++i) {
            EXPECT_EQ(ObjectTable[base + i], ObjectRecord{}) << base + i;
            EXPECT_EQ(ObjectTable[base + i + SternOffset], ObjectRecord{}) << base + i + SternOffset;
        }
    }
}

TEST_F(SaveDialogTest, SavesInTheSaveFolderAndAFailedWriteKeepsTheOldFile) {
    SetUpPlayedMission();
    const fs::path saves = fs::path(GameDir) / "SAVE";
    EXPECT_FALSE(fs::exists(saves));
    SaveAs("Harbour");
    const fs::path file = saves / "harbour.sav";
    ASSERT_TRUE(fs::exists(file)) << "the folder is made when missing";
    EXPECT_EQ(ReadFileBytes(file), EncodeSavedGame());

    // A write that cannot finish: the earlier save stays whole.
    const std::vector<std::uint8_t> earlier = ReadFileBytes(file);
    // Saving writes a ".part" file first. A folder of that name cannot be opened as a file, so the
    // write fails before the real file is touched.
    fs::create_directory(saves / "harbour.sav.part");
    // Makes the new game differ from the saved one, so an overwritten file would show.
    MissionScore = 1;
    SaveAs("Harbour");
    EXPECT_EQ(ReadFileBytes(file), earlier);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find("not saved"), std::string::npos);
}

TEST_F(SaveDialogTest, AGameFolderUnderANonAsciiPathSavesAndLoadsACafe) {
    // A small game folder of its own under "jörg's Schiffe", as the system names it (UTF-8).
    const fs::path dir = fs::path(GameDir) / "j\xC3\xB6rg's Schiffe" / "Broadside";
    fs::create_directories(dir / "BMP");
    fs::copy(fs::path(BROADSIDE_GAME_DIR) / "BAZE", dir / "BAZE", fs::copy_options::recursive);
    fs::copy_file(fs::path(BROADSIDE_GAME_DIR) / "BMP" / "MR_TEX.BMP", dir / "BMP" / "MR_TEX.BMP");
    // Set before the mission is set up, so that setting up, saving and loading all work in the new
    // folder.
    GameDir = dir.string();
    SetUpPlayedMission();
    SaveAs("Caf\xE9");  // typed in the game's text: "Café"
    ASSERT_TRUE(messages_.empty()) << messages_.front();
    const fs::path file = dir / "SAVE" / "caf\xC3\xA9.sav";
    ASSERT_TRUE(fs::exists(file));
    const std::vector<std::uint8_t> saved = ReadFileBytes(file);
    EXPECT_EQ(saved, EncodeSavedGame());

    GameType = 1;
    ClearGameState();
    // The load dialog gets the name with its extension and in one-byte text, and has to find the
    // file whose name is in UTF-8.
    backend.Then([this] {
        backend.Type("caf\xE9.sav");
        backend.Press(platform::KeyEnter);
    });
    ASSERT_TRUE(LoadGame());
    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(EncodeSavedGame(), saved);
}

TEST_F(SaveDialogTest, ALoadWithAircraftStillToPlaceBringsBackTheirPrompt) {
    SetUpPlayedMission();
    const auto plane = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
    CreateUnitObject(plane, 80, 0);
    const fs::path file = fs::path(GameDir) / "plane.sav";
    // Written directly, without the dialog, because this test is about what follows a load.
    WriteSavedGame(file);
    Form1().TMavion.SetEnabled(false);  // the prompt of an earlier mission has run
    GameType = 1;
    ClearGameState();
    ASSERT_TRUE(LoadSavedGameFile(file));
    EXPECT_EQ(AirDeployPending, 1);
    EXPECT_TRUE(Form1().TMavion.Enabled());
}

TEST_F(SaveDialogTest, TheMenusLoadGoesBackIntoTheGameThroughTheIntroduction) {
    SetUpPlayedMission();
    const std::string title = MissionRecord.title.Str();
    const std::uint8_t groups = GroupCount;
    ASSERT_GT(groups, 0);
    fs::create_directory(fs::path(GameDir) / "SAVE");
    WriteSavedGame(fs::path(GameDir) / "SAVE" / "harbour.sav");
    // Back at the menu after another mission.
    GameType = 1;
    ClearGameState();
    ClearCampaignState();
    // Left from the finished mission; the load has to clear it before play goes on.
    GameOver = 1;
    TF08_UVOD& intro = F08_UVOD();
    backend.Then([this] {
        backend.Type("harbour.sav");
        backend.Press(platform::KeyEnter);
    });
    // The second script runs after the first has answered the load dialog, while the introduction
    // is open. It has to close that window, since SBtLOADClick does not return before.
    backend.Then([&] {
        EXPECT_TRUE(intro.Visible());
        EXPECT_EQ(intro.LbIMEsc.Caption(), title);
        EXPECT_FALSE(intro.SBTproduct.Visible()) << "no purchase after a load";
        EXPECT_EQ(LoadedGame, 1);
        EXPECT_EQ(JustLoaded, 1);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(GroupCount, groups) << "the computer's groups are formed again";
        intro.Close();
    });
    F2_MENI().SBtLOADClick();
    // Shows that both scripts ran. If the introduction had not opened, the expectations inside the
    // second one would have been skipped without a failure.
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(GameTime, 6);
    EXPECT_EQ(PlayerMoney, -250);
    EXPECT_TRUE(messages_.empty());
    // These flags are global, so they are cleared for the tests that follow.
    LoadedGame = 0;
    JustLoaded = 0;
}

}  // namespace
