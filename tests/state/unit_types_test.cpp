/*
 * Pins down the fixed tables the game logic looks things up in: unit types, object numbers, range
 * masks and the ring of nearby offsets. The tables are globals filled at run time, so the tests
 * that read them run the fill functions first and do not lean on each other's order. Expected
 * values are written out by hand, so a deliberate change to a table has to be repeated here.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "state/objects.h"
#include "state/range_masks.h"
#include "state/record_io.h"
#include "state/unit_types.h"

namespace {
std::vector<std::uint8_t> Bytes(const UnitTypeRecord& t) {
    RecordWriter w;
    w.Str(t.name);
    // The braced list compiles only while these six fields share one type.
    for (std::uint8_t b : {t.speed, t.rangeClass, t.armour, t.shots, t.price, t.classGroup}) w.U8(b);
    w.Str(t.classCode);
    w.U8(t.iconRow);
    w.U8(t.badge);
    w.F32(t.circleRadius);
    return w.Take();
}
}  // namespace

TEST(UnitTypes, TableHoldsTheTypesAndOnlyThem) {
    InitUnitTypes();
    const UnitTypeRecord& carrier = UnitTypeTable[73];
    EXPECT_EQ(carrier.name, "Air. Carrier");
    EXPECT_EQ(carrier.classCode, "AC");
    EXPECT_EQ(carrier.speed, 3);
    EXPECT_EQ(carrier.rangeClass, 5);
    EXPECT_EQ(carrier.armour, 8);
    EXPECT_EQ(carrier.price, 140);
    EXPECT_EQ(carrier.classGroup, 3);
    EXPECT_EQ(carrier.iconRow, 18);
    EXPECT_FLOAT_EQ(carrier.circleRadius, 3.0f);
    // The odd ones out.
    EXPECT_EQ(UnitTypeTable[87].classCode, "BH");
    EXPECT_EQ(UnitTypeTable[66].classCode, "BH");
    EXPECT_EQ(UnitTypeTable[76].classGroup, 0);
    EXPECT_EQ(UnitTypeTable[78].iconRow, 0);
    EXPECT_EQ(UnitTypeTable[106].badge, 0);
    EXPECT_EQ(UnitTypeTable[106].speed, 0);
    EXPECT_EQ(UnitTypeTable[2].name, "Light Transporter");
    // Exact comparison, unlike the radius check above: the entry must be the very float that 0.6f
    // gives.
    EXPECT_EQ(UnitTypeTable[20].circleRadius, 0.6f);
    int filled = 0;
    for (int code = 0; code <= 150; ++code) {
        if (!UnitTypeTable[code].name.Empty()) ++filled;
    }
    EXPECT_EQ(filled, 47);
    // Codes 0 and 150 are the ends of the table; 1 and 107 sit right beside the filled codes 2 and
    // 106.
    for (int code : {0, 1, 11, 107, 150}) {
        EXPECT_EQ(UnitTypeTable[code], UnitTypeRecord{}) << code;
    }
}

TEST(UnitTypes, AccessorGivesTheEmptyRecordOutsideTheTable) {
    InitUnitTypes();
    EXPECT_EQ(UnitType(43).armour, 5);
    // The accessor must absorb bad codes, even an object number such as 60001, while direct
    // indexing throws.
    for (int code : {-1, 151, 255, 60001}) EXPECT_EQ(UnitType(code), UnitTypeRecord{}) << code;
    EXPECT_THROW(UnitTypeTable[151], IndexError);
}

TEST(UnitTypes, SonarAndAirStrikeSets) {
    InitUnitTypes();
    for (int t : {20, 30, 40, 43, 46, 48, 52, 54, 72, 82}) EXPECT_TRUE(SonarTypes.Contains(t)) << t;
    for (int t : {70, 71, 73, 74, 76, 78, 80, 81, 83, 86, 87, 88}) EXPECT_TRUE(AirStrikeTypes.Contains(t)) << t;
    EXPECT_FALSE(AirStrikeTypes.Contains(72));
    EXPECT_FALSE(AirStrikeTypes.Contains(82));
    EXPECT_FALSE(SonarTypes.Contains(84));
    EXPECT_FALSE(AirStrikeTypes.Contains(84));
    EXPECT_FALSE(SonarTypes.Contains(10));
    // Codes outside the table must give false, not an exception.
    EXPECT_FALSE(SonarTypes.Contains(-1));
    EXPECT_FALSE(SonarTypes.Contains(300));
}

TEST(UnitTypes, FillingAgainGivesTheSameBytes) {
    InitUnitTypes();
    std::vector<std::vector<std::uint8_t>> first;
    for (const UnitTypeRecord& t : UnitTypeTable) first.push_back(Bytes(t));
    InitUnitTypes();
    std::size_t i = 0;
    // EXPECT_EQ evaluates each argument once, so i advances one record per pass.
    for (const UnitTypeRecord& t : UnitTypeTable) EXPECT_EQ(Bytes(t), first[i++]);
}

TEST(Objects, PlayerSideTest) {
    // The player's numbers form two runs, 60001 to 60089 and 60101 to 60199; the gap between them
    // belongs to neither.
    for (int n : {60001, 60089, 60101, 60112, 60199}) EXPECT_TRUE(IsPlayerObject(n)) << n;
    for (int n : {60000, 60090, 60099, 60100, 60200, 60201, 60230, 60301, 60400}) EXPECT_FALSE(IsPlayerObject(n)) << n;
    EXPECT_TRUE(IsSternNumber(60012 + SternOffset));
    EXPECT_TRUE(IsSternNumber(60230 + SternOffset));
    EXPECT_FALSE(IsSternNumber(60200));
    EXPECT_THROW(ObjectTable[60000], IndexError);
    EXPECT_THROW(ObjectTable[60401], IndexError);
}

TEST(RangeMasks, Patterns) {
    InitRangeMasks();
    struct Cell { int mask, dx, dy, value; };
    for (const Cell& c : {Cell{0, 1, 1, 0}, Cell{0, 0, 1, 1}, Cell{2, 2, 0, 1}, Cell{2, 2, 1, 0}, Cell{3, 2, 2, 0},
                          Cell{3, 2, 1, 1}, Cell{5, 3, 1, 1}, Cell{5, 3, 2, 0}, Cell{5, 2, 2, 1}, Cell{4, -2, 2, 1},
                          Cell{1, -1, 1, 1}, Cell{1, 2, 0, 0}}) {
        EXPECT_EQ(RangeMasks[c.mask][c.dx][c.dy], c.value) << c.mask << " " << c.dx << "," << c.dy;
    }
    // Cells set per mask, centre included: mask 0 has the centre and its four straight neighbours,
    // 5 in all.
    const int expected[6] = {5, 9, 13, 21, 25, 37};
    for (int m = 0; m <= 5; ++m) {
        int n = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            for (int dy = -3; dy <= 3; ++dy) {
                n += RangeMasks[m][dx][dy];
                EXPECT_EQ(RangeMasks[m][dx][dy], RangeMasks[m][dy][dx]);
                // Swapping dx with dy and mirroring dx together imply the mirror in dy as well.
                EXPECT_EQ(RangeMasks[m][dx][dy], RangeMasks[m][-dx][dy]);
            }
        }
        EXPECT_EQ(n, expected[m]) << m;
    }
}

TEST(RangeMasks, RingOffsetsCoverTheLargestMaskOnceInRings) {
    InitUnitTypes();
    InitRangeMasks();
    std::set<std::pair<int, int>> seen;
    int lastRing = 0;
    for (int i = 1; i <= NearOffsetCount; ++i) {
        const NearOffset o = NearOffsets[i];
        // Distinct offsets that all lie in mask 5 cover it fully once there are 37 of them, the
        // count Patterns expects.
        EXPECT_TRUE(seen.insert({o.dx, o.dy}).second) << i;
        EXPECT_EQ(RangeMasks[5][o.dx][o.dy], 1) << i;
        // The ring is the larger of the two distances, so (-3, 1) lies on ring 3.
        const int ring = std::max(std::abs(o.dx), std::abs(o.dy));
        EXPECT_GE(ring, lastRing) << i;
        lastRing = ring;
    }
    // The extra parentheses keep the preprocessor from splitting the braced value at its comma.
    EXPECT_EQ((NearOffsets[2]), (NearOffset{0, -1}));
    EXPECT_EQ((NearOffsets[37]), (NearOffset{-3, 1}));
    for (int i = 38; i <= 40; ++i) EXPECT_EQ(NearOffsets[i], NearOffset{}) << i;
}
