// Planning one move on a 96 x 96 map: the reach grid, the leg toward a far target and the path
// to its end, for the fastest units in open sea and in a strait cluttered with islands and ships.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/movement/path_search.h"
#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "state/unit_types.h"
#include "tests/support/test_board.h"

namespace {

void Put(std::uint16_t object, int type, int x, int y) {
    ObjectRecord& o = ObjectTable[object];
    o.X = static_cast<std::uint8_t>(x);
    CreateUnitObject(object, type, 0);
    StandOnMap(object, x, y, 0);
}

void OpenSea() {
    InitUnitTypes();
    ClearGameState();
    MapWidth = 96;
    MapHeight = 96;
    ClearMapLayers();
}

// Islands every third column with gaps that do not line up, and computer ships in the channels.
void ClutteredStrait() {
    OpenSea();
    for (int x = 30; x <= 66; x += 3) {
        const int gap = 40 + (x * 7) % 17;
        for (int y = 30; y <= 66; ++y) {
            if (y < gap || y > gap + 1) MapObjectLayer[x][y] = kLand;
        }
    }
    int slot = 1;
    for (int x = 31; x <= 65 && slot <= 40; x += 3) {
        for (int y = 33; y <= 63 && slot <= 40; y += 9) Put(static_cast<std::uint16_t>(ComputerObjectBase + slot++), 43, x, y);
    }
}

// One move of the unit in slot 1 from (x, y) toward a target on the far side of the map.
void PlanOneMove(benchmark::State& state, int type, int range, int x, int y) {
    const std::uint16_t unit = PlayerObjectBase + 1;
    Put(unit, type, x, y);
    ObjectRecord& o = ObjectTable[unit];
    o.moveRange = static_cast<std::uint8_t>(range);
    int steps = 0;
    for (auto _ : state) {
        o.X2 = 90;
        o.Y2 = 60;
        PlanMoveLeg(unit);
        Path path;
        FindPath(o.X, o.Y, o.X2, o.Y2, range, path);
        steps = PathLength(path);
        benchmark::DoNotOptimize(path);
    }
    state.counters["steps"] = steps;
}

// The fastest aircraft (range 7) and the fastest ship's range of 5, for a ship given the
// aircraft's range as the worst case.
void BM_OpenSea_Aircraft(benchmark::State& state) {
    OpenSea();
    PlanOneMove(state, 81, 7, 48, 48);
}
void BM_OpenSea_Ship7(benchmark::State& state) {
    OpenSea();
    PlanOneMove(state, 43, 7, 48, 48);
}
void BM_Strait_Ship7(benchmark::State& state) {
    ClutteredStrait();
    PlanOneMove(state, 43, 7, 47, 48);
}
void BM_Strait_FastCarrier(benchmark::State& state) {
    ClutteredStrait();
    PlanOneMove(state, 74, 5, 47, 48);
}
void BM_Strait_Aircraft(benchmark::State& state) {
    ClutteredStrait();
    PlanOneMove(state, 81, 7, 47, 48);
}

}  // namespace

BENCHMARK(BM_OpenSea_Aircraft);
BENCHMARK(BM_OpenSea_Ship7);
BENCHMARK(BM_Strait_Ship7);
BENCHMARK(BM_Strait_FastCarrier);
BENCHMARK(BM_Strait_Aircraft);
