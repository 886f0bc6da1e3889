// Full redraws of the two map views for a 96 x 96 mission with 200 units, into the off-screen
// view surface.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "tests/support/synthetic_sheets.h"
#include "view/map_views.h"
#include "view/sprite_sheets.h"

namespace {

std::uint32_t seed = 12345;
int Draw(int n) {
    // Unsigned arithmetic wraps modulo 2^32, and the upper 32 bits of the product then give 0 to n
    // - 1: a seed of 0x80000000 with n = 8 gives 4. The seed runs on between calls of
    // BuildMission, so a later call lays out a different sea.
    seed = seed * 134775813u + 1u;
    return static_cast<int>((std::uint64_t(seed) * std::uint64_t(n)) >> 32);
}

void PlaceUnit(std::uint16_t number, int type, int x, int y, int heading) {
    ObjectRecord& o = ObjectTable[number];
    o.type = static_cast<std::uint8_t>(type);
    o.X = static_cast<std::uint8_t>(x);
    o.Y = static_cast<std::uint8_t>(y);
    o.heading = static_cast<std::uint8_t>(heading);
    // Has to be read before the last line writes the unit's number into the same cell, or the
    // terrain under the unit is lost.
    o.covered = MapObjectLayer[x][y];
    o.seen = number < ComputerObjectBase ? 1 : static_cast<std::uint8_t>(Draw(2));
    o.iconRow = UnitType(type).iconRow;
    o.armour = static_cast<std::uint8_t>(1 + Draw(UnitType(type).armour));
    o.alive = 1;
    MapObjectLayer[x][y] = number;
}

// A mission: islands with coasts, region tiles, ports, radar marks and move dots, and 200 units
// of every kind, a fifth of them inside the tactical view at (40, 40).
void BuildMission() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("broadside_bench_view_" + std::to_string(::getpid()));
    synthetic::WriteSheets(dir);
    GameDir = dir.string();
    InitUnitTypes();
    ClearGameState();
    PlayerNation = 1;
    ComputerNation = 4;
    LoadGameBitmaps();
    LoadTerrainTiles(3);
    CopyMarkerImages();
    CreateViewBuffers();
    std::filesystem::remove_all(dir);

    MapWidth = MapHeight = 96;
    ClearMapLayers();
    for (int i = 0; i < 40; ++i) {
        const int cx = 3 + Draw(90), cy = 3 + Draw(90), r = 1 + Draw(3);
        for (int x = cx - r - 1; x <= cx + r + 1; ++x)
            for (int y = cy - r - 1; y <= cy + r + 1; ++y) {
                // A centre of 3 with r = 3 starts the coast ring at -1, so cells off the map are
                // skipped here.
                if (x < 1 || y < 1 || x > 96 || y > 96) continue;
                const bool inner = x >= cx - r && x <= cx + r && y >= cy - r && y <= cy + r;
                // Land comes to 37000 to 52800 and coast to 55500 to 59900, all below the unit
                // numbers from 60001 and with the last two digits left at zero for the marks added
                // later.
                MapObjectLayer[x][y] = static_cast<std::uint16_t>(
                    inner ? (370 + 37 * Draw(5) + (Draw(3) == 0 ? 1 + Draw(10) : 0)) * 100
                          : (555 + Draw(45)) * 100);
            }
    }
    for (int p = 1; p <= 12; ++p) {
        const int x = 2 + Draw(93), y = 2 + Draw(93);
        MapObjectLayer[x][y] = static_cast<std::uint16_t>((37 + Draw(4)) * 100);
        PortList[p] = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 1, 1, 0, 1, 0};
    }
    // Matches the twelve entries filled by the loop above; change the two together.
    PortList[0].x = 12;
    for (int i = 0; i < 600; ++i) {
        const int x = 1 + Draw(96), y = 1 + Draw(96);
        std::uint16_t& v = MapObjectLayer[x][y];
        // The test for two zero digits gives a cell one mark at most: 37000 may become 37030, and
        // a second hit leaves it alone.
        if (v < 60000 && v % 100 == 0) v = static_cast<std::uint16_t>(v + 10 * (1 + Draw(4)));
    }
    // Adding 50 keeps the earlier mark, 37030 becoming 37080, and the sum never carries into the
    // next hundred.
    for (int x = 44; x <= 50; ++x)
        for (int y = 44; y <= 50; ++y)
            if (MapObjectLayer[x][y] % 100 < 50) MapObjectLayer[x][y] += 50;

    static const int types[] = {2, 13, 20, 40, 46, 53, 63, 73, 80, 86, 93, 103};
    int placed = 0;
    // Rejected tries do not raise placed, so the bound on n is what ends the loop if free cells
    // run short.
    for (int n = 0; placed < 200 && n < 100000; ++n) {
        const bool player = placed % 2 == 0;
        const std::uint16_t number =
            static_cast<std::uint16_t>((player ? 60001 : 60201) + placed / 2);
        const int type = types[Draw(12)];
        // The second half of a two-cell unit takes number + 100. Leaving out the last slot of each
        // side ends those halves at 60199 and 60399, so a player's half stays clear of the
        // computer's numbers from 60201.
        if (IsTwoCellType(type) && placed / 2 >= 99) continue;
        const bool inView = placed % 5 == 0;
        const int x = inView ? 41 + Draw(14) : 2 + Draw(94);
        // Rows start at 3 or later, so the y - 1 used below is always on the map.
        const int y = inView ? 42 + Draw(13) : 3 + Draw(93);
        if (MapObjectLayer[x][y] >= 60000 || MapObjectLayer[x][y - 1] >= 60000) continue;
        PlaceUnit(number, type, x, y, IsTwoCellType(type) ? 6 : Draw(8));
        if (IsTwoCellType(type)) PlaceUnit(static_cast<std::uint16_t>(number + 100), type, x, y - 1, 6);
        ++placed;
    }
    ViewX = ViewY = 40;
}

void BM_TacticalRedraw(benchmark::State& state) {
    BuildMission();
    StrategicViewShown = false;
    for (auto _ : state) {
        DrawMapView();
        benchmark::DoNotOptimize(OffscreenMapView().Row(0));
    }
}
BENCHMARK(BM_TacticalRedraw)->Unit(benchmark::kMicrosecond);

void BM_StrategicRedraw(benchmark::State& state) {
    BuildMission();
    StrategicViewShown = true;
    // Comes after BuildMission, which sets both to 40.
    ViewX = ViewY = 30;
    for (auto _ : state) {
        DrawStrategicMap();
        benchmark::DoNotOptimize(OffscreenMapView().Row(0));
    }
    // The flag is global, so it is put back for whatever runs next in this process.
    StrategicViewShown = false;
}
BENCHMARK(BM_StrategicRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
