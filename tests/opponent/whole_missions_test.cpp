// Whole missions played headless through the real turn cycle by the scripted player: four
// small missions of a fixture game folder to their end, and one real scenario of each objective
// type of the built game folder at every difficulty (tests/sweeps/ plays all of them).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/state/state_fixture.h"
#include "tests/support/objectives.h"
#include "tests/support/real_scenarios.h"
#include "tests/support/scenario_file.h"
#include "tests/support/scripted_player.h"

namespace {

// A 24 by 24 sea: the player's deployment areas in the west, the computer's in the east, a
// computer port on an island in the north-east, a computer major port on one in the
// south-east with its own zone, and a player port on the north coast.
class WholeMissionTest : public StateTest {
protected:
    enum Code : std::uint8_t { kDuel = 10, kCapture = 20, kConvoy = 30, kAirHunt = 40 };

    WholeMissionTest() : backend_(&clock_) {
        platform::App().Reset();
        UseTempGameDir();
        WriteMap();
        WriteScenarios();
        WriteForces();
    }
    ~WholeMissionTest() override { platform::App().Reset(); }

    void WriteMap() {
        std::ostringstream m;
        m << "24 24\n";
        m << "1 4 20 3 north\n1 2 20 21 south\n1 3 12 2 home\n";
        auto land = [&](int x0, int y0, int x1, int y1) {
            for (int x = x0; x <= x1; ++x)
                for (int y = y0; y <= y1; ++y) m << "1 8 " << x << " " << y << "\n";
        };
        land(21, 1, 24, 5);
        land(21, 20, 24, 24);
        land(10, 1, 14, 1);
        m << "0 0 0 0\n1 zones\n2\n3\n";
        m << "1 0 1 7 5 0 0 0 0 1 0\n";
        m << "2 4 19 14 5 0 0 0 0 2 0\n";
        m << "3 0 1 14 5 0 0 0 0 3 0\n";
        m << "4 4 19 7 5 0 0 0 0 4 0\n";
        m << "5 12 7 7 6 0 0 0 0 0 0\n";
        m << "6 6 15 18 5 0 0 0 0 0 2\n";
        m << "0 0 0 0 0 0 0 0 0 0 0\n";
        WriteGameFile(MapFilePath(1), m.str());
    }

    void WriteScenarios() {
        auto record = [](int number, int code, const char* title, ObjectiveRecord o) {
            ScenarioRecord r;
            r.number = static_cast<std::uint16_t>(number);
            r.code = static_cast<std::uint8_t>(code);
            r.kind = 2;
            r.title = title;
            r.playerNation = 1;
            r.computerNation = 4;
            r.mapNumber = 1;
            r.region = 1;
            r.startPoints = 100;
            r.objectives[0] = o;
            return r;
        };
        std::vector<ScenarioRecord> records = {
            record(1, kDuel, "DUEL", Objective(ObjectiveDestroyAll, 6, 10, 20)),
            record(2, kCapture, "CAPTURE", Objective(ObjectiveTakePorts, 8, 12, 20)),
            record(3, kConvoy, "CONVOY", Objective(ObjectiveEscort, 2, 2, 1, 20)),
            record(4, kAirHunt, "AIR HUNT", Objective(ObjectiveDestroyAll, 6, 10, 20)),
        };
        records[1].artilleryPercent = 100;
        records[1].artilleryKinds = 1;
        records[2].objectives[0].unitType = 3;
        records[2].objectives[0].port = 3;
        WriteGameFile("BAZE/SCEN/SCENARIO.FLS", ScenarioFileBytes(records));
    }

    // A force list: groups of (type A, count A, type B, count B), the rest zero.
    static std::string Forces(int key, std::vector<std::vector<int>> groups) {
        std::string s = std::to_string(key) + " list\n0";
        for (int g = 0; g < 20; ++g)
            for (int k = 0; k < 4; ++k)
                s += " " + std::to_string(g < static_cast<int>(groups.size()) ? groups[g][k] : 0);
        return s + "\n";
    }
    void WriteForces() {
        WriteGameFile("BAZE/TAKT.TXT",
                      Forces(kDuel, {{43, 3, 0, 0}}) + Forces(kDuel + 1, {{20, 1, 0, 0}}) +
                          Forces(kCapture, {{43, 3, 0, 0}, {53, 1, 0, 0}}) + Forces(kCapture + 1, {{20, 1, 0, 0}}) +
                          Forces(kConvoy, {{3, 2, 0, 0}, {43, 2, 0, 0}}) + Forces(kConvoy + 1, {{23, 1, 0, 0}}) +
                          Forces(kAirHunt, {{20, 1, 0, 0}}) + Forces(kAirHunt + 1, {{80, 2, 0, 0}}));
    }

    // `goal` replaces the player's plan where it is given.
    ScriptedPlayer::Outcome Play(std::uint8_t code, int maxTurns = 40, const std::vector<int>& buy = {},
                                 std::function<Cell(std::uint16_t)> goal = {}) {
        GameType = 2;
        DifficultyLevel = 2;
        EXPECT_TRUE(SetUpScenario(code));
        bought_ = ScriptedPlayer::BuyAtIntroduction(buy);
        startMoney_ = PlayerMoney;
        turnMessages_ = 0;
        Hooks().showMessageWindow = [this] {
            if (MessageCode == 1) ++turnMessages_;
            windows_.push_back(MessageCode);
        };
        ScriptedPlayer player(backend_);
        player.onOrder = [this](std::uint16_t unit) { ordered_.insert(unit); };
        if (goal) player.goalFor = goal;
        const ScriptedPlayer::Outcome out = player.Play(maxTurns);
        EXPECT_TRUE(out.finished) << "turn " << out.turns;
        EXPECT_FALSE(out.stuck);
        EXPECT_EQ(out.boardFault, "");
        EXPECT_TRUE(out.messages.empty()) << out.messages.front();
        return out;
    }

    static int Losses(int type, int side) {
        int n = 0;
        for (int i = 1; i <= LossCount(); ++i) n += LossList[i].type == type && LossList[i].side == side;
        return n;
    }
    // Production points of a unit of this type destroyed: 14 percent of its price, halves to
    // the even point.
    static int KillPoints(int type) {
        const int n = UnitType(type).price * 14;
        const int q = n / 100, r = n % 100;
        return q + (r > 50 || (r == 50 && q % 2 == 1) ? 1 : 0);
    }

    platform::HeadlessBackend backend_;
    long long startMoney_ = 0;
    int turnMessages_ = 0;
    std::vector<int> windows_;
    std::vector<std::uint16_t> bought_;  // units bought at the introduction
    std::set<std::uint16_t> ordered_;    // units the player gave an order
};

TEST_F(WholeMissionTest, ADuelToTheEnd) {
    const ScriptedPlayer::Outcome out = Play(kDuel);
    EXPECT_GE(out.result, 1);
    EXPECT_EQ(Losses(20, 2), 1);
    EXPECT_GT(out.shots, 0);
    const int lost = out.playerLosses;
    EXPECT_EQ(out.money, startMoney_ + KillPoints(20) - lost * KillPoints(43));
    // Graded by the turn: the bonus alone, as type 5 scores no kills.
    const int bonus[] = {0, 100, 300, 500};
    const int until[] = {0, 20, 10, 6};
    EXPECT_EQ(out.score, bonus[out.result] + 25 * std::max(0, until[out.result] - out.turns));
}

TEST_F(WholeMissionTest, APortCapture) {
    const ScriptedPlayer::Outcome out = Play(kCapture);
    EXPECT_GE(out.result, 1);
    EXPECT_EQ(PortList[2].owner, 1);
    EXPECT_NE(std::find(windows_.begin(), windows_.end(), 2 + 100), windows_.end());
    EXPECT_GE(out.money, startMoney_ + 30);
}

TEST_F(WholeMissionTest, AConvoyReachesItsPort) {
    const ScriptedPlayer::Outcome out = Play(kConvoy);
    EXPECT_EQ(MissionObjectives[1].progress + Losses(3, 1), 2);
    EXPECT_EQ(out.result, MissionObjectives[1].progress >= 2 ? 3 : MissionObjectives[1].progress);
    EXPECT_EQ(out.money, startMoney_ + 20 * MissionObjectives[1].progress + KillPoints(23) * Losses(23, 2) -
                             KillPoints(3) * Losses(3, 1) - KillPoints(43) * Losses(43, 1));
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& u = ObjectTable[PlayerObjectBase + i];
        if (u.type == 3) {
            EXPECT_EQ(u.alive, 0);
        }
    }
}

TEST_F(WholeMissionTest, UnitsBoughtAtTheIntroductionJoinTheFight) {
    PlayerMoney = 0;
    // 100 starting points: two light destroyers (45 each); the third is beyond the points.
    const ScriptedPlayer::Outcome out = Play(kDuel, 40, {40, 40, 40});
    EXPECT_EQ(bought_, (std::vector<std::uint16_t>{60004, 60005}));
    EXPECT_EQ(startMoney_, 100 - 2 * UnitType(40).price);
    for (std::uint16_t unit : bought_) {
        EXPECT_EQ(ObjectTable[unit].type, 40);
        EXPECT_TRUE(ordered_.count(unit)) << unit;
    }
    EXPECT_GE(out.result, 1);
}

TEST_F(WholeMissionTest, TheComputersAircraftHuntAShipDown) {
    // The corvette cannot hit aircraft; it sails for their airfield by the northern port.
    const ScriptedPlayer::Outcome out = Play(kAirHunt, 40, {}, [](std::uint16_t) { return Cell{19, 4}; });
    EXPECT_EQ(out.result, 0);
    EXPECT_EQ(Losses(20, 1), 1);
    EXPECT_EQ(out.computerLosses, 0);
    // It ended in the enemy phase: no turn message for a turn that never started.
    EXPECT_EQ(turnMessages_, out.turns);
    EXPECT_EQ(out.money, startMoney_ - KillPoints(20));
}

TEST_F(RealScenarioTest, OneOfEachObjectiveTypeAtEveryLevel) {
    std::map<int, ScenarioRecord> byType;
    for (const ScenarioRecord& r : records_) byType.emplace(r.objectives[0].type, r);
    EXPECT_EQ(byType.size(), 5u);
    for (const auto& [type, r] : byType)
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(Name(r, level));
            const ScriptedPlayer::Outcome out = Play(r, level, 60);
            EXPECT_EQ(out.boardFault, "");
            EXPECT_FALSE(out.stuck);
            EXPECT_TRUE(out.messages.empty()) << out.messages.front();
            EXPECT_TRUE(out.finished || out.turns > 60) << Describe(out);
            EXPECT_GT(out.actions, 0);
        }
}

}  // namespace
