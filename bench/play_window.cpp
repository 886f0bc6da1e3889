// The play window over a real mission: one edge-scroll tick, a whole repaint of the window, the
// unit card, and a mouse move over the map.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/install_hooks.h"
#include "screens/message_window.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"
#include "view/unit_card.h"

namespace {

// Members are built in this order and destroyed in reverse, so the clock exists before scoped and
// backend take it and outlives them both.
struct Mission {
    platform::ScriptedClock clock{1000, 1};
    platform::ScopedClock scoped{clock};
    platform::HeadlessBackend backend{&clock};
    platform::Form menu;

    Mission() {
        platform::App().Reset();
        platform::App().SetMainForm(&menu);
        GameDir = BROADSIDE_GAME_DIR;
        InitUnitTypes();
        LoadGameBitmaps();
        ClearGameState();
        // The first mission of the scenario file that sets up.
        const std::vector<std::uint8_t> file = ReadScenarioFile();
        for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize) {
            const ScenarioRecord r = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
            GameType = r.kind;
            DifficultyLevel = 2;
            // The kind is tested first, so records of other kinds are not set up, and the break
            // leaves the chosen mission in the global state that the lines below read.
            if (r.kind == 2 && SetUpScenario(r.code)) break;
        }
        LoadTerrainTiles(MissionRecord.region);
        InstallAllHooks();
        GFINALE = 1;
        // Handed over before Show, so that the click on LB2 is already waiting when the messages
        // are processed. F70_PORUKA() is called when the step runs, not here.
        backend.Then([this] { backend.Click(F70_PORUKA().LB2); });
        Form1().Show();
        platform::App().ProcessMessages();
        ViewX = MapWidth / 2 - ViewCols / 2;
        ViewY = MapHeight / 2 - ViewRows / 2;
    }
};

Mission& TheMission() {
    // Built on the first call and kept until the program ends. The benchmarks therefore share one
    // mission and window, and each finds the view as the one before left it.
    static Mission m;
    return m;
}

void BM_ScrollTick(benchmark::State& state) {
    TheMission();
    TForm1& w = Form1();
    int step = 0;
    for (auto _ : state) {
        // Steps 0 to 7 give direction 2 and steps 8 to 15 direction 1, so the scrolling does not
        // run on one way to the edge of the map.
        w.ScrollDirection = (step++ / 8) % 2 == 0 ? 2 : 1;
        w.T1SKROLTimer();
    }
}
BENCHMARK(BM_ScrollTick);

void BM_WholeWindowPaint(benchmark::State& state) {
    TheMission();
    TForm1& w = Form1();
    for (auto _ : state) {
        // Marks the window again in each pass, as the paint that follows uses up what was pending.
        w.Invalidate();
        w.PaintPending();
    }
}
BENCHMARK(BM_WholeWindowPaint);

void BM_UnitCard(benchmark::State& state) {
    TheMission();
    for (auto _ : state) DrawUnitCard(MarkedObject, true);
}
BENCHMARK(BM_UnitCard);

void BM_MouseMoveOverTheMap(benchmark::State& state) {
    TheMission();
    TForm1& w = Form1();
    int x = 1;
    for (auto _ : state) {
        w.EKRMouseMove({}, x, 300);
        // Cycles through 1 to 587, with 587 going back to 1, so each call gets a new position.
        x = x % 587 + 1;
    }
}
BENCHMARK(BM_MouseMoveOverTheMap);

}  // namespace
