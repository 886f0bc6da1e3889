// Start-up loading of every sprite sheet, and the set-up of the largest scenario (the largest
// map, then the most units) as the introduction makes it; both should stay under 100 ms, so that
// the splash's bar is the only wait before the menu. The last benchmark tells the resident memory
// with the play window of that scenario shown (headless).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

namespace {

struct Largest {
    std::uint8_t code = 0;
    std::uint8_t type = 2;
    int area = 0, units = 0;
};

// The scenario of the largest map, and of those the one with the most units.
Largest FindLargestScenario() {
    Largest best;
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    for (std::size_t at = 0; at + ScenarioRecordSize <= file.size(); at += ScenarioRecordSize) {
        const ScenarioRecord r = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
        if (r.kind != 1 && r.kind != 2) continue;
        GameType = r.kind;
        if (!SetUpScenario(r.code)) continue;
        const int area = MapWidth * MapHeight, units = PlayerSlotCount + ComputerSlotCount;
        if (area > best.area || (area == best.area && units > best.units)) best = {r.code, r.kind, area, units};
    }
    return best;
}

const Largest& LargestScenario() {
    static const Largest largest = [] {
        GameDir = BROADSIDE_GAME_DIR;
        InitUnitTypes();
        return FindLargestScenario();
    }();
    return largest;
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void BM_LoadGameBitmaps(benchmark::State& state) {
    GameDir = BROADSIDE_GAME_DIR;
    int steps = 0;
    for (auto _ : state) LoadGameBitmaps([&] { ++steps; });
    state.counters["steps"] = benchmark::Counter(steps, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LoadGameBitmaps)->Unit(benchmark::kMillisecond);

void BM_SetUpLargestScenario(benchmark::State& state) {
    const Largest& largest = LargestScenario();
    for (auto _ : state) {
        GameType = largest.type;
        DifficultyLevel = 2;
        if (!SetUpScenario(largest.code)) state.SkipWithError("the set-up failed");
        LoadTerrainTiles(MissionRecord.region);
    }
    state.counters["code"] = largest.code;
    state.counters["cells"] = largest.area;
    state.counters["units"] = largest.units;
}
BENCHMARK(BM_SetUpLargestScenario)->Unit(benchmark::kMillisecond);

// Not a speed: the memory held with the play window of the largest scenario up.
void BM_ResidentMemoryAtThePlayWindow(benchmark::State& state) {
    const Largest& largest = LargestScenario();
    platform::ScriptedClock clock(1000, 1);
    platform::ScopedClock scoped(clock);
    platform::HeadlessBackend backend(&clock);
    LoadGameBitmaps();
    GameType = largest.type;
    SetUpScenario(largest.code);
    LoadTerrainTiles(MissionRecord.region);
    for (auto _ : state) {
        Form1().Show();
        platform::App().ProcessMessages();
    }
    state.counters["rss_MB"] = double(ResidentKilobytes()) / 1024.0;
    Form1().Hide();
}
BENCHMARK(BM_ResidentMemoryAtThePlayWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
