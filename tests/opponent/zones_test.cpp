/*
 * Checks how InitZones cuts square sea zones into sectors of three rails each, and how RailClass
 * and DirectionSigns answer at their bounds. Each zone test fills ZoneCount and ZoneTable through
 * Zone, puts land into MapObjectLayer through Land, runs InitZones and then reads the sectors back
 * through Sector. All of these are global tables, so SetUp clears them first, and land has to be
 * placed before InitZones because the rails are measured there. Zone slots start at 5: a ZoneCount
 * of 3 covers slots 5, 6 and 7.
 */
#include "engine/opponent/zones.h"

#include <gtest/gtest.h>

#include "state/game_state.h"
#include "state/map_file.h"
#include "state/map_layers.h"

namespace {

// Rails do not begin or end on cells of MapObjectLayer holding this value.
constexpr std::uint16_t kLand = 37000;

class ZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGameState();
        for (auto& zone : ZoneTable) zone = ZoneRecord{};
        MapWidth = 96;
        MapHeight = 96;
    }
    // Sets only the inputs of InitZones and leaves the slot's sectors as they were. The values are
    // narrowed to 8 bits, so they must lie within 0 to 255. Port 0 makes a zone without a port.
    static void Zone(int z, int size, int x0, int y0, int port = 0) {
        ZoneTable[z].size = static_cast<std::uint8_t>(size);
        ZoneTable[z].x0 = static_cast<std::uint8_t>(x0);
        ZoneTable[z].y0 = static_cast<std::uint8_t>(y0);
        ZoneTable[z].port = static_cast<std::uint8_t>(port);
    }
    static void Land(int x, int y) { MapObjectLayer[x][y] = kLand; }
    static const ZoneSector& Sector(int z, int k) { return ZoneTable[z].sectors[k]; }
};

struct Ends {
    int x0, y0, x1, y1;
};
// The order of the ends counts: a rail running from right to left would fail even if it covered
// the same cells.
void ExpectEnds(const ZoneRail& rail, Ends e) {
    EXPECT_EQ(rail.x0, e.x0);
    EXPECT_EQ(rail.y0, e.y0);
    EXPECT_EQ(rail.x1, e.x1);
    EXPECT_EQ(rail.y1, e.y1);
}

TEST_F(ZonesTest, PortZoneOfSixGetsOneBandEachWayAndNoDiagonal) {
    ZoneCount = 1;
    Zone(5, 6, 20, 30, /*port=*/1);
    InitZones();
    ASSERT_EQ(ZoneTable[5].sectorCount, 2);
    const ZoneSector& h = Sector(5, 1);
    const ZoneSector& v = Sector(5, 2);
    EXPECT_EQ(h.letter, 'H');
    EXPECT_EQ(v.letter, 'V');
    // A band is six lines deep and its rails lie at offsets 0, 3 and 5: from y0 = 30 that gives
    // rows 30, 33 and 35.
    const int rows[3] = {30, 33, 35};
    const int cols[3] = {20, 23, 25};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(h.rails[r].fixedLine, rows[r - 1]);
        ExpectEnds(h.rails[r], {20, rows[r - 1], 25, rows[r - 1]});  // open sea: border to border
        EXPECT_EQ(h.rails[r].railClass, 3);
        EXPECT_EQ(v.rails[r].fixedLine, cols[r - 1]);
        ExpectEnds(v.rails[r], {cols[r - 1], 30, cols[r - 1], 35});
    }
    EXPECT_EQ(h.capacity, 3);
    EXPECT_EQ(h.group, 0);
    EXPECT_EQ(Sector(5, 3).letter, 0);
}

TEST_F(ZonesTest, SeaZoneOfTwelveGetsBandsAndSixDiagonals) {
    ZoneCount = 1;
    Zone(5, 12, 10, 20);
    InitZones();
    ASSERT_EQ(ZoneTable[5].sectorCount, 10);
    EXPECT_EQ(Sector(5, 1).letter, 'H');
    EXPECT_EQ(Sector(5, 2).letter, 'H');
    EXPECT_EQ(Sector(5, 2).rails[1].fixedLine, 26);
    EXPECT_EQ(Sector(5, 3).letter, 'V');
    EXPECT_EQ(Sector(5, 4).rails[3].fixedLine, 10 + 6 + 5);
    // The side diagonals start a third of the size in: 12 / 3 = 4, so one runs from (10, 24) to
    // (17, 31). The first three run down the map, the last three up, with y0 above y1.
    const Ends diagonals[6] = {{10, 20, 21, 31}, {10, 24, 17, 31}, {14, 20, 21, 27},
                               {10, 31, 21, 20}, {14, 31, 21, 24}, {10, 27, 17, 20}};
    for (int i = 0; i < 6; ++i) {
        const ZoneSector& k = Sector(5, 5 + i);
        SCOPED_TRACE(5 + i);
        EXPECT_EQ(k.letter, 'K');
        // Only the two full diagonals, first and fourth, hold three; the shorter ones beside them
        // hold one.
        EXPECT_EQ(k.capacity, (i == 0 || i == 3) ? 3 : 1);
        for (int r = 1; r <= 3; ++r) {
            ExpectEnds(k.rails[r], diagonals[i]);  // capacity-1 sectors carry copies too
            EXPECT_EQ(k.rails[r].railClass, 3);
            EXPECT_EQ(k.rails[r].fixedLine, 0);
        }
    }
}

TEST_F(ZonesTest, RailsMeasureFromTheFirstSeaCellAndCrossIslands) {
    ZoneCount = 1;
    Zone(5, 24, 1, 1, /*port=*/2);
    // Row 1: land in columns 1-3 and 20-24, an island at 10-12.
    for (int x : {1, 2, 3, 10, 11, 12, 20, 21, 22, 23, 24}) Land(x, 1);
    // Row 4: one sea cell at column 7.
    for (int x = 1; x <= 24; ++x)
        if (x != 7) Land(x, 4);
    // Row 6: land up to column 14.
    for (int x = 1; x <= 14; ++x) Land(x, 6);
    InitZones();
    const ZoneSector& h = Sector(5, 1);
    // The rail spans the first to the last sea cell, 4 to 19, and the island between them does not
    // shorten it: 19 - 4 + 1 = 16.
    ExpectEnds(h.rails[1], {4, 1, 19, 1});
    EXPECT_EQ(h.rails[1].railClass, 2);  // 16: at least 24 * 45 / 100 = 10, below 18
    ExpectEnds(h.rails[2], {7, 4, 7, 4});
    EXPECT_EQ(h.rails[2].railClass, 1);
    ExpectEnds(h.rails[3], {15, 6, 24, 6});
    EXPECT_EQ(h.rails[3].railClass, 2);  // 10
    // Only rails of class 2 or 3 add to the capacity, so the one-cell rail in row 4 is left out.
    EXPECT_EQ(h.capacity, 2);
}

TEST_F(ZonesTest, RailClassBounds) {
    struct Case {
        int len, s, cls;
    };
    // The bounds are whole-number percentages of the size, rounded down. Class 3 starts at 75
    // percent: 18 of 24, and 4 of 6, as 4.5 becomes 4. Class 2 starts at 45 percent: 10 of 24.
    for (Case c : {Case{24, 24, 3}, Case{18, 24, 3}, Case{17, 24, 2}, Case{10, 24, 2},
                   Case{9, 24, 1}, Case{1, 6, 1}, Case{6, 6, 3}, Case{4, 6, 3}, Case{3, 6, 2}, Case{1, 12, 1}})
        EXPECT_EQ(RailClass(c.len, c.s), c.cls) << c.len << " in " << c.s;
}

TEST_F(ZonesTest, SectorOfThreeShortRailsHasNoCapacity) {
    ZoneCount = 1;
    Zone(5, 6, 1, 1, /*port=*/1);
    // Each row rail keeps one sea cell, column 1. The column rails suffer less: column 4 still
    // spans rows 2 to 5, and 4 of 6 is class 3.
    for (int x = 2; x <= 6; ++x)
        for (int y : {1, 4, 6}) Land(x, y);
    InitZones();
    EXPECT_EQ(Sector(5, 1).capacity, 0);
    EXPECT_EQ(Sector(5, 2).capacity, 3);
}

TEST_F(ZonesTest, DiagonalEndsStepOffLandAtMostFiveCells) {
    ZoneCount = 1;
    Zone(5, 12, 10, 20);
    // Start of the main diagonal: land for 2 cells; its far end: land for 7 cells.
    Land(10, 20);
    Land(11, 21);
    // Covers (21, 31) back to (15, 25), so the fifth step ends on (16, 26), which is land too.
    for (int i = 0; i < 7; ++i) Land(21 - i, 31 - i);
    InitZones();
    const ZoneRail& rail = Sector(5, 5).rails[1];
    ExpectEnds(rail, {12, 22, 16, 26});  // the far end is still on land after five steps
    ExpectEnds(Sector(5, 5).rails[3], {12, 22, 16, 26});
}

TEST_F(ZonesTest, SmallZoneWithoutPortHasOnlyDiagonals) {
    ZoneCount = 1;
    Zone(5, 5, 10, 10);
    InitZones();
    ASSERT_EQ(ZoneTable[5].sectorCount, 6);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(Sector(5, k).letter, 'K');
        // Only y needs min and max here: x0 is the left end of every diagonal, while y0 is the
        // lower end of those that run upwards.
        for (const ZoneRail& r : Sector(5, k).rails) {
            EXPECT_GE(r.x0, 10);
            EXPECT_LE(r.x1, 14);
            EXPECT_GE(std::min(r.y0, r.y1), 10);
            EXPECT_LE(std::max(r.y0, r.y1), 14);
        }
    }
}

TEST_F(ZonesTest, ZoneNeverExceedsThirtySectorsAndStaysOnTheMap) {
    MapWidth = 100;
    MapHeight = 100;
    ZoneCount = 3;
    Zone(5, 96, 1, 1);             // 16 bands: capped at 12 so that the diagonals fit
    Zone(6, 96, 1, 1, /*port=*/3);  // 16 bands: capped at 15
    Zone(7, 30, 80, 90);           // reaches past the map: rows 90 to 100 remain
    InitZones();
    EXPECT_EQ(ZoneTable[5].sectorCount, 30);
    EXPECT_EQ(ZoneTable[6].sectorCount, 30);
    // Rows 90 to 100 are 11 lines, room for one full band of six. The columns get one band as
    // well, although 21 of them remain.
    ASSERT_EQ(ZoneTable[7].sectorCount, 2 + 6);
    for (int z = 5; z <= 7; ++z)
        for (int k = 1; k <= ZoneTable[z].sectorCount; ++k)
            for (const ZoneRail& r : Sector(z, k).rails) {
                EXPECT_GE(std::min({r.x0, r.x1, r.y0, r.y1}), 1) << z << "/" << k;
                EXPECT_LE(std::max({r.x0, r.x1, r.y0, r.y1}), 100) << z << "/" << k;
            }
}

TEST_F(ZonesTest, NothingOfAnEarlierMapSurvives) {
    ZoneCount = 3;
    Zone(5, 24, 1, 1);
    Zone(6, 12, 40, 40);
    Zone(7, 12, 60, 60);
    InitZones();
    ZoneTable[5].sectors[3].group = 4;
    // The next map has one small port zone.
    for (auto& zone : ZoneTable) {
        // Only the inputs are reset. The old sectors, with the group set above, stay in the table,
        // so InitZones itself has to wipe them, also in slots 6 and 7 beyond the new ZoneCount.
        zone.size = zone.x0 = zone.y0 = 0;
        zone.port = 0;
    }
    ZoneCount = 1;
    Zone(5, 6, 1, 1, /*port=*/1);
    InitZones();
    InitZones();  // runs do not add up
    EXPECT_EQ(ZoneTable[5].sectorCount, 2);
    EXPECT_EQ(Sector(5, 3), ZoneSector{});
    EXPECT_EQ(ZoneTable[6].sectorCount, 0);
    EXPECT_EQ(Sector(6, 1), ZoneSector{});
    EXPECT_EQ(Sector(7, 5), ZoneSector{});
}

TEST(DirectionSignsTest, EqualCoordinatesStepForward) {
    // Each sign is taken on its own axis: x goes from 5 to 2 and gives -1, y from 5 to 9 gives 1.
    // A zero difference counts as forward, so a sign is not 0 even when both points coincide.
    EXPECT_EQ(DirectionSigns(5, 5, 2, 9).sx, -1);
    EXPECT_EQ(DirectionSigns(5, 5, 2, 9).sy, 1);
    EXPECT_EQ(DirectionSigns(3, 3, 3, 3).sx, 1);
    EXPECT_EQ(DirectionSigns(3, 3, 3, 3).sy, 1);
}

}  // namespace
