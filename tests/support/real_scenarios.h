// The death matches and missions of the built game folder, set up as the scenario choice and the
// introduction set them up and played by the scripted player on the headless backend.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/support/mission_ending.h"
#include "tests/support/scripted_player.h"

// The death matches and missions of the game folder's scenario file, in file order.
inline std::vector<ScenarioRecord> PlayableScenarios() {
    std::ifstream in(std::string(BROADSIDE_GAME_DIR) + "/BAZE/SCEN/SCENARIO.FLS", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<ScenarioRecord> records;
    for (std::size_t at = 0; at + ScenarioRecordSize <= bytes.size(); at += ScenarioRecordSize) {
        const ScenarioRecord r = DecodeScenarioRecord(std::span(bytes).subspan(at, ScenarioRecordSize));
        if (r.kind == 1 || r.kind == 2) records.push_back(r);
    }
    return records;
}

// What a mission hands on to the next one in a run of the program and no reset clears (the
// groups' turns in their zone and zone-change mode, the contact and hunt lists), set back as at
// start-up, so that a play goes as the first of its run whatever was played before it.
inline void ForgetEarlierMissions() {
    for (int g = 1; g <= MaxGroups; ++g) GroupTable[g] = GroupRecord{};
    ContactList.Clear();
    HuntList.Clear();
}

class RealScenarioTest : public ::testing::Test {
protected:
    RealScenarioTest() : scoped_(clock_), records_(PlayableScenarios()) {
        platform::App().Reset();
        InitUnitTypes();
        GameType = 0;
        ClearGameState();
        ClearCampaignState();
        ResetHooks();
        GameDir = BROADSIDE_GAME_DIR;
        GFINALE = 1;
    }
    ~RealScenarioTest() override {
        ResetHooks();
        ClearGameState();
        platform::App().Reset();
    }

    // Who plays: the scripted player with a destroyer or a fleet bought for the mission's points,
    // or a player who buys nothing and only stands (and fires when the game makes it).
    enum class Purchase { Destroyer, Fleet, StandOnly };

    // maxTurns 0: until the turn by which the mission's rule ends it.
    ScriptedPlayer::Outcome Play(const ScenarioRecord& r, int level, int maxTurns, Purchase buy = Purchase::Destroyer) {
        ClearCampaignState();
        ForgetEarlierMissions();
        GameType = r.kind;
        DifficultyLevel = static_cast<std::uint8_t>(level);
        if (!SetUpScenario(r.code)) {
            ADD_FAILURE() << "set-up of #" << r.number;
            return {};
        }
        // The introduction's PURCHASE, where the mission lets the player buy.
        if (buy == Purchase::Fleet)
            ScriptedPlayer::BuyFleet();
        else if (buy == Purchase::Destroyer)
            ScriptedPlayer::BuyAtIntroduction({43});
        // A backend of its own, so that nothing the last play left queued runs in this one.
        backend_.emplace(&clock_);
        ScriptedPlayer player(*backend_);
        if (buy == Purchase::StandOnly)
            player.goalFor = [](std::uint16_t u) { return Cell{ObjectTable[u].X, ObjectTable[u].Y}; };
        return player.Play(maxTurns != 0 ? maxTurns : LastTurn());
    }

    // The turn at whose end the first objective's rule ends the mission, at the set-up's level.
    static int LastTurn() {
        const ObjectiveRecord& o = MissionObjectives[1];
        switch (o.type) {
            case ObjectiveTakePorts:
            case ObjectiveDestroyType:
            case ObjectiveDestroyAll: return o.threshold3;
            case ObjectiveHoldPorts:
            case ObjectiveEscort: return o.turnLimit;
            default: return 60;
        }
    }

    static std::string Name(const ScenarioRecord& r, int level) {
        return "#" + std::to_string(r.number) + " \"" + r.title.Str() + "\" type " +
               std::to_string(r.objectives[0].type) + " level " + std::to_string(level);
    }

    platform::ScriptedClock clock_{1000, 1};
    platform::ScopedClock scoped_;
    std::optional<platform::HeadlessBackend> backend_;
    std::vector<ScenarioRecord> records_;
};

// A play in one line, from the state it left: the result, the turn, how it ended, the losses,
// the score and the mission's own count (targets sunk, units brought in, computer units left).
inline std::string Describe(const ScriptedPlayer::Outcome& out) {
    static const char* const kResults[] = {"DEFEAT", "MINOR VICTORY", "VICTORY", "MAJOR VICTORY"};
    std::string s = out.finished ? (out.result <= 3 ? kResults[out.result] : "ABORTED") : "not over";
    s += " in turn " + std::to_string(out.turns);
    if (out.finished) s += " (" + (HowMissionEnded().empty() ? std::string("by no rule") : HowMissionEnded()) + ")";
    s += ", losses " + std::to_string(out.playerLosses) + " to " + std::to_string(out.computerLosses) + ", score " +
         std::to_string(out.score);
    const ObjectiveRecord& o = MissionObjectives[1];
    if (o.type == ObjectiveDestroyType)
        s += ", " + std::to_string(mission_ending::ComputerLosses(o.unitType)) + " of " + std::to_string(o.unitCount) +
             " targets";
    else if (o.type == ObjectiveEscort)
        s += ", " + std::to_string(o.progress) + " brought in";
    else if (o.type == ObjectiveDestroyAll) {
        int left = 0;
        for (int i = 1; i <= ComputerSlotCount; ++i) left += ObjectTable[ComputerObjectBase + i].alive;
        s += ", " + std::to_string(left) + " left";
    }
    return s;
}
