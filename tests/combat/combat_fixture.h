// A small open-sea map with the range masks set, objects placed by a helper, and the hooks
// recording what combat draws, plays, waits for and reports. The forced fire waits in the
// headless loop: tests answer it with Then steps.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/combat/contacts.h"
#include "engine/movement/board_check.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "state/unit_types.h"
#include "tests/state/state_fixture.h"
#include "tests/support/test_board.h"

class CombatTest : public StateTest {
protected:
    CombatTest() {
        platform::App().Reset();
        InitRangeMasks();
        MapWidth = 20;
        MapHeight = 20;
        GameMode = 1;
        GFINALE = 0;
        GroupMode = 0;
        HuntList.Clear();
        ContactList.Clear();
        GameHooks& h = Hooks();
        h.drawCell = [this](std::uint16_t v, int x, int y) { Log("cell", v, x, y); };
        h.drawObject = [this](std::uint16_t o) { Log("object", o); };
        h.copyCellToView = [this](int x, int y) { Log("copy", x, y); };
        h.drawExplosion = [this](int image) {
            Log("explosion", image);
            explosions.push_back(image);
        };
        h.drawMiniMapStep = [this](int ox, int oy, int nx, int ny) { Log("mini", ox, oy, nx, ny); };
        h.drawRangeCircle = [this](std::uint16_t o) { Log("circle", o); };
        h.drawUnitCard = [this](std::uint16_t o, bool show) { Log("card", o, show); };
        h.drawReportStatRow = [this](std::uint16_t o, int row) { Log("row", o, row); };
        h.drawUnitStrip = [this] { Log("strip"); };
        h.setHqButton = [this](bool enabled) { Log("hq", enabled); };
        h.insertReportLine = [this](int index, std::string_view line) {
            lines.insert(lines.begin() + std::min<int>(index, static_cast<int>(lines.size())), std::string(line));
        };
        h.playEffect = [this](std::uint8_t code) { effects.push_back(code); };
        // The board must hold through every shot's animation and after it.
        h.delay = [this](int ms) {
            delays.push_back(ms);
            if (boardFault.empty()) boardFault = CheckBoard();
        };
    }
    ~CombatTest() override { platform::App().Reset(); }
    void TearDown() override {
        EXPECT_EQ(boardFault, "");
        EXPECT_EQ(CheckBoard(), "");
    }

    // A living object of `type` at (x, y) heading `heading`, with the type's armour, shots and
    // range class, covering the map value there; a two-cell ship gets its stern behind it.
    // Seen: the player's always, the computer's when `seen` is 1.
    ObjectRecord& Place(std::uint16_t number, int type, int x, int y, int heading = 0, int seen = -1) {
        ObjectRecord& o = UnitOfType(number, type);
        o.name = "  Name" + std::to_string(number % 1000) + " ";
        StandOnMap(number, x, y, heading, seen);
        return o;
    }

    // Whether `want` appears in the calls in this order (other calls between are allowed).
    bool Logged(const std::vector<std::string>& want) const {
        auto at = calls.begin();
        for (const std::string& w : want) {
            at = std::find(at, calls.end(), w);
            if (at == calls.end()) return false;
            ++at;
        }
        return true;
    }
    // The contact list's objects, in order.
    static std::vector<std::uint16_t> Contacts() {
        std::vector<std::uint16_t> v;
        for (int i = 1; i <= ContactList.Count(); ++i) v.push_back(ContactList.slots[i]);
        return v;
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    void Forget() {
        calls.clear();
        explosions.clear();
        effects.clear();
        delays.clear();
        lines.clear();
    }

    // Answers the next wait of the forced fire with a right press on (x, y).
    void ShootAt(int x, int y) {
        backend.Then([this, x, y] {
            shotsFired.push_back(PlayerShootsAt(x, y));
            if (boardFault.empty()) boardFault = CheckBoard();
        });
    }

    template <class... A>
    void Log(const char* what, A... args) {
        std::string s = what;
        ((s += " " + std::to_string(+args)), ...);
        calls.push_back(s);
    }

    platform::HeadlessBackend backend{&clock_};
    std::vector<std::string> calls;
    std::vector<int> explosions;
    std::vector<int> effects;
    std::vector<int> delays;
    std::vector<std::string> lines;  // the report list, top first
    std::vector<bool> shotsFired;
    std::string boardFault;
};
