// Not a speed: the memory of one process that plays a whole campaign through the real windows
// (headless), taken at each end screen and after EXIT GAME. The first mission leaves the game's
// working set standing; whatever the later missions add beyond it is memory that grows with play.
// The heap counters tell what the program holds (a leak grows them) from what the process keeps.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/scenario_base.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screens/install_hooks.h"
#include "screens/startup.h"
#include "state/hooks.h"
#include "tests/campaign/campaign_player.h"
#include "tests/support/game_folder.h"

namespace {

namespace fs = std::filesystem;

struct Memory {
    double residentMB = 0;  // VmRSS
    double heapMB = 0;      // allocated and not freed
};

Memory Measure() {
    Memory m;
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kb = 0;
            status >> kb;
            m.residentMB = double(kb) / 1024.0;
            break;
        }
        status.ignore(1 << 12, '\n');
    }
    const struct mallinfo2 heap = mallinfo2();
    m.heapMB = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    return m;
}

struct Settings {
    const char* campaign;
    bool saveAndLoad;  // a save at turn 2, the mission left and loaded, a round of the headquarters
};

// Plays the campaign from the menu to EXIT GAME at CADET; the memory at each end screen, then
// after the program's end. `ended`: the campaign came to its final end screen, won or lost.
std::vector<Memory> PlayCampaign(benchmark::State& state, const Settings& settings, int& missions, bool& ended) {
    const fs::path dir = fs::temp_directory_path() / ("broadside_bench_campaign_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    LinkGameFolderWithOwnScoreTables(BROADSIDE_GAME_DIR, dir);
    const fs::path before = fs::current_path();
    fs::current_path(dir);

    std::vector<Memory> taken;
    {
        platform::ScriptedClock clock(1000, 1);
        platform::ScopedClock scoped(clock);
        platform::HeadlessBackend backend(&clock);
        platform::App().Reset();
        ResetHooks();
        MenuUnitInit(&ScenarioBaseInit);
        InstallAllHooks();
        Hooks().showEndScreen = [show = Hooks().showEndScreen, &taken] {
            taken.push_back(Measure());
            show();
        };
        CampaignPlayer player(backend, clock, settings.campaign, CampaignPlayer::Mode::Play);
        player.level = 1;
        player.fleetSize = 6;
        player.saveAndLoad = player.visitHeadquarters = settings.saveAndLoad;
        player.Start();
        try {
            ProgramMain();
        } catch (const platform::ScriptExhausted& e) {
            state.SkipWithError(("stuck: " + e.where).c_str());
        }
        if (!player.faults.empty()) state.SkipWithError(player.faults.front().c_str());
        if (!player.exited) state.SkipWithError("the program did not get back to the menu");
        taken.push_back(Measure());
        missions = static_cast<int>(player.ends.size());
        ended = !player.ends.empty() && player.ends.back().campaignFinished;
        ResetHooks();
        platform::App().Reset();
    }
    fs::current_path(before);
    fs::remove_all(dir);
    return taken;
}

void BM_MemoryOverACampaign(benchmark::State& state, Settings settings) {
    std::vector<Memory> m;
    int missions = 0;
    bool ended = false;
    for (auto _ : state) m = PlayCampaign(state, settings, missions, ended);
    if (m.size() < 2) return;
    const Memory& first = m.front();
    const Memory& last = m[m.size() - 2];
    const Memory& exit = m.back();
    state.counters["end_screens"] = missions;
    state.counters["campaign_ended"] = ended;
    state.counters["rss_first_MB"] = first.residentMB;
    state.counters["rss_last_MB"] = last.residentMB;
    state.counters["rss_exit_MB"] = exit.residentMB;
    state.counters["heap_first_MB"] = first.heapMB;
    state.counters["heap_last_MB"] = last.heapMB;
    state.counters["heap_exit_MB"] = exit.heapMB;
}
// Each in a process of its own (--benchmark_filter), so that one does not start where the other
// left the memory.
BENCHMARK_CAPTURE(BM_MemoryOverACampaign, UsnVendrik, Settings{"USN VENDRIK", false})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_MemoryOverACampaign, JapanCampaignSavedAndLoaded, Settings{"JAPAN CAMPAIGN", true})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
