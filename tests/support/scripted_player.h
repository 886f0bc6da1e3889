// A scripted player for whole missions played headless. It drives the real turn cycle
// through the procedures the play window calls: StartMissionPlay opens the mission, a unit is
// selected as a left click selects it (DeselectUnit, SelectUnitAt), each order is a right
// click on one of the unit's move-range dots or STAND (its target set, then MoveObject, which
// selects the next unit and, after the last one, runs the enemy phase), and every forced fire
// is answered with PlayerShootsAt from a scripted step of the headless backend. The board
// check runs after every action.
//
// It plays as a careful player would, from what the screen shows: its own units, the enemy
// units it sees now, what it saw earlier (the last-seen markers, the aircraft and guns that
// stay in view), the hits its units took in the enemy phase, the ports and the land. It never
// reads where an unseen enemy is. It explores the sea it has not scanned for a while, keeps
// its fleet on one goal, sends the types that can hit them against submarines, aircraft and
// port guns, fires first at what it can sink, takes or holds the ports the objective names,
// and brings escorted units to their port behind the warships, away from known enemies.
//
// Use: set a mission up (SetUpScenario, or a fixture of your own), then
//     platform::HeadlessBackend backend(&clock);
//     ScriptedPlayer player(backend);
//     const ScriptedPlayer::Outcome out = player.Play(60);
// The player keeps the hooks that were installed and only listens in on them; they are back
// as they were when it goes.
#pragma once
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/combat/contacts.h"
#include "engine/combat/sight.h"
#include "engine/movement/board_check.h"
#include "engine/movement/move_object.h"
#include "engine/movement/path_search.h"
#include "engine/movement/turn_cycle.h"
#include "engine/movement/unit_selection.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "screens/purchase_rules.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/range_masks.h"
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
    // Where a unit is sent in place of the player's own plan: its move target is set to the
    // cell and MoveObject plans the leg. Return the unit's own cell to stand.
    std::function<Cell(std::uint16_t unit)> goalFor;
    // Told of every order, before it is given.
    std::function<void(std::uint16_t unit)> onOrder;

    // Plays the mission that is set up from its first turn until it is finished, the turn
    // bound is passed, or play cannot go on.
    Outcome Play(int maxTurns) {
        outcome_ = Outcome{};
        Forget();
        GameOver = 0;  // as the mission introduction leaves it when the play window opens
        const std::uint32_t serial = MissionSerial;
        Arm();
        try {
            StartMissionPlay();
            while (PlayGoesOn(serial) && !outcome_.finished && !outcome_.stuck && GameTime <= maxTurns) {
                if (GameTime != turn_) BeginTurn();
                const std::uint16_t unit = goalFor ? MarkedObject : NextUnit();
                if (unit == 0 || ObjectTable[unit].acted || ObjectTable[unit].X == 0) {
                    outcome_.stuck = true;  // nothing the play window would let the player order
                    break;
                }
                if (unit != MarkedObject) Select(unit);
                Order(unit);
                if (serial == MissionSerial) {
                    if (GameTime != turn_) BeginTurn();
                    else Observe();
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

    static double Distance(Cell a, Cell b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // The introduction's PURCHASE before the first turn, where it offers one (not after a load,
    // purchases not forbidden): each type bought once as the purchase screen's PURCHASE does,
    // while the points last, then its FINISH. The units it created, in slot order.
    static std::vector<std::uint16_t> BuyAtIntroduction(const std::vector<int>& types) {
        if (GameTime != 0 || LoadedGame || MissionRecord.purchaseRestriction == 1) return {};
        ClearPurchaseList();
        for (int type : types)
            if (PlayerMoney >= UnitType(type).price) BuyOrRemoveUnit(static_cast<std::uint8_t>(type), true);
        return Commit();
    }

    // The introduction's PURCHASE as a player spends the mission's points: ships for the
    // objective, in turns from the list below, while the points, the type limits and the
    // slots allow (at most `most` units). Aircraft are not bought, as they would wait for the
    // air deployment of the play window.
    static std::vector<std::uint16_t> BuyFleet(int most = 30) {
        if (GameTime != 0 || LoadedGame || MissionRecord.purchaseRestriction == 1) return {};
        ClearPurchaseList();
        for (int type : FleetPlan(most)) BuyOrRemoveUnit(static_cast<std::uint8_t>(type), true);
        return Commit();
    }

    // The types BuyFleet buys with the points there are now, in the order it buys them, so
    // that a player at the purchase screen can choose the same.
    static std::vector<int> FleetPlan(int most = 30) {
        const ObjectiveRecord& o = MissionObjectives[1];
        const bool noCarriers = MissionRecord.purchaseRestriction == 4;
        std::vector<int> plan;
        if (o.type == ObjectiveDestroyType && IsAircraftType(o.unitType))
            plan = {73, 43, 73, 63};
        else if (o.type == ObjectiveDestroyType && IsSubmarineType(o.unitType))
            plan = {43, 46, 52, 43};
        else if (o.type == ObjectiveEscort)
            plan = {43, 46, 63, 73};
        else
            plan = {63, 43, 73, 46, 56, 43};
        if (noCarriers)
            for (int& t : plan)
                if (t >= 70 && t <= 79) t = 56;
        std::vector<int> bought;
        long long money = PlayerMoney;
        std::map<int, int> pending;
        bool any = true;
        while (any && static_cast<int>(bought.size()) < most) {
            any = false;
            for (int type : plan) {
                if (static_cast<int>(bought.size()) >= most || money < UnitType(type).price) continue;
                int living = 0;
                for (int i = 1; i <= PlayerSlotCount; ++i) {
                    const ObjectRecord& u = ObjectTable[PlayerObjectBase + i];
                    living += u.alive && u.type == type;
                }
                const int limit = IsTwoCellType(type) ? TwoCellTypeLimit : OneCellTypeLimit;
                if (living + pending[type] >= limit) continue;
                if (PlayerSlotCount + static_cast<int>(bought.size()) >= LastPurchaseSlot) continue;
                bought.push_back(type);
                money -= UnitType(type).price;
                ++pending[type];
                any = true;
            }
        }
        return bought;
    }

    // The cell to shoot at in a forced fire of `firer`: the seen contact it may fire at that
    // matters most (one it can sink with the shots it has left, one the objective asks for, a
    // dangerous one, a damaged one); a two-cell ship is taken on whichever of its two cells is
    // in reach. The object number standing there, 0 when there is none.
    static std::uint16_t TargetFor(std::uint16_t firer) {
        std::uint16_t best = 0;
        double bestScore = -1e9;
        for (int i = 1; i <= ContactList.Count(); ++i) {
            const std::uint16_t contact = ContactList.slots[i];
            for (int half = 0; half < 2; ++half) {
                if (half == 1 && TwoCellStern(contact) == 0) break;
                const auto c = static_cast<std::uint16_t>(contact + half * SternOffset);
                const ObjectRecord& o = ObjectTable[c];
                if (o.X == 0 || o.seen != 1 || !CanFireAt(firer, c)) continue;
                const double score = TargetValue(ObjectTable[firer], contact) - 0.01 * half;
                if (score > bestScore) {
                    best = c;
                    bestScore = score;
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

    // ---- Through the play window ----

    // For a driver that plays through the real play window: the player's next order, asked at
    // a wait of the play window for one. The unit is left-clicked first when it is not the
    // selected one (`to` is then empty); otherwise `to` is the cell to right-click, the unit's
    // own cell for STAND. The player learns what the last order brought before it decides, and
    // starts afresh in a new mission or after a load.
    struct WindowOrder {
        std::uint16_t unit = 0;
        Cell to;
    };
    WindowOrder NextWindowOrder() {
        if (windowSerial_ != MissionSerial) {
            Forget();
            windowSerial_ = MissionSerial;
            decided_ = {};
        }
        if (GameTime != turn_)
            BeginTurn();
        else
            Observe();
        // A decision stands until the unit has acted on it (the driver may scroll the view first).
        if (decided_.unit == MarkedObject && decided_.unit != 0 && !ObjectTable[decided_.unit].acted) return decided_;
        const std::uint16_t unit = NextUnit();
        if (unit != MarkedObject) return {unit, {}};
        ++outcome_.actions;
        decided_ = {unit, Decide(unit)};
        return decided_;
    }

private:
    // What the player has seen of an enemy unit: where and when, and what it is.
    struct Sighting {
        int x = 0, y = 0, type = 0, turn = 0;
    };
    // A hit one of its units took in the enemy phase: an enemy is near.
    struct Alarm {
        int x = 0, y = 0, turn = 0;
        bool torpedo = false;
    };
    enum class Role { Fleet, Aircraft, Convoy, Guard, Idle };
    static constexpr int kFar = 30000;
    static constexpr int kNeverScanned = -100;
    using Grid = std::vector<int>;  // [x * 101 + y]
    static int At(int x, int y) { return x * 101 + y; }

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

    static std::vector<std::uint16_t> Commit() {
        bool before[101] = {};
        for (int i = 1; i <= 100; ++i) before[i] = ObjectTable[PlayerObjectBase + i].alive;
        CommitPurchases();
        std::vector<std::uint16_t> bought;
        for (int i = 1; i <= 100; ++i)
            if (!before[i] && ObjectTable[PlayerObjectBase + i].alive)
                bought.push_back(static_cast<std::uint16_t>(PlayerObjectBase + i));
        return bought;
    }

    // ---- The forced fire ----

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

    // How much a shot of `firer` at a seen enemy (a bow) is worth.
    static double TargetValue(const ObjectRecord& firer, std::uint16_t enemy) {
        const ObjectRecord& e = ObjectTable[enemy];
        const ObjectiveRecord& o = MissionObjectives[1];
        double v = 0;
        if (e.armour <= firer.shots) v += 1000;               // sunk before it can fire back
        if (o.type == ObjectiveDestroyType && e.type == o.unitType) v += 500;
        if (o.type == ObjectiveEscort && (IsSubmarineType(e.type) || IsAircraftType(e.type))) v += 200;
        v += 20.0 * UnitType(e.type).shots - 10.0 * e.armour;
        return v;
    }

    // ---- Choosing and selecting the unit to act ----

    // The next unit to act: aircraft scout and strike first, then the warships, then the
    // submarines, last the units to bring through and the rest.
    std::uint16_t NextUnit() const {
        std::uint16_t best = 0;
        int bestRank = INT_MAX;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            const ObjectRecord& u = ObjectTable[n];
            if (!u.alive || u.acted || u.X == 0) continue;
            int rank = 3;
            switch (RoleOf(n)) {
                case Role::Aircraft: rank = 0; break;
                case Role::Guard:
                case Role::Fleet: rank = IsSubmarineType(u.type) ? 2 : 1; break;
                case Role::Convoy: rank = 4; break;
                case Role::Idle: rank = 5; break;
            }
            if (rank < bestRank) {
                best = n;
                bestRank = rank;
            }
        }
        return best != 0 ? best : MarkedObject;
    }

    // As the play window's left click on the unit selects it.
    static void Select(std::uint16_t unit) {
        DeselectUnit();
        MarkedObject = unit;
        UpdateRepairButton(unit);
        SelectUnitAt(ObjectTable[unit].X, ObjectTable[unit].Y);
    }

    Role RoleOf(std::uint16_t unit) const {
        const ObjectRecord& u = ObjectTable[unit];
        const ObjectiveRecord& o = MissionObjectives[1];
        if (o.type == ObjectiveEscort && u.type == o.unitType) return Role::Convoy;
        if (IsAircraftType(u.type)) return Role::Aircraft;
        if (IsTransporterType(u.type) || IsAuxiliaryType(u.type)) return Role::Idle;
        if (guards_.count(unit)) return Role::Guard;
        return Role::Fleet;
    }

    // ---- Orders ----

    void Order(std::uint16_t unit) {
        if (onOrder) onOrder(unit);
        ObjectRecord& u = ObjectTable[unit];
        ++outcome_.actions;
        if (goalFor) {
            const Cell goal = goalFor(unit);
            u.X2 = static_cast<std::uint8_t>(goal.x != 0 ? goal.x : u.X);
            u.Y2 = static_cast<std::uint8_t>(goal.x != 0 ? goal.y : u.Y);
            MoveObject(unit);
            return;
        }
        const Cell to = Decide(unit);
        // A right click on a dotted cell, or STAND.
        u.X2 = static_cast<std::uint8_t>(to.x);
        u.Y2 = static_cast<std::uint8_t>(to.y);
        MoveObject(unit);
    }

    // The cells the selected unit may be ordered to: its move-range dots, as the play window
    // takes a right click (free sea, or an enemy not seen there).
    static std::vector<Cell> Dots(std::uint16_t unit) {
        std::vector<Cell> cells;
        const ObjectRecord& u = ObjectTable[unit];
        const int r = u.moveRange & 0x7F;
        for (int x = u.X - r; x <= u.X + r; ++x)
            for (int y = u.Y - r; y <= u.Y + r; ++y) {
                if (!OnMap(x, y) || (x == u.X && y == u.Y)) continue;
                const std::uint16_t v = MapObjectLayer[x][y];
                const bool hidden = v > ComputerObjectBase && v <= LastObject && ObjectTable[v].seen == 0;
                if (DecodeCell(x, y).dot != 0 && (v < ComputerObjectBase || hidden)) cells.push_back({x, y});
            }
        return cells;
    }

    // Where the unit goes now; its own cell to stand.
    Cell Decide(std::uint16_t unit) {
        const ObjectRecord& u = ObjectTable[unit];
        const Cell here{u.X, u.Y};
        std::vector<Cell> dots = Dots(unit);
        if (dots.empty() && (u.moveRange & 0x7F) > 0) {
            Select(unit);  // the dots come back with the selection
            dots = Dots(unit);
        }
        switch (RoleOf(unit)) {
            case Role::Idle: return here;
            case Role::Aircraft: return DecideAircraft(unit, dots);
            case Role::Convoy: return DecideConvoy(unit, dots);
            case Role::Guard: return DecideGuard(unit, dots);
            case Role::Fleet: return DecideFleet(unit, dots);
        }
        return here;
    }

    // ---- What the player knows ----

    void Forget() {
        turn_ = -1;
        sightings_.clear();
        alarms_.clear();
        lastPositions_.clear();
        guards_.clear();
        for (Grid& g : scanned_) g.assign(101 * 101, kNeverScanned);
        claimed_.assign(101 * 101, 0);
        gainDirty_ = true;
    }

    // The start of a player turn: the hits of the enemy phase, the units lost in it, the roles.
    void BeginTurn() {
        turn_ = GameTime;
        gainDirty_ = true;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            const ObjectRecord& u = ObjectTable[n];
            // The report lines tell the weapon: a hit by air says little of where the enemy is.
            const bool torpedo = u.attackKinds % 10 != 0;
            const bool near = torpedo || (u.attackKinds / 10) % 10 != 0 || u.artilleryHit != 0;
            const auto last = lastPositions_.find(n);
            if (!near || last == lastPositions_.end()) continue;
            if (u.alive && u.X != 0)
                alarms_.push_back({u.X, u.Y, GameTime, torpedo});
            else if (!u.alive)
                alarms_.push_back({last->second.x, last->second.y, GameTime, torpedo});
        }
        alarms_.erase(std::remove_if(alarms_.begin(), alarms_.end(), [](const Alarm& a) { return a.turn < GameTime - 1; }),
                      alarms_.end());
        AssignGuards();
        Observe();
        if (std::getenv("BROADSIDE_TRACE")) Trace();
    }

    // For whoever weighs a scenario (BROADSIDE_TRACE set): at the start of each turn, what the
    // player knows, and beside it, for comparison only, where the computer's units really are.
    void Trace() const {
        auto at = [](int type, int x, int y) {
            return " " + std::to_string(type) + "@" + std::to_string(x) + "," + std::to_string(y);
        };
        int mine = 0;
        std::string hunters, known, really;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const ObjectRecord& u = ObjectTable[PlayerObjectBase + i];
            mine += u.alive;
            const ObjectiveRecord& o = MissionObjectives[1];
            if (u.alive && u.X != 0 && (Detects(u.type, kAir) || (o.type == ObjectiveEscort && u.type == o.unitType)))
                hunters += at(u.type, u.X, u.Y) + "a" + std::to_string(u.armour);
        }
        for (const auto& [n, s] : sightings_) known += at(s.type, s.x, s.y) + "t" + std::to_string(s.turn);
        for (int i = 1; i <= ComputerSlotCount; ++i) {
            const ObjectRecord& e = ObjectTable[ComputerObjectBase + i];
            if (e.alive) really += at(e.type, e.X, e.Y);
        }
        int majors = 0, held = 0;
        for (int p = 1; p <= PortCount(); ++p)
            if (PortList[p].kind == 1 && PortList[p].initialOwner == 1) {
                ++majors;
                held += PortList[p].owner == 1;
            }
        std::fprintf(stderr, "turn %d: %d units, %zu alarms, %d of %d major ports held; anti-air and escorted%s\n  known:%s\n  really:%s\n",
                     GameTime, mine, alarms_.size(), held, majors, hunters.c_str(), known.c_str(), really.c_str());
    }

    // After every action: what is seen now, where the player's units have scanned, and which
    // remembered enemies are no longer where they were seen.
    void Observe() {
        lastPositions_.clear();
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            const ObjectRecord& u = ObjectTable[n];
            if (!u.alive || u.X == 0) continue;
            lastPositions_[n] = {u.X, u.Y};
            if (!u.acted || IsTransporterType(u.type) || IsAuxiliaryType(u.type)) continue;
            for (int dx = -3; dx <= 3; ++dx)
                for (int dy = -3; dy <= 3; ++dy) {
                    if (!RangeMasks[u.rangeClass][dx][dy] || !OnMap(u.X + dx, u.Y + dy)) continue;
                    for (int k = 0; k < kKinds; ++k)
                        if (Detects(u.type, k) && scanned_[k][At(u.X + dx, u.Y + dy)] != GameTime) {
                            scanned_[k][At(u.X + dx, u.Y + dy)] = GameTime;
                            gainDirty_ = true;
                        }
                }
        }
        for (int i = 1; i <= ComputerSlotCount && i <= 100; ++i) {
            const auto n = static_cast<std::uint16_t>(ComputerObjectBase + i);
            const ObjectRecord& e = ObjectTable[n];
            if (e.alive && e.X != 0 && e.seen) sightings_[n] = {e.X, e.Y, e.type, GameTime};
        }
        for (auto it = sightings_.begin(); it != sightings_.end();) {
            const ObjectRecord& e = ObjectTable[it->first];
            const Sighting& s = it->second;
            const Grid& cover = scanned_[KindOf(s.type)];
            const bool gone = !e.alive || (!e.seen && s.turn < GameTime && cover[At(s.x, s.y)] == GameTime);
            it = gone ? sightings_.erase(it) : std::next(it);
        }
    }

    static bool IsSonarType(int type) { return DetectionAllows(type, 13); }

    // What a scan finds: ships and guns, submarines, aircraft; each by the types that see it.
    enum Kind { kSurface, kSubmarine, kAir, kKinds };
    static int KindOf(int type) { return IsSubmarineType(type) ? kSubmarine : IsAircraftType(type) ? kAir : kSurface; }
    static bool Detects(int type, int kind) {
        constexpr int kExample[kKinds] = {43, 13, 80};
        return DetectionAllows(type, kExample[kind]);
    }
    // The half side of the square a range class sees, near enough for exploring.
    static int SightRadius(int rc) {
        constexpr int kRadius[6] = {1, 1, 2, 2, 2, 3};
        return kRadius[std::clamp(rc, 0, 5)];
    }

    // ---- Distances over the map ----

    // Steps to the nearest of `goals` (eight neighbours), over sea for ships and anywhere for
    // aircraft; kFar where no way leads.
    static Grid Steps(const std::vector<Cell>& goals, bool flies) {
        Grid d(101 * 101, kFar);
        std::deque<Cell> todo;
        for (const Cell& g : goals)
            if (OnMap(g.x, g.y) && d[At(g.x, g.y)] == kFar) {
                d[At(g.x, g.y)] = 0;
                todo.push_back(g);
            }
        while (!todo.empty()) {
            const Cell c = todo.front();
            todo.pop_front();
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    const int x = c.x + dx, y = c.y + dy;
                    if (!OnMap(x, y) || d[At(x, y)] != kFar) continue;
                    if (!flies && Land(x, y)) continue;
                    d[At(x, y)] = d[At(c.x, c.y)] + 1;
                    todo.push_back({x, y});
                }
        }
        return d;
    }

    static bool Land(int x, int y) { return DecodeCell(x, y).land != 0; }

    // The cells from which a unit of type `type` and range class `rc` fires at (tx, ty).
    static std::vector<Cell> FiringCells(int rc, bool flies, int tx, int ty) {
        std::vector<Cell> cells;
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                const int x = tx + dx, y = ty + dy;
                if ((dx == 0 && dy == 0) || !RangeMasks[rc][dx][dy] || !OnMap(x, y)) continue;
                if (!flies && Land(x, y)) continue;
                cells.push_back({x, y});
            }
        return cells;
    }

    // The dot nearest the goals by `steps`, nearer in a straight line on a tie; `cost` adds
    // to a dot's steps. The unit's own cell counts as a dot (STAND).
    static Cell Toward(std::uint16_t unit, const std::vector<Cell>& dots, const Grid& steps,
                       const std::function<double(Cell)>& cost = {}) {
        const ObjectRecord& u = ObjectTable[unit];
        Cell best{u.X, u.Y};
        double bestScore = steps[At(u.X, u.Y)] + (cost ? cost(best) : 0.0);
        for (const Cell& c : dots) {
            const double score = steps[At(c.x, c.y)] + (cost ? cost(c) : 0.0);
            if (score < bestScore - 1e-9) {
                best = c;
                bestScore = score;
            }
        }
        return best;
    }

    // ---- Enemies the player knows of ----

    // A known enemy: a unit seen now or earlier, or the place of a hit.
    struct Known {
        std::uint16_t unit = 0;  // 0 for a hit's place
        int x = 0, y = 0, type = 0, turn = 0;
        bool torpedo = false;
    };

    std::vector<Known> KnownEnemies() const {
        std::vector<Known> all;
        for (const auto& [n, s] : sightings_) all.push_back({n, s.x, s.y, s.type, s.turn, false});
        for (const Alarm& a : alarms_) all.push_back({0, a.x, a.y, 0, a.turn, a.torpedo});
        return all;
    }

    // Whether a unit of this type can hit the known enemy (a hit's place: surface ships, or
    // submarines for a torpedo).
    static bool CanHit(int type, const Known& k) {
        if (k.unit != 0) return DetectionAllows(type, k.type);
        return k.torpedo ? IsSonarType(type) : true;
    }

    // Seen now and in reach: the enemy and the dot to fire from, the best first.
    bool AttackNow(std::uint16_t unit, const std::vector<Cell>& dots, Cell& to) const {
        const ObjectRecord& u = ObjectTable[unit];
        if (u.shots == 0 || UnitType(u.type).shots == 0) return false;
        const bool flies = IsAircraftType(u.type);
        double bestValue = -1e9;
        bool found = false;
        for (const auto& [n, s] : sightings_) {
            const ObjectRecord& e = ObjectTable[n];
            if (s.turn != GameTime || !e.seen || !DetectionAllows(u.type, e.type)) continue;
            std::vector<Cell> cells = FiringCells(u.rangeClass, flies, e.X, e.Y);
            if (const std::uint16_t stern = TwoCellStern(n)) {
                const ObjectRecord& st = ObjectTable[stern];
                const auto more = FiringCells(u.rangeClass, flies, st.X, st.Y);
                cells.insert(cells.end(), more.begin(), more.end());
            }
            std::vector<Cell> options = dots;
            options.push_back({u.X, u.Y});
            for (const Cell& c : options) {
                if (std::none_of(cells.begin(), cells.end(), [&](Cell f) { return f == c; })) continue;
                const double value = TargetValue(u, n) - 30.0 * Exposure(c, n) - Distance(c, {u.X, u.Y});
                if (value > bestValue) {
                    bestValue = value;
                    to = c;
                    found = true;
                }
            }
        }
        return found;
    }

    // The seen enemies other than `target` whose guns reach a cell: what it risks there.
    int Exposure(Cell c, std::uint16_t target) const {
        int n = 0;
        for (const auto& [e, s] : sightings_) {
            if (e == target || s.turn != GameTime || !ObjectTable[e].seen) continue;
            const ObjectRecord& o = ObjectTable[e];
            const int dx = c.x - o.X, dy = c.y - o.Y;
            if (IsPortArtilleryType(o.type) && std::abs(dx) <= 3 && std::abs(dy) <= 3 && RangeMasks[o.rangeClass][dx][dy])
                n += 2;
            else if (!IsAircraftType(o.type) && Distance(c, {o.X, o.Y}) <= (o.moveRange & 0x7F) + o.rangeClass)
                ++n;
        }
        return n;
    }

    // The value of going after a known enemy from `from`, by its age and the steps to it.
    double HuntValue(const ObjectRecord& u, const Known& k, Cell from) const {
        const ObjectiveRecord& o = MissionObjectives[1];
        double v = 40.0 - 6.0 * (GameTime - k.turn) - Distance(from, {k.x, k.y}) / std::max(1, u.moveRange & 0x7F);
        if (k.unit != 0 && o.type == ObjectiveDestroyType && k.type == o.unitType) v += 25;
        if (k.unit != 0 && (IsAircraftType(k.type) || IsPortArtilleryType(k.type))) v -= 5;  // they wait where they are
        return v;
    }

    // ---- Exploring ----

    // Turns since a cell was last scanned for a kind, capped.
    int Age(int kind, int x, int y) const {
        const int s = scanned_[kind][At(x, y)];
        return s == kNeverScanned ? 24 : std::min(20, GameTime - s);
    }

    // What scanning a cell for a kind is worth: ships and submarines are met at sea; aircraft
    // stand on land beside the computer's ports, and so do its guns, which matter where every
    // enemy unit must go.
    int Interest(int kind, int x, int y) const {
        const bool land = Land(x, y);
        const int age = Age(kind, x, y);
        const ObjectiveRecord& o = MissionObjectives[1];
        if (!land) return kind == kAir ? 0 : age;
        // Aircraft and guns never leave their cells: land seen once is known.
        if (!NearComputerPort(x, y) || scanned_[kind][At(x, y)] != kNeverScanned) return 0;
        // Where every unit must go, or aircraft, the guns beside their airfields are sought too.
        const bool all = o.type == ObjectiveDestroyAll || (o.type == ObjectiveDestroyType && IsAircraftType(o.unitType));
        if (kind == kAir) return all ? 3 * age : age;
        if (kind == kSurface) return all ? 3 * age : 0;
        return 0;
    }
    // Beside a port the computer holds or held at the start, where its aircraft and guns were
    // put.
    static bool NearComputerPort(int x, int y) {
        for (int p : ComputerPorts())
            if (std::abs(PortList[p].x - x) <= 3 && std::abs(PortList[p].y - y) <= 3) return true;
        return false;
    }
    static std::vector<int> ComputerPorts() {
        std::vector<int> ports;
        for (int p = 1; p <= PortCount(); ++p)
            if (PortList[p].owner == 2 || PortList[p].initialOwner == 2) ports.push_back(p);
        return ports;
    }

    // Summed interest of each kind, less what other units took this turn, for squares.
    void UpdateGain() {
        if (!gainDirty_) return;
        gainDirty_ = false;
        for (int k = 0; k < kKinds; ++k) {
            Grid& sum = gain_[k];
            sum.assign(102 * 102, 0);
            for (int x = 1; x <= MapWidth; ++x)
                for (int y = 1; y <= MapHeight; ++y) {
                    const int v = claimed_[At(x, y)] == GameTime ? 0 : Interest(k, x, y);
                    sum[x * 102 + y] = v + sum[(x - 1) * 102 + y] + sum[x * 102 + y - 1] - sum[(x - 1) * 102 + y - 1];
                }
        }
    }
    // What a unit of this type would learn seeing the square of half side r around (x, y).
    int Gain(int type, int x, int y, int r) const {
        const int x0 = std::max(1, x - r), x1 = std::min<int>(MapWidth, x + r);
        const int y0 = std::max(1, y - r), y1 = std::min<int>(MapHeight, y + r);
        int g = 0;
        for (int k = 0; k < kKinds; ++k) {
            if (!Detects(type, k)) continue;
            const Grid& sum = gain_[k];
            g += sum[x1 * 102 + y1] - sum[(x0 - 1) * 102 + y1] - sum[x1 * 102 + y0 - 1] + sum[(x0 - 1) * 102 + y0 - 1];
        }
        return g;
    }
    void Claim(int x, int y, int r) {
        for (int cx = x - r; cx <= x + r; ++cx)
            for (int cy = y - r; cy <= y + r; ++cy)
                if (OnMap(cx, cy)) claimed_[At(cx, cy)] = GameTime;
        gainDirty_ = true;
    }

    // The place a unit explores: the square it would see there that is least known, not far
    // off; that square is then left to the others for this turn.
    Cell ExploreTarget(std::uint16_t unit) {
        const ObjectRecord& u = ObjectTable[unit];
        const bool flies = IsAircraftType(u.type);
        const Grid steps = Steps({{u.X, u.Y}}, flies);
        UpdateGain();
        const int r = SightRadius(u.rangeClass);
        double best = -1e9;
        Cell pick{u.X, u.Y};
        for (int x = 1; x <= MapWidth; ++x)
            for (int y = 1; y <= MapHeight; ++y) {
                const int d = steps[At(x, y)];
                if (d == kFar || (!flies && Land(x, y))) continue;
                const double score = Gain(u.type, x, y, r) - 6.0 * d;
                if (score > best) {
                    best = score;
                    pick = {x, y};
                }
            }
        Claim(pick.x, pick.y, r + 1);
        return pick;
    }

    // ---- Ports ----

    static std::vector<int> Ports(int owner, int kind) {
        std::vector<int> ports;
        for (int p = 1; p <= PortCount(); ++p)
            if (PortList[p].owner == owner && (kind == 0 || PortList[p].kind == kind)) ports.push_back(p);
        return ports;
    }
    static Cell PortCell(int p) { return {PortList[p].x, PortList[p].y}; }
    // A major port of the player's that the computer holds now.
    static bool LostMajorPort(int p) {
        return PortList[p].kind == 1 && PortList[p].initialOwner == 1 && PortList[p].owner == 2;
    }
    static bool TakesPorts(int type) { return type >= 20 && type <= 79; }
    // Objective type 2: a warship for every major port of the player, the nearest first.
    void AssignGuards() {
        guards_.clear();
        if (MissionObjectives[1].type != ObjectiveHoldPorts) return;
        for (int p = 1; p <= PortCount(); ++p) {
            if (PortList[p].kind != 1 || PortList[p].initialOwner != 1) continue;
            const Grid steps = Steps({PortCell(p)}, false);
            std::uint16_t best = 0;
            int bestSteps = kFar;
            for (int i = 1; i <= PlayerSlotCount; ++i) {
                const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
                const ObjectRecord& u = ObjectTable[n];
                if (!u.alive || u.X == 0 || !TakesPorts(u.type) || guards_.count(n)) continue;
                if (steps[At(u.X, u.Y)] < bestSteps) {
                    best = n;
                    bestSteps = steps[At(u.X, u.Y)];
                }
            }
            if (best != 0) guards_[best] = p;
        }
    }

    // ---- The roles ----

    // Warships and submarines: fire at what is in reach; else take a port the objective
    // names; else go after the best known enemy; else explore with the fleet.
    Cell DecideFleet(std::uint16_t unit, const std::vector<Cell>& dots) {
        const ObjectRecord& u = ObjectTable[unit];
        const ObjectiveRecord& o = MissionObjectives[1];
        const Cell here{u.X, u.Y};
        Cell to;
        if (o.type == ObjectiveTakePorts && TakesPorts(u.type)) {
            // A free major port of the computer within reach is taken at once.
            for (int p : Ports(2, 1))
                for (const Cell& c : dots)
                    if (c == PortCell(p)) return c;
        }
        if (o.type == ObjectiveHoldPorts && TakesPorts(u.type)) {
            for (int p = 1; p <= PortCount(); ++p)
                if (LostMajorPort(p))
                    for (const Cell& c : dots)
                        if (c == PortCell(p)) return c;
        }
        if (AttackNow(unit, dots, to)) return to;

        // Objective goals.
        if (o.type == ObjectiveTakePorts && TakesPorts(u.type)) {
            std::vector<Cell> goals;
            for (int p : Ports(2, 1)) goals.push_back(PortCell(p));
            if (!goals.empty()) return Toward(unit, dots, Steps(goals, false));
        }
        if (o.type == ObjectiveHoldPorts) {
            std::vector<Cell> lost, own;
            for (int p = 1; p <= PortCount(); ++p) {
                if (PortList[p].kind != 1 || PortList[p].initialOwner != 1) continue;
                (PortList[p].owner == 2 ? lost : own).push_back(PortCell(p));
            }
            if (!lost.empty() && TakesPorts(u.type)) return Toward(unit, dots, Steps(lost, false));
            // Meet the enemy near the ports; else wait by them.
            const std::optional<Known> threat = BestHunt(u, here, [&](const Known& k) {
                return std::any_of(own.begin(), own.end(), [&](Cell p) { return Distance(p, {k.x, k.y}) <= 10; });
            });
            if (threat) return Toward(unit, dots, Steps(TargetCells(u, *threat), IsAircraftType(u.type)));
            if (!own.empty()) {
                const Grid steps = Steps(own, false);
                if (steps[At(u.X, u.Y)] <= 2) return here;
                return Toward(unit, dots, steps);
            }
        }
        if (o.type == ObjectiveEscort) {
            const Cell front = ConvoyFront();
            if (front.x != 0) {
                // Warships keep off the goal port's approach and out of the escorted units' way
                // (a stern trails its bow by a cell).
                const Cell port = PortCell(o.port);
                const std::vector<Cell> lanes = ConvoyLanes();
                const int reach = IsTwoCellType(u.type) ? 1 : 0;
                auto clear = [&](Cell c) {
                    const double approach = Distance(c, port) <= 2.5 ? 10.0 : 0.0;
                    for (const Cell& l : lanes)
                        if (std::abs(l.x - c.x) <= reach && std::abs(l.y - c.y) <= reach) return approach + 4.0;
                    return approach;
                };
                const std::optional<Known> threat = BestHunt(u, here, [&](const Known& k) { return Distance(front, {k.x, k.y}) <= 8; });
                if (threat) return Toward(unit, dots, Steps(TargetCells(u, *threat), false), clear);
                return Toward(unit, dots, Steps({front}, false), clear);
            }
        }
        // Ships that hit aircraft go for the computer's airfields where its aircraft must go.
        const bool wantsAircraft =
            o.type == ObjectiveDestroyAll || (o.type == ObjectiveDestroyType && IsAircraftType(o.unitType));
        if (wantsAircraft && Detects(u.type, kAir)) {
            const std::optional<Known> plane = BestHunt(u, here, [](const Known& k) { return k.unit != 0 && IsAircraftType(k.type); });
            if (plane) return Toward(unit, dots, Steps(TargetCells(u, *plane), false));
            // The nearest port whose land is not yet watched; they go together, as the
            // aircraft there outrange them.
            int pick = 0, pickSteps = kFar;
            std::vector<Cell> watch;
            for (int p : ComputerPorts()) {
                std::vector<Cell> cells = AirfieldWatch(u.rangeClass, p);
                if (cells.empty()) continue;
                const Grid steps = Steps(cells, false);
                if (steps[At(u.X, u.Y)] < pickSteps) {
                    pick = p;
                    pickSteps = steps[At(u.X, u.Y)];
                    watch = std::move(cells);
                }
            }
            if (pick != 0) return Toward(unit, dots, Steps(watch, false));
        }
        const std::optional<Known> prey = BestHunt(u, here, {});
        if (prey) return Toward(unit, dots, Steps(TargetCells(u, *prey), false));
        return Toward(unit, dots, Steps({ExploreTarget(unit)}, false));
    }

    // The sea cells from which a unit of range class rc sees land beside a computer port that
    // no unit able to see aircraft has scanned yet.
    std::vector<Cell> AirfieldWatch(int rc, int port) const {
        std::vector<Cell> cells;
        std::vector<char> taken(101 * 101, 0);
        const Cell at = PortCell(port);
        for (int x = at.x - 3; x <= at.x + 3; ++x)
            for (int y = at.y - 3; y <= at.y + 3; ++y) {
                if (!OnMap(x, y) || !Land(x, y) || scanned_[kAir][At(x, y)] != kNeverScanned) continue;
                for (const Cell& c : FiringCells(rc, false, x, y))
                    if (!taken[At(c.x, c.y)]) {
                        taken[At(c.x, c.y)] = 1;
                        cells.push_back(c);
                    }
            }
        return cells;
    }

    // The cells to go to for a known enemy: where the unit fires at it from.
    static std::vector<Cell> TargetCells(const ObjectRecord& u, const Known& k) {
        std::vector<Cell> cells = FiringCells(u.rangeClass, IsAircraftType(u.type), k.x, k.y);
        if (cells.empty()) cells.push_back({k.x, k.y});
        return cells;
    }

    // The known enemy most worth going after, that the unit can hit and that `accept` takes.
    std::optional<Known> BestHunt(const ObjectRecord& u, Cell from, const std::function<bool(const Known&)>& accept) const {
        std::optional<Known> best;
        double bestValue = 0;  // not worth it below
        for (const Known& k : KnownEnemies()) {
            if (!CanHit(u.type, k) || (accept && !accept(k))) continue;
            const double v = HuntValue(u, k, from);
            if (v > bestValue) {
                best = k;
                bestValue = v;
            }
        }
        return best;
    }

    // Objective type 2: to its port and on it; from there it fires at what comes.
    Cell DecideGuard(std::uint16_t unit, const std::vector<Cell>& dots) {
        const ObjectRecord& u = ObjectTable[unit];
        const int p = guards_.at(unit);
        const Cell port = PortCell(p);
        if (u.X == port.x && u.Y == port.y) return port;
        Cell to;
        if (PortList[p].owner == 2 && AttackNow(unit, dots, to)) return to;
        for (const Cell& c : dots)
            if (c == port) return c;
        return Toward(unit, dots, Steps({port}, false));
    }

    // Aircraft: strike what is in reach, else scout where the most is unknown.
    Cell DecideAircraft(std::uint16_t unit, const std::vector<Cell>& dots) {
        const ObjectRecord& u = ObjectTable[unit];
        Cell to;
        if (AttackNow(unit, dots, to)) return to;
        // The dot from which it sees the most that is not known, fresh hits' places and
        // remembered enemies it can hit weighing extra.
        std::vector<Cell> hot;
        for (const Known& k : KnownEnemies())
            if (CanHit(u.type, k) && GameTime - k.turn <= 2) hot.push_back({k.x, k.y});
        UpdateGain();
        const int r = SightRadius(u.rangeClass);
        Cell best{u.X, u.Y};
        double bestGain = 0;
        for (const Cell& c : dots) {
            double gain = Gain(u.type, c.x, c.y, r);
            for (const Cell& h : hot)
                if (std::abs(h.x - c.x) <= r + 1 && std::abs(h.y - c.y) <= r + 1) gain += 60;
            if (gain > bestGain) {
                best = c;
                bestGain = gain;
            }
        }
        if (best.x != u.X || best.y != u.Y) Claim(best.x, best.y, r);
        return best;
    }

    // Escorted units: to the goal port over the sea, away from known enemies while there is
    // time to go round.
    Cell DecideConvoy(std::uint16_t unit, const std::vector<Cell>& dots) {
        const ObjectRecord& u = ObjectTable[unit];
        const ObjectiveRecord& o = MissionObjectives[1];
        if (o.port < 1 || o.port > PortCount()) return {u.X, u.Y};
        const Cell port = PortCell(o.port);
        for (const Cell& c : dots)
            if (c == port) return c;
        const Grid steps = Steps({port}, false);
        const std::vector<Known> known = KnownEnemies();
        std::vector<Cell> cover;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            const ObjectRecord& w = ObjectTable[n];
            if (w.alive && w.X != 0 && RoleOf(n) == Role::Fleet && !IsSubmarineType(w.type)) cover.push_back({w.X, w.Y});
        }
        // Round the enemies seen now, the guns known and the places of this turn's hits, near
        // the warships; never wait for them.
        return Toward(unit, dots, steps, [&](Cell c) {
            double danger = 0;
            for (const Known& k : known) {
                if (k.turn != GameTime) continue;
                if (k.unit == 0) {
                    danger += Distance(c, {k.x, k.y}) <= 2.5 ? 1.5 : 0;
                    continue;
                }
                const ObjectRecord& e = ObjectTable[k.unit];
                const int dx = c.x - k.x, dy = c.y - k.y;
                if (IsPortArtilleryType(e.type))
                    danger += std::abs(dx) <= 3 && std::abs(dy) <= 3 && RangeMasks[e.rangeClass][dx][dy] ? 2 : 0;
                else if (!IsAircraftType(e.type) && Distance(c, {k.x, k.y}) <= 2.5)
                    danger += 1.5;
            }
            int near = 0;
            for (const Cell& w : cover) near += Distance(c, w) <= 2.5;
            return std::min(danger, 3.0) - 0.4 * std::min(near, 3);
        });
    }

    // Objective type 4: the cell ahead of the leading escorted unit on its way to the port,
    // where the warships sweep; (0, 0) with none left.
    Cell ConvoyFront() const {
        const ObjectiveRecord& o = MissionObjectives[1];
        if (o.port < 1 || o.port > PortCount()) return {};
        const Grid steps = Steps({PortCell(o.port)}, false);
        std::uint16_t lead = 0;
        for (std::uint16_t n : Escorted())
            if (lead == 0 || steps[At(ObjectTable[n].X, ObjectTable[n].Y)] < steps[At(ObjectTable[lead].X, ObjectTable[lead].Y)])
                lead = n;
        if (lead == 0) return {};
        // Six cells ahead on its lane, leaving the port's approach free.
        const std::vector<Cell> lane = Lane({ObjectTable[lead].X, ObjectTable[lead].Y}, steps);
        std::size_t i = 0;
        while (i < 6 && i + 1 < lane.size() && steps[At(lane[i].x, lane[i].y)] > 4) ++i;
        return lane[i];
    }

    // Objective type 4: the cells of every escorted unit's way to the port.
    std::vector<Cell> ConvoyLanes() const {
        const ObjectiveRecord& o = MissionObjectives[1];
        std::vector<Cell> cells;
        if (o.port < 1 || o.port > PortCount()) return cells;
        const Grid steps = Steps({PortCell(o.port)}, false);
        for (std::uint16_t n : Escorted()) {
            const std::vector<Cell> lane = Lane({ObjectTable[n].X, ObjectTable[n].Y}, steps);
            cells.insert(cells.end(), lane.begin(), lane.end());
        }
        return cells;
    }

    // The living escorted units on the map.
    static std::vector<std::uint16_t> Escorted() {
        std::vector<std::uint16_t> units;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const auto n = static_cast<std::uint16_t>(PlayerObjectBase + i);
            const ObjectRecord& u = ObjectTable[n];
            if (u.alive && u.X != 0 && u.type == MissionObjectives[1].unitType) units.push_back(n);
        }
        return units;
    }

    // The cells from c down the steps to their goal, c first.
    static std::vector<Cell> Lane(Cell c, const Grid& steps) {
        std::vector<Cell> lane{c};
        for (;;) {
            Cell next = c;
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (OnMap(c.x + dx, c.y + dy) && steps[At(c.x + dx, c.y + dy)] < steps[At(next.x, next.y)])
                        next = {c.x + dx, c.y + dy};
            if (next == c) return lane;
            lane.push_back(c = next);
        }
    }

    platform::HeadlessBackend& backend_;
    GameHooks saved_;
    Outcome outcome_;
    bool armed_ = false;
    std::shared_ptr<int> play_ = std::make_shared<int>(0);  // the play under way; gone with the player

    int turn_ = -1;
    std::uint32_t windowSerial_ = 0;  // the mission the window orders are for
    WindowOrder decided_;
    std::map<std::uint16_t, Sighting> sightings_;
    std::vector<Alarm> alarms_;
    std::map<std::uint16_t, Cell> lastPositions_;
    std::map<std::uint16_t, int> guards_;  // warship -> the major port it holds
    std::array<Grid, kKinds> scanned_;  // the turn each cell was last scanned for each kind
    std::array<Grid, kKinds> gain_;     // summed interest, by UpdateGain
    Grid claimed_;                      // the turn a unit chose to explore a cell
    bool gainDirty_ = true;
};
