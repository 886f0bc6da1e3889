// The enemy phase headless (the delay and sound hooks do nothing): every enemy phase of the
// largest mission of the game folder as the scripted player plays it, and a synthetic 100 x 100
// sea with 100 units a side standing among each other so that the computer sights a full hunt
// list every turn. Each iteration is one computer turn, started from the state the game was in
// when that phase began; median and worst turn are reported as counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include "engine/opponent/computer_turn.h"
#include "platform/app.h"
#include "platform/headless.h"
#include "engine/opponent/groups.h"
#include "engine/opponent/zones.h"
#include "screens/mission_setup.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/support/test_board.h"
#include "tests/support/scripted_player.h"

namespace {

// Everything a computer turn reads or writes.
struct Snapshot {
    ObjectTableType objects;
    MapLayer map, overlay;
    decltype(GroupTable) groups;
    decltype(ZoneTable) zones;
    decltype(PortList) ports;
    decltype(LossList) losses;
    decltype(LastSeenMarkers) markers;
    decltype(MissionObjectives) objectives;
    std::uint16_t gameTime = 0;

    void Take() {
        objects = ObjectTable;
        map = MapObjectLayer;
        overlay = MapOverlayLayer;
        groups = GroupTable;
        zones = ZoneTable;
        ports = PortList;
        losses = LossList;
        markers = LastSeenMarkers;
        objectives = MissionObjectives;
        gameTime = GameTime;
    }
    void Restore() const {
        ObjectTable = objects;
        MapObjectLayer = map;
        MapOverlayLayer = overlay;
        GroupTable = groups;
        ZoneTable = zones;
        PortList = ports;
        LossList = losses;
        LastSeenMarkers = markers;
        MissionObjectives = objectives;
        GameTime = gameTime;
        GameOver = 0;
    }
};

// One computer turn per iteration, each from the next of the snapshots in turn.
void TimeTurns(benchmark::State& state, const std::vector<Snapshot>& starts) {
    if (starts.empty()) {
        state.SkipWithError("no enemy phase to time: is the game folder built?");
        return;
    }
    std::vector<double> ms;
    std::size_t next = 0;
    int hunted = 0;
    double acted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        starts[next].Restore();
        next = (next + 1) % starts.size();
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        ComputerTurn();
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        hunted = std::max(hunted, HuntList.Count());
        int moved = 0;
        for (int i = 1; i <= ComputerSlotCount; ++i) moved += ObjectTable[ComputerObjectBase + i].acted;
        acted += moved;
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["worst_ms"] = ms.back();
    }
    state.counters["phases"] = static_cast<double>(starts.size());
    state.counters["most_hunted"] = hunted;
    state.counters["units_acting"] = acted / static_cast<double>(std::max<std::size_t>(1, ms.size()));
}

void Prepare() {
    ResetHooks();
    GameDir = BROADSIDE_GAME_DIR;
    GFINALE = 1;
    InitUnitTypes();
}

// The scenario of the game folder with the largest map, and of those the most units, played
// by the scripted player; the state is taken as each enemy phase begins.
const std::vector<Snapshot>& LargestScenario() {
    static std::vector<Snapshot> snapshots = [] {
        Prepare();
        std::ifstream in(GamePath("BAZE/SCEN/SCENARIO.FLS"), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::uint8_t bestCode = 0, bestKind = 0;
        long bestSize = -1;
        for (std::size_t at = 0; at + ScenarioRecordSize <= bytes.size(); at += ScenarioRecordSize) {
            const ScenarioRecord r = DecodeScenarioRecord(std::span(bytes).subspan(at, ScenarioRecordSize));
            if (r.kind != 1 && r.kind != 2) continue;
            GameType = r.kind;
            DifficultyLevel = 2;
            if (!SetUpScenario(r.code)) continue;
            const long size = long(MapWidth) * MapHeight * 1000 + PlayerSlotCount + ComputerSlotCount;
            if (size > bestSize) {
                bestSize = size;
                bestCode = r.code;
                bestKind = r.kind;
            }
        }
        GameType = bestKind;
        DifficultyLevel = 2;
        SetUpScenario(bestCode);
        std::vector<Snapshot> taken;
        platform::App().Reset();
        platform::HeadlessBackend backend;
        Hooks().setPhaseLabel = [&taken](std::string_view caption, platform::Color, platform::Color, bool) {
            if (caption != "ENEMY PHASE") return;
            taken.emplace_back();
            taken.back().Take();
        };
        ScriptedPlayer player(backend);
        player.Play(60);
        ResetHooks();
        return taken;
    }();
    return snapshots;
}

std::uint32_t seed = 4711;
int Draw(int n) {
    seed = seed * 134775813u + 1u;
    return static_cast<int>((std::uint64_t(seed) * std::uint64_t(n)) >> 32);
}

void Unit(std::uint16_t number, int type, int x, int y, int group) {
    ObjectRecord& o = ObjectTable[number];
    o.X = static_cast<std::uint8_t>(x);  // keeps the set-up from deploying it
    CreateUnitObject(number, type, group);
    StandOnMap(number, x, y, 2);
}

// A 100 x 100 sea cut into 16 zones of 24 linked to their neighbours; 20 computer groups of
// three ships and 40 aircraft, and 100 player units each standing two cells from one of them.
const std::vector<Snapshot>& SyntheticSea() {
    static std::vector<Snapshot> snapshot = [] {
        Prepare();
        GameType = 1;
        ClearGameState();
        MissionObjectives.Fill({});
        MissionObjectives[1].type = ObjectiveDestroyAll;
        MissionObjectives[1].threshold3 = 200;
        MissionRecord.portAttackInterval = 2;
        PlayerNation = 1;
        ComputerNation = 4;
        MapWidth = MapHeight = 100;
        ClearMapLayers();
        ZoneTable.Fill({});
        for (int z = 1; z <= 4; ++z)
            Zone(z, z % 2 == 1 ? 0 : 4, z % 2 == 1 ? 1 : 95, z <= 2 ? 40 : 55).nation = static_cast<std::uint8_t>(z);
        for (int i = 0; i < 16; ++i) {
            std::vector<int> links;
            for (int j : {i - 4, i + 4, i % 4 > 0 ? i - 1 : -1, i % 4 < 3 ? i + 1 : -1})
                if (j >= 0 && j < 16) links.push_back(5 + j);
            Zone(5 + i, 24, 1 + 25 * (i % 4), 1 + 25 * (i / 4), links);
        }
        const int types[] = {43, 46, 53, 63, 40, 20, 73, 56};
        auto spot = [](const ZoneRecord& z, int& x, int& y) {
            do {
                x = z.x0 + 2 + Draw(20);
                y = z.y0 + 2 + Draw(20);
            } while (!FreeSea(x, y) || !FreeSea(x, y - 1) || !FreeSea(x + 2, y) || !FreeSea(x + 2, y - 1));
        };
        // Twenty groups of three ships (a sector takes three at most), and forty aircraft on
        // airfields of their own.
        for (int k = 0; k < 100; ++k) {
            const int g = k < 60 ? 1 + k / 3 : 0;
            const int zone = g != 0 ? 5 + (g - 1) % 16 : 5 + k % 16;
            const ZoneRecord& z = ZoneTable[zone];
            int x, y;
            spot(z, x, y);
            const auto n = static_cast<std::uint16_t>(ComputerObjectBase + ++ComputerSlotCount);
            if (g == 0) {
                MapObjectLayer[x][y] = 37000;
                Unit(n, 80 + k % 4, x, y, 0);
                ObjectTable[n].zone = 0;
            } else {
                Unit(n, types[k % 8], x, y, g);
                ObjectTable[n].aiState = AiInZone;
                ObjectTable[n].zone = static_cast<std::uint8_t>(5 + (g - 1) % 16);
            }
            const auto p = static_cast<std::uint16_t>(PlayerObjectBase + ++PlayerSlotCount);
            Unit(p, types[(k + 3) % 8], x + 2, y, 0);
        }
        FormComputerGroups();
        for (int g = 1; g <= 20; ++g) GroupTable[g].zone = GroupTable[g].previousZone = static_cast<std::uint8_t>(5 + (g - 1) % 16);
        InitZones();
        InitRangeMasks();
        GameTime = 1;
        std::vector<Snapshot> s(1);
        s[0].Take();
        return s;
    }();
    return snapshot;
}

void BM_ComputerTurnLargestScenario(benchmark::State& state) { TimeTurns(state, LargestScenario()); }
BENCHMARK(BM_ComputerTurnLargestScenario)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ComputerTurnSyntheticSea(benchmark::State& state) { TimeTurns(state, SyntheticSea()); }
BENCHMARK(BM_ComputerTurnSyntheticSea)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
