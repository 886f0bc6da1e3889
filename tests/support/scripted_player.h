// A scripted player for whole missions played headless. It drives the real turn cycle
// through the procedures the play window calls: StartMissionPlay opens the mission, each
// order sets the selected unit's move target and runs MoveObject (which selects the next unit
// and, after the last one, runs the enemy phase), and every forced fire is answered with
// PlayerShootsAt from a scripted step of the headless backend. The board check runs after
// every action.
//
// Use: set a mission up (SetUpScenario, or a fixture of your own), then
//     platform::HeadlessBackend backend(&clock);
//     ScriptedPlayer player(backend);
//     const ScriptedPlayer::Outcome out = player.Play(60);
// The player keeps the hooks that were installed and only listens in on them; they are back
// as they were when it goes.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/combat/contacts.h"
#include "engine/combat/sight.h"
#include "engine/movement/board_check.h"
#include "engine/movement/move_object.h"
#include "engine/movement/path_search.h"
#include "engine/movement/turn_cycle.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "screens/purchase_rules.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"

class ScriptedPlayer {
public:
    struct Outcome {
        bool finished = false;     // FinishMission ran (the end screen was asked for)
        bool stuck = false;        // a wait the player could not answer, or no unit to order
        int turns = 0;             // GameTime at the end
        int result = 0;            // MissionResult
        int score = 0;             // MissionScore
        long long money = 0;       // PlayerMoney
        int playerLosses = 0;      // LossList entries of side 1
        int computerLosses = 0;    // ... of side 2
        int actions = 0;           // orders given
        int shots = 0;             // forced fires answered
        std::string boardFault;    // the first fault the board check found
        std::vector<std::string> messages;  // message boxes shown (errors the game reports)
    };

    explicit ScriptedPlayer(platform::HeadlessBackend& backend) : backend_(backend), saved_(Hooks()) {
        GameHooks& h = Hooks();
        auto box = h.showMessage;
        h.showMessage = [this, box](std::string_view text) {
            outcome_.messages.emplace_back(text);
            if (box) box(text);
        };
        auto end = h.showEndScreen;
        h.showEndScreen = [this, end] {
            outcome_.finished = true;
            if (end) end();
        };
    }
    ~ScriptedPlayer() { InstallHooks(saved_); }
    ScriptedPlayer(const ScriptedPlayer&) = delete;
    ScriptedPlayer& operator=(const ScriptedPlayer&) = delete;

    // A wait of the game's loop that is not a forced fire (a window of another subsystem):
    // answer it and return true, or return false to give up, which ends the play as stuck.
    std::function<bool()> onOtherWait;
    // Where a unit is sent; by default the plan below. Return the unit's own cell to stand.
    std::function<Cell(std::uint16_t unit)> goalFor;

    // Plays the mission that is set up from its first turn until it is finished, the turn
    // bound is passed, or play cannot go on.
    Outcome Play(int maxTurns) {
        outcome_ = Outcome{};
        GameOver = 0;  // as the mission introduction leaves it when the play window opens
        const std::uint32_t serial = MissionSerial;
        Arm();
        try {
            StartMissionPlay();
            while (PlayGoesOn(serial) && !outcome_.finished && !outcome_.stuck && GameTime <= maxTurns) {
                const std::uint16_t unit = MarkedObject;
                if (unit == 0 || ObjectTable[unit].acted || ObjectTable[unit].X == 0) {
                    outcome_.stuck = true;  // nothing the play window would let the player order
                    break;
                }
                Order(unit);
                if (serial == MissionSerial) {
                    const std::string fault = CheckBoard();
                    if (!fault.empty()) {
                        outcome_.boardFault = fault;
                        break;
                    }
                }
            }
        } catch (const platform::ScriptExhausted& e) {
            outcome_.stuck = true;
            outcome_.messages.push_back("stuck in a wait: " + e.where);
        }
        armed_ = false;
        outcome_.turns = GameTime;
        outcome_.result = MissionResult;
        outcome_.score = MissionScore;
        outcome_.money = PlayerMoney;
        for (int i = 1; i <= LossCount(); ++i) {
            if (LossList[i].side == 1) ++outcome_.playerLosses;
            if (LossList[i].side == 2) ++outcome_.computerLosses;
        }
        return outcome_;
    }

    // The default plan: warships take the enemy's major ports when that is the objective,
    // stay by their own when those are to be held, escorted units head for their port, and
    // otherwise everything that can fight goes for the nearest enemy. Other transporters and
    // auxiliaries stand.
    static Cell DefaultGoal(std::uint16_t unit) {
        const ObjectRecord& u = ObjectTable[unit];
        const ObjectiveRecord& o = MissionObjectives[1];
        const Cell here{u.X, u.Y};
        if (o.type == ObjectiveEscort && u.type == o.unitType && o.port >= 1 && o.port <= PortCount())
            return {PortList[o.port].x, PortList[o.port].y};
        if (IsTransporterType(u.type) || IsAuxiliaryType(u.type)) return here;
        const bool takesPorts = u.type >= 20 && u.type <= 79;
        if (o.type == ObjectiveTakePorts && takesPorts) {
            const Cell port = NearestPort(here, 2, 1);
            if (port.x != 0) return port;
        }
        if (o.type == ObjectiveHoldPorts) {
            // Lost ports are taken back; otherwise the enemy is met near the ports.
            const Cell lost = NearestLostMajorPort(here);
            if (lost.x != 0 && takesPorts) return lost;
            const Cell enemy = NearestEnemy(here, 0, u.type);
            const Cell own = NearestPort(here, 1, 1);
            if (enemy.x != 0 && own.x != 0 && Distance(enemy, own) <= 10) return enemy;
            if (own.x != 0) return own;
        }
        // The objective's type first, when this unit can hit it; else anything it can hit.
        const int wanted = o.type == ObjectiveDestroyType && DetectionAllows(u.type, o.unitType) ? o.unitType : 0;
        const Cell enemy = NearestEnemy(here, wanted, u.type);
        if (IsAircraftType(u.type) && (enemy.x == 0 || Distance(enemy, here) > 2 * u.moveRange)) return here;
        return enemy.x != 0 ? enemy : here;
    }

    static double Distance(Cell a, Cell b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // The introduction's PURCHASE before the first turn, where it offers one (not after a load,
    // purchases not forbidden): each type bought once as the purchase screen's PURCHASE does,
    // while the points last, then its FINISH. The units it created, in slot order.
    static std::vector<std::uint16_t> BuyAtIntroduction(const std::vector<int>& types) {
        std::vector<std::uint16_t> bought;
        if (GameTime != 0 || LoadedGame || MissionRecord.purchaseRestriction == 1) return bought;
        bool before[101] = {};
        for (int i = 1; i <= 100; ++i) before[i] = ObjectTable[PlayerObjectBase + i].alive;
        ClearPurchaseList();
        for (int type : types)
            if (PlayerMoney >= UnitType(type).price) BuyOrRemoveUnit(static_cast<std::uint8_t>(type), true);
        CommitPurchases();
        for (int i = 1; i <= 100; ++i)
            if (!before[i] && ObjectTable[PlayerObjectBase + i].alive)
                bought.push_back(static_cast<std::uint16_t>(PlayerObjectBase + i));
        return bought;
    }

    // The cell to shoot at in a forced fire of `firer`: the contact it may fire at, the
    // nearest first; a two-cell ship is taken on whichever of its two cells is in reach. The
    // object number standing there, 0 when there is none.
    static std::uint16_t TargetFor(std::uint16_t firer) {
        std::uint16_t best = 0;
        double bestDistance = 1e9;
        for (int i = 1; i <= ContactList.Count(); ++i) {
            const std::uint16_t contact = ContactList.slots[i];
            for (int half = 0; half < 2; ++half) {
                if (half == 1 && (!IsTwoCellType(ObjectTable[contact].type) || contact + SternOffset > LastObject)) break;
                const auto c = static_cast<std::uint16_t>(contact + half * SternOffset);
                const ObjectRecord& o = ObjectTable[c];
                if (o.X == 0 || o.seen != 1 || !CanFireAt(firer, c)) continue;
                const double d = Distance({o.X, o.Y}, {ObjectTable[firer].X, ObjectTable[firer].Y});
                if (d < bestDistance) {
                    best = c;
                    bestDistance = d;
                }
            }
        }
        return best;
    }

    // What a forced fire of `firer` that found no target had before it.
    static std::string NoTargetReport(std::uint16_t firer) {
        std::string what = "forced fire of " + std::to_string(firer) + " (type " +
                           std::to_string(ObjectTable[firer].type) + ", " + std::to_string(ObjectTable[firer].shots) +
                           " shots) with no target it may fire at among";
        for (int i = 1; i <= ContactList.Count(); ++i) {
            const std::uint16_t c = ContactList.slots[i];
            const ObjectRecord& o = ObjectTable[c];
            what += " " + std::to_string(c) + " (type " + std::to_string(o.type) + " at " + std::to_string(o.X) + "," +
                    std::to_string(o.Y) + (o.seen ? ", seen" : ", unseen") +
                    (CanFireAt(firer, c) ? "" : ", out of reach") + ")";
        }
        return what;
    }

private:
    // Queues the responder for this play. A responder left in the backend's queue by an
    // earlier play, or by a player that is gone, does nothing when its wait comes.
    void Arm() {
        armed_ = true;
        Queue(++*play_);
    }
    void Queue(int play) {
        std::weak_ptr<int> token = play_;
        backend_.Then([this, token, play] {
            const std::shared_ptr<int> current = token.lock();
            if (current && *current == play) Respond(play);
        });
    }

    // One wait of the loop: a forced fire gets its shot, anything else goes to onOtherWait.
    void Respond(int play) {
        if (!armed_) return;
        bool answered = false;
        if (GameMode == 2) answered = AnswerForcedFire();
        else if (onOtherWait) answered = onOtherWait();
        if (!answered) {
            armed_ = false;
            outcome_.stuck = true;
            return;  // no further step: the wait ends the play
        }
        Queue(play);
    }

    bool AnswerForcedFire() {
        const std::uint16_t firer = MarkedObject;
        const std::uint16_t best = TargetFor(firer);
        if (best == 0 || !PlayerShootsAt(ObjectTable[best].X, ObjectTable[best].Y)) {
            outcome_.messages.push_back(NoTargetReport(firer));
            return false;
        }
        ++outcome_.shots;
        return true;
    }

    void Order(std::uint16_t unit) {
        ObjectRecord& u = ObjectTable[unit];
        const Cell goal = goalFor ? goalFor(unit) : DefaultGoal(unit);
        u.X2 = static_cast<std::uint8_t>(goal.x != 0 ? goal.x : u.X);
        u.Y2 = static_cast<std::uint8_t>(goal.x != 0 ? goal.y : u.Y);
        ++outcome_.actions;
        MoveObject(unit);
    }

    static Cell NearestPort(Cell from, int owner, int kind) {
        Cell best;
        double bestDistance = 1e9;
        for (int p = 1; p <= PortCount(); ++p) {
            const PortRecord& port = PortList[p];
            if (port.owner != owner || port.kind != kind) continue;
            const double d = Distance(from, {port.x, port.y});
            if (d < bestDistance) {
                best = {port.x, port.y};
                bestDistance = d;
            }
        }
        return best;
    }

    static Cell NearestLostMajorPort(Cell from) {
        Cell best;
        double bestDistance = 1e9;
        for (int p = 1; p <= PortCount(); ++p) {
            const PortRecord& port = PortList[p];
            if (port.kind != 1 || port.initialOwner != 1 || port.owner != 2) continue;
            const double d = Distance(from, {port.x, port.y});
            if (d < bestDistance) {
                best = {port.x, port.y};
                bestDistance = d;
            }
        }
        return best;
    }

    // The nearest living computer unit on the map that a unit of type `hunter` can hit (of
    // the type, when one is given and left); a seen one counts as nearer than an unseen one at
    // the same distance.
    static Cell NearestEnemy(Cell from, int type, int hunter) {
        for (int pass = 0; pass < 2; ++pass) {
            Cell best;
            double bestDistance = 1e9;
            for (int i = 1; i <= ComputerSlotCount; ++i) {
                const ObjectRecord& o = ObjectTable[ComputerObjectBase + i];
                if (!o.alive || o.X == 0 || !DetectionAllows(hunter, o.type)) continue;
                if (pass == 0 && type != 0 && o.type != type) continue;
                const double d = Distance(from, {o.X, o.Y}) - (o.seen ? 0.5 : 0.0);
                if (d < bestDistance) {
                    best = {o.X, o.Y};
                    bestDistance = d;
                }
            }
            if (best.x != 0 || type == 0) return best;
        }
        return {};
    }

    platform::HeadlessBackend& backend_;
    GameHooks saved_;
    Outcome outcome_;
    bool armed_ = false;
    std::shared_ptr<int> play_ = std::make_shared<int>(0);  // the play under way; gone with the player
};
