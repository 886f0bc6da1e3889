/*
 * Plays the end of a mission on the headless backend, with real forms but recorded message boxes
 * and message windows. Except in the test of the message window's caption, the result globals are
 * set first, user steps are queued with backend.Then, and hooks::ShowEndScreen then runs those
 * steps while the screen is open. Expectations inside a step see the open screens, and those after
 * the call see what closing left behind. Since that end clears or advances the campaign and game
 * state, values needed for comparison are taken before the call.
 */
#include "screens/end_screen.h"

#include "platform/input.h"
#include "screens/hall_of_fame.h"
#include "screens/message_window.h"
#include "screens/mission_setup.h"
#include "state/campaign.h"
#include "state/scenario.h"
#include "tests/screens/endgame_fixture.h"

namespace {

// The base constructor has already reset the application and made the menu the main form when the
// screen is first fetched here. The closePlayWindow counter is set after InstallEndScreenHooks, so
// the installation cannot replace it.
struct EndScreenTest : EndgameTest {
    TF85_KRAJ& screen = F85_KRAJ();
    int playWindowClosed = 0;
    EndScreenTest() {
        InstallEndScreenHooks();
        Hooks().closePlayWindow = [this] { ++playWindowClosed; };
    }

    platform::Label& Line(const char* name) { return screen.layout.Get<platform::Label>(name); }
    platform::Control& Part(const char* name) { return screen.layout.Get<platform::Control>(name); }

    // A mission just finished with this result, on a scenario of the game folder.
    void Finished(int type, int result, std::uint8_t code = 44) {
        // The type is set on both sides of SetUpScenario: it holds during the setup, and it holds
        // afterwards whatever the setup leaves in GameType.
        GameType = static_cast<std::uint8_t>(type);
        DifficultyLevel = 2;
        // A fatal assertion in a helper ends only the helper. If the setup fails, the calling test
        // goes on without the nation, result and score set below.
        ASSERT_TRUE(SetUpScenario(code));
        GameType = static_cast<std::uint8_t>(type);
        PlayerNation = 1;
        MissionResult = static_cast<std::uint8_t>(result);
        MissionScore = 400;
    }
};

TEST_F(EndScreenTest, AMissionVictoryShowsRankScoreMedalAndTallyThenTakesAName) {
    Finished(2, 2);
    AddLoss(10, 1);
    AddLoss(13, 1);
    AddLoss(50, 2);
    WriteTable(2, {900, 300});
    // Taken after the losses are added and before the showing, which clears the state at its end.
    const std::uint8_t rank = MissionRank();
    backend.Then([&] {
        EXPECT_EQ(Line("lbTEXT").Caption(), "VICTORY");
        EXPECT_EQ(Line("lbRANK").Caption(), "RANK: " + RankName(1, rank));
        EXPECT_TRUE(Line("lbRANK").Visible());
        EXPECT_EQ(Line("lbRANK").Font().color, platform::colors::kYellow);
        EXPECT_EQ(Line("lbmisSCORE").Caption(), "SCORE: 400");
        EXPECT_FALSE(Line("LBcamSCORE").Visible());
        EXPECT_TRUE(screen.medalsLoaded);
        // The medal of a victory for the United States stands over the picture.
        const platform::Bitmap shot = platform::HeadlessBackend::Snapshot(screen);
        // A reference copy of the medal, drawn at the origin. On the screen it stands at (362,
        // 190), so its centre (35, 50) is compared with the screen's pixel (397, 240).
        platform::Bitmap medal(70, 100);
        screen.MedalList.Draw(medal.GetCanvas(), 0, 0, 1);
        EXPECT_EQ(shot.Pixel(362 + 35, 190 + 50), medal.Pixel(35, 50));
        // The tally: the computer's cruiser in row 5 of its block (bow, then stern below), the
        // black code column, the red lines over the rows and under the tally.
        EXPECT_EQ(shot.Pixel(400 + 100, 310 + 22 * 4), platform::colors::kBlue);
        EXPECT_EQ(shot.Pixel(400 + 100, 310 + 22 * 4 + 21), platform::colors::kBlue);
        EXPECT_NE(shot.Pixel(400 + 121, 310 + 22 * 4), platform::colors::kBlue) << "one icon only";
        EXPECT_EQ(shot.Pixel(1 + 95, 570), platform::colors::kBlack);
        EXPECT_EQ(shot.Pixel(400 + 95, 570), platform::colors::kBlack);
        // The ruled lines lie one pixel above a row, at 309 + 22 * n: n = 0, 2 and 10 give 309,
        // 353 and 529, and n = 12 gives 573, under the tally.
        EXPECT_EQ(shot.Pixel(300, 309), platform::colors::kRed);
        EXPECT_EQ(shot.Pixel(300, 309 + 22 * 2), platform::colors::kRed);
        EXPECT_EQ(shot.Pixel(300, 309 + 22 * 10), platform::colors::kRed) << "the second aircraft row ruled off";
        EXPECT_EQ(shot.Pixel(300, 573), platform::colors::kRed);
        backend.Click(Part("SBtOK"));
    });
    backend.Then([&] {
        EXPECT_TRUE(Part("edIME").Visible());
        EXPECT_TRUE(Part("LBenter").Visible());
        EXPECT_FALSE(Part("SBtOK").Visible());
        // Sixteen characters, one over the limit, so this Enter brings the warning instead of
        // storing the name.
        backend.Type("Sixteen letters!");
        backend.Press(platform::KeyEnter);
    });
    // This Enter closes the warning. The next step's backspace then removes the exclamation mark,
    // which leaves exactly the 15 characters allowed.
    backend.Then([&] { backend.Press(platform::KeyEnter); });  // "Maximum 15 characters"
    backend.Then([&] {
        EXPECT_TRUE(Part("edIME").Visible()) << "the entry goes on";
        backend.Press(platform::KeyBackspace);
        backend.Press(platform::KeyEnter);
    });
    backend.Then([&] {
        // The hall of fame over the screen, on the mission table, with the new entry second.
        EXPECT_TRUE(F88_SKOR().Visible());
        EXPECT_EQ(ScoreTableShown, 2);
        EXPECT_EQ(ShowResult, 0);
        // Reads the table back from its file, so the checks cover what was stored. The score of
        // 400 falls between 900 and 300, which moves 300 to position 3.
        ReadScoreTable(2);
        EXPECT_EQ(ScoreTable[2].name.Str(), "Sixteen letters");
        EXPECT_EQ(ScoreTable[2].score, 400);
        EXPECT_EQ(ScoreTable[3].score, 300);
        backend.Click(*Named<platform::Button>(F88_SKOR(), "btOK"));
    });
    backend.Then([&] {
        EXPECT_EQ(ShowResult, 1) << "shown in full again";
        EXPECT_TRUE(Line("lbRANK").Visible());
        EXPECT_TRUE(Part("SBttOK2").Visible());
        EXPECT_FALSE(Part("SBtOK").Visible());
        backend.Click(Part("SBttOK2"));
    });
    hooks::ShowEndScreen();
    // Steps that never ran would take their expectations with them unnoticed; this shows that the
    // whole script was played.
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(Part("SBtOK").Visible()) << "ready for the next showing";
    EXPECT_EQ(playWindowClosed, 1);
    EXPECT_EQ(PlayerSlotCount, 0) << "the game state is cleared";
    EXPECT_EQ(CampaignState, CampaignStateRecord{});
    EXPECT_FALSE(NextMissionPending());
    // The warning about the name's length does not pass through the showMessage hook, so nothing
    // is recorded even though it appeared.
    EXPECT_TRUE(messages.empty());
}

TEST_F(EndScreenTest, AnEmptyNameIsAcceptedAndADefeatAsksForNone) {
    Finished(1, 3);
    backend.Then([&] { backend.Click(Part("SBtOK")); });
    backend.Then([&] { backend.Press(platform::KeyEnter); });
    backend.Then([&] { backend.Click(*Named<platform::Button>(F88_SKOR(), "btOK")); });
    backend.Then([&] { backend.Click(Part("SBttOK2")); });
    hooks::ShowEndScreen();
    ReadScoreTable(1);
    // An empty name cannot tell an entry from a vacant position; the game type and the victory
    // count show that one was made.
    EXPECT_EQ(ScoreTable[1].gameType, 1);
    EXPECT_EQ(ScoreTable[1].name.Str(), "");
    EXPECT_EQ(ScoreTable[1].majorVictories, 1);

    // A defeat needs only one step: OK closes the screen with neither a name entry nor the hall of
    // fame.
    Finished(2, 0);
    backend.Then([&] {
        EXPECT_EQ(Line("lbTEXT").Caption(), "DEFEAT");
        EXPECT_EQ(Line("lbRANK").Font().color, platform::colors::kNavy);
        backend.Click(Part("SBtOK"));
    });
    hooks::ShowEndScreen();
    EXPECT_FALSE(screen.Visible());
    EXPECT_FALSE(Part("edIME").Visible());
}

TEST_F(EndScreenTest, AScoreTableThatCannotBeReadIsToldInPlaceOfTheNameEntryAndTheScreensCanBeLeft) {
    Finished(2, 2);
    // The file has to go first, as a directory cannot be created under a name that a file holds.
    std::filesystem::remove(TablePath(2));
    std::filesystem::create_directory(TablePath(2));  // a read after the open fails
    backend.Then([&] { backend.Click(Part("SBtOK")); });
    hooks::ShowEndScreen();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_FALSE(screen.Visible()) << "on to the menu";
    EXPECT_FALSE(Part("edIME").Visible());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("SK2.OBJ cannot be read"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("no result can be entered"), std::string::npos) << messages[0];

    // Cleared so that the count below covers the hall of fame alone, which reports the unreadable
    // table once for its own showing.
    messages.clear();
    backend.Then([&] {
        backend.Click(*Named<platform::Button>(F88_SKOR(), "btOK"));
        F88_SKOR().Invalidate();  // a repaint reads nothing and tells nothing again
    });
    ShowHallOfFame(2);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_FALSE(F88_SKOR().Visible());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(EndScreenTest, AResultThatCannotBeWrittenIsToldAndTheHallOfFameStillFollows) {
    Finished(2, 2);
    WriteTable(2, {900});
    // The table itself stays readable, so the name is still asked for and the failure comes only
    // when the result is stored.
    std::filesystem::create_directory(TablePath(2).string() + ".part");  // the replacing write fails
    backend.Then([&] { backend.Click(Part("SBtOK")); });
    backend.Then([&] {
        ASSERT_TRUE(Part("edIME").Visible());
        backend.Type("Kept");
        backend.Press(platform::KeyEnter);
    });
    backend.Then([&] {
        EXPECT_TRUE(F88_SKOR().Visible());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find("Your result was not entered"), std::string::npos) << messages[0];
        EXPECT_NE(messages[0].find("SK2.OBJ"), std::string::npos) << messages[0];
        backend.Click(*Named<platform::Button>(F88_SKOR(), "btOK"));
    });
    backend.Then([&] { backend.Click(Part("SBttOK2")); });
    hooks::ShowEndScreen();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_FALSE(screen.Visible());
}

TEST_F(EndScreenTest, AnAbortedMissionShowsItsPictureAndNoResultLines) {
    Finished(3, 100);
    // Values unlike the defaults, so that the comparison with an empty record afterwards proves
    // the campaign was cleared.
    CampaignState.CampaignFinished = 1;
    CampaignState.CampaignScore = 5000;
    backend.Then([&] {
        EXPECT_EQ(Line("lbTEXT").Caption(), "MISSION ABORTED");
        EXPECT_FALSE(Line("lbRANK").Visible());
        EXPECT_FALSE(Line("lbmisSCORE").Visible());
        EXPECT_FALSE(screen.medalsLoaded);
        backend.Click(Part("SBtOK"));
    });
    hooks::ShowEndScreen();
    EXPECT_EQ(GameType, 2) << "an aborted campaign ends like a mission";
    EXPECT_EQ(CampaignState, CampaignStateRecord{});
    EXPECT_FALSE(NextMissionPending());
}

TEST_F(EndScreenTest, ACampaignGoesOnToItsNextMissionAfterTheHandlersReturn) {
    constexpr std::uint8_t kUsn = 211;  // USN VENDRIK: 42, 72, ...
    Finished(3, 2, 42);
    CampaignState.campaignCode = kUsn;
    CampaignState.missionIndex = 1;
    CampaignState.CampaignScore = 0;
    PlayerMoney = 140;
    // Has to come before the showing: it brings the mission's 400 into the campaign score, which
    // starts at 0 here, and the screen then shows 400 for both.
    RecordCampaignResult();
    backend.Then([&] {
        EXPECT_EQ(Line("lbRANK").Caption(), "") << "no final rank while the campaign goes on";
        EXPECT_EQ(Line("lbmisSCORE").Caption(), "MISSION SCORE: 400");
        EXPECT_EQ(Line("LBcamSCORE").Caption(), "CURRENT CAMPAIGN SCORE: 400");
        backend.Click(Part("SBtOK"));
    });
    hooks::ShowEndScreen();
    EXPECT_EQ(messageWindows, std::vector<int>{55});
    EXPECT_EQ(caption, "CORAL SEA");
    EXPECT_EQ(ScenarioIndex, 72);
    EXPECT_EQ(CampaignState.missionIndex, 2);
    EXPECT_EQ(CampaignState.carriedPoints, 140);
    EXPECT_EQ(CampaignState.slots[1].score, 400);
    EXPECT_EQ(GameType, 3);
    EXPECT_EQ(introductions, 0) << "not inside the old mission's handlers";
    ASSERT_TRUE(NextMissionPending());
    // ShowEndScreen leaves the introduction pending, and it opens from the message loop, here run
    // twice with the clock moved on in between.
    platform::App().ProcessMessages();
    uiClock.Advance(5);
    platform::App().ProcessMessages();
    EXPECT_EQ(introductions, 1);
    EXPECT_FALSE(NextMissionPending());
}

TEST_F(EndScreenTest, TheNextMissionsTitleReachesTheMessageWindow) {
    // Puts the real caption hook in place of the fixture's recorder, so the title has to arrive at
    // the form itself.
    InstallMessageWindowHooks();
    AnnounceScenarioName(static_cast<std::uint8_t>(FindScenarioByCode(72)));
    EXPECT_EQ(F70_PORUKA().Caption(), "CORAL SEA");
    // Leaves no title on the shared form for a later test.
    F70_PORUKA().SetCaption("");
}

TEST_F(EndScreenTest, ACampaignsLastMissionOrADefeatEndsItWithTheFinalRank) {
    constexpr std::uint8_t kJapan = 213;  // ten missions
    Finished(3, 3, 37);
    CampaignState.campaignCode = kJapan;
    CampaignState.title = "JAPAN CAMPAIGN";
    CampaignState.missionIndex = 10;
    CampaignState.CampaignScore = 3000;
    CampaignState.CampaignFinished = 1;  // as FinishMission finds no eleventh mission
    RecordCampaignResult();
    // Depends on the recorded total of 3000 + 400 = 3400, so it is taken after
    // RecordCampaignResult and before the showing clears the campaign.
    const std::uint8_t rank = CampaignRank();
    backend.Then([&] {
        EXPECT_EQ(Line("lbRANK").Caption(), "FINAL RANK: " + RankName(1, rank));
        backend.Click(Part("SBtOK"));
    });
    backend.Then([&] { backend.Type("Admiral"); backend.Press(platform::KeyEnter); });
    backend.Then([&] {
        EXPECT_EQ(ScoreTableShown, 3);
        backend.Click(*Named<platform::Button>(F88_SKOR(), "btOK"));
    });
    backend.Then([&] { backend.Click(Part("SBttOK2")); });
    hooks::ShowEndScreen();
    ReadScoreTable(3);
    EXPECT_EQ(ScoreTable[1].score, 3400);
    EXPECT_EQ(ScoreTable[1].title.Str(), "JAPAN CAMPAIGN");
    EXPECT_EQ(CampaignState, CampaignStateRecord{});
    EXPECT_FALSE(NextMissionPending());
    EXPECT_TRUE(messageWindows.empty());

    // A defeat: the final rank, no name, the campaign cleared.
    Finished(3, 0, 37);
    CampaignState.campaignCode = kJapan;
    CampaignState.CampaignFinished = 1;
    backend.Then([&] {
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix and leaves the rank's name open.
        EXPECT_EQ(Line("lbRANK").Caption().rfind("FINAL RANK: ", 0), 0u);
        backend.Click(Part("SBtOK"));
    });
    hooks::ShowEndScreen();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(GameType, 2);
    EXPECT_EQ(CampaignState, CampaignStateRecord{});
    EXPECT_FALSE(NextMissionPending());
}

}  // namespace
