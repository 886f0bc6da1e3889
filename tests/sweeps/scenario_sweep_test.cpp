// Every death match and mission of the game folder played to its end at every level by the
// scripted player, on the optimised build (tests/sweeps/run-sweeps, which ./run-tests calls). No
// play may fault (the board check runs after every action), show a message box, get stuck, or
// end by no rule of its objective; CADET is won in one of a fixed number of plays; a player who
// only stands loses at ADMIRAL, save the records named below. Each record is a test of its own,
// so that they run side by side.
//   BROADSIDE_SEED=n     other plays (the seed of every play's clock; 1 by default)
//   BROADSIDE_PLAYS=n    weighs a scenario: n CADET plays and n standing plays, all of them, each
//                        CADET play told
//   BROADSIDE_TRACE=1    the player tells each turn what it knows
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/scenario.h"
#include "tests/support/mission_ending.h"
#include "tests/support/real_scenarios.h"
#include "tests/support/scripted_player.h"
#include "tests/sweeps/sweep_seed.h"

namespace {

constexpr int kCadetPlays = 8;     // CADET is won in one of these
constexpr int kStandingPlays = 3;  // ... and each of these is lost at ADMIRAL by a player who only stands

// Records that a player who only stands may win at ADMIRAL, and why. Holding ports, standing is
// a defence: the computer must take a share of the player's major ports in time, sending at
// most two groups a turn from the sea zones beside them.
const std::map<int, const char*> kStandingMayWin = {
    {27, "three of six major ports to take in eleven turns; about one play in eight it takes two"},
    {31, "three of six major ports to take in fourteen turns; about one play in twenty-five it takes two"},
};

int WeighPlays() {
    const char* s = std::getenv("BROADSIDE_PLAYS");
    return s != nullptr ? std::max(0, std::atoi(s)) : 0;
}

std::vector<int> RecordNumbers() {
    std::vector<int> numbers;
    for (const ScenarioRecord& r : PlayableScenarios()) numbers.push_back(r.number);
    return numbers;
}

// R<number>_<title>, the title in letters and digits.
std::string TestName(const ::testing::TestParamInfo<int>& info) {
    std::string name = "R" + std::to_string(info.param);
    for (const ScenarioRecord& r : PlayableScenarios()) {
        if (r.number != info.param) continue;
        std::string title = r.title.Str();
        for (char& c : title)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        name += "_" + title;
    }
    return name;
}

class ScenarioSweep : public RealScenarioTest, public ::testing::WithParamInterface<int> {
protected:
    struct Played {
        ScriptedPlayer::Outcome out;
        std::string line;  // Describe
        bool won = false;
    };

    const ScenarioRecord& Record() const {
        const auto it = std::find_if(records_.begin(), records_.end(), [](const ScenarioRecord& r) { return r.number == GetParam(); });
        EXPECT_NE(it, records_.end());
        return *it;
    }

    // One play from its own start of the clock; whatever is wrong with it fails the test.
    Played PlayOnce(const ScenarioRecord& r, int level, int play, Purchase buy) {
        const bool standing = buy == Purchase::StandOnly;
        const std::uint64_t start = PlayClockStart(SweepSeed(), r.number * 10000 + level * 1000 + play * 2 + standing);
        clock_ = platform::ScriptedClock(start);
        RandSeed = static_cast<std::uint32_t>(start);  // draws that do not reseed go on from here
        Played p;
        p.out = Play(r, level, 0, buy);
        p.line = Describe(p.out);
        p.won = p.out.finished && p.out.result >= 1 && p.out.result <= 3;
        auto fail = [&](const std::string& what) {
            ADD_FAILURE() << Name(r, level) << (standing ? ", standing" : "") << ", play " << play << ": " << what
                          << "\n  " << p.line << "\n  " << ReplayHint();
        };
        if (p.out.stuck) fail("stuck");
        if (!p.out.boardFault.empty()) fail("board fault: " + p.out.boardFault);
        if (!p.out.messages.empty()) fail("message box: " + p.out.messages.front());
        if (!p.out.stuck && !p.out.finished) fail("not over by the turn its objective ends it");
        if (p.out.finished && HowMissionEnded().empty()) fail("ended by no rule of its objective");
        return p;
    }
};

TEST_P(ScenarioSweep, PlayedToItsEndAtEveryLevel) {
    const ScenarioRecord& r = Record();
    const int weigh = WeighPlays();
    static const char* const kLevels[] = {"", "CADET", "CAPTAIN", "ADMIRAL"};
    std::string report = "#" + std::to_string(r.number) + " \"" + r.title.Str() + "\" objective type " +
                         std::to_string(r.objectives[0].type) + "\n";

    // The fleet player at every level; its CADET play is the first of the CADET plays.
    int cadetPlays = 0, cadetWins = 0, firstWin = 0;
    for (int level = 1; level <= 3; ++level) {
        const Played p = PlayOnce(r, level, 1, Purchase::Fleet);
        report += std::string("  ") + kLevels[level] + ": " + p.line + "\n";
        if (level == 1) {
            cadetPlays = 1;
            cadetWins = p.won;
            firstWin = p.won ? 1 : 0;
        }
    }
    const int cadetLimit = weigh > 0 ? weigh : kCadetPlays;
    while (cadetPlays < cadetLimit && (weigh > 0 || firstWin == 0)) {
        const Played p = PlayOnce(r, 1, ++cadetPlays, Purchase::Fleet);
        if (weigh > 0) report += "    CADET play " + std::to_string(cadetPlays) + ": " + p.line + "\n";
        cadetWins += p.won;
        if (p.won && firstWin == 0) firstWin = cadetPlays;
    }
    report += "  CADET won " + std::to_string(cadetWins) + " of " + std::to_string(cadetPlays) + " plays" +
              (firstWin > 0 ? ", first at play " + std::to_string(firstWin) : "") + "\n";
    EXPECT_GT(firstWin, 0) << Name(r, 1) << ": not won in " << cadetPlays << " plays\n" << ReplayHint();

    const auto mayWin = kStandingMayWin.find(r.number);
    const int standingPlays = weigh > 0 ? weigh : kStandingPlays;
    int standingLosses = 0;
    std::string lastStanding;
    for (int play = 1; play <= standingPlays; ++play) {
        const Played p = PlayOnce(r, 3, play, Purchase::StandOnly);
        lastStanding = p.line;
        const bool lost = p.out.finished && p.out.result == 0;
        standingLosses += lost;
        if (!lost && mayWin == kStandingMayWin.end())
            ADD_FAILURE() << Name(r, 3) << ": a player who only stands did not lose, play " << play << "\n  " << p.line
                          << "\n  " << ReplayHint();
    }
    report += "  ADMIRAL, only standing: lost " + std::to_string(standingLosses) + " of " + std::to_string(standingPlays) +
              ", the last " + lastStanding + (mayWin != kStandingMayWin.end() ? std::string(" (may win: ") + mayWin->second + ")" : "") +
              "\n";
    std::printf("%s", report.c_str());
    std::fflush(stdout);
}

INSTANTIATE_TEST_SUITE_P(Records, ScenarioSweep, ::testing::ValuesIn(RecordNumbers()), TestName);

}  // namespace
