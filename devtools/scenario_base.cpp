/*
 * Builds the table of built-in scenarios from constant tables and writes it to the scenario file.
 * FillScenarioTable lays the headings down first, then adds rules, special units, placements and
 * campaign missions by record number, and computes the check words last from the finished fields.
 * WriteScenarioBase runs that fill and encodes the records in slot order up to the first one
 * without a number. The tables are tied together only by record number, so a number changed in one
 * must be changed in the others.
 */
#include "devtools/scenario_base.h"

#include <fstream>

#include "state/game_state.h"
#include "state/hooks.h"
#include "state/record_io.h"

// Indexed from 1, so a slot index equals the record number stored in it. It is filled only when
// FillScenarioTable runs; until then no built-in scenario is in it.
CheckedArray<ScenarioRecord, 1, ScenarioTableSlots> ScenarioTable;

namespace {

// One scenario's heading, without a number of its own: the row's position supplies it. The fields
// are plain int and are narrowed when copied into the record.
struct Heading {
    int code, kind;
    const char* title;
    int player, computer, map, region, points, selector1, selector2;
};

// By record number.
constexpr Heading kHeadings[BuiltInScenarioCount] = {
    {42, 2, "PEARL HARBOR", 1, 4, 521, 11, 140, 170, 110},
    {44, 2, "FLEET CRUISERS", 1, 4, 510, 10, 900, 150, 170},
    {72, 2, "CORAL SEA", 1, 4, 550, 16, 120, 110, 170},
    {37, 2, "HAWAII ATTACK", 4, 1, 520, 11, 550, 110, 0},
    {22, 2, "IMPERIAL OCEAN", 4, 1, 501, 9, 1150, 160, 110},
    {46, 2, "MIDWAY", 1, 4, 530, 12, 350, 170, 110},
    {58, 2, "TARGET LOS ANGELES", 4, 1, 495, 15, 1150, 150, 0},
    {48, 2, "WEST PACIFIC", 1, 4, 505, 13, 1350, 160, 0},
    {17, 2, "VENDRIK", 1, 4, 500, 9, 1800, 150, 0},
    {32, 2, "LEYTE TRANSPORT", 1, 4, 511, 10, 800, 110, 0},
    {54, 2, "EMPEROR HIROHITO", 4, 1, 507, 13, 1200, 140, 110},
    {56, 2, "IWO JIMA", 1, 4, 540, 14, 1700, 110, 0},
    {52, 2, "BRISBANE CONVOY", 1, 4, 506, 13, 450, 210, 140},
    {62, 2, "CLEAR WEST COAST", 1, 4, 496, 15, 1200, 110, 160},
    {67, 2, "US MARINES", 1, 4, 541, 14, 1600, 110, 0},
    {87, 2, "FALL OF AUSTRALIA", 4, 3, 552, 16, 500, 150, 0},
    {27, 2, "BATTLE FOR LEYTE", 1, 4, 510, 10, 510, 110, 0},
    {92, 2, "CONQUER OF JAPAN", 1, 4, 560, 17, 1200, 150, 0},
    {77, 2, "HMAS PERTH", 3, 4, 551, 16, 90, 26, 0},
    {102, 2, "ROAD TO OKINAWA", 1, 4, 561, 17, 800, 160, 110},
    {147, 2, "LUFTWAFFE PACIFIC", 2, 3, 303, 4, 350, 0, 0},
    {10, 2, "ORANGE PORTS", 1, 4, 220, 1, 40, 110, 0},
    {35, 2, "EMPEROR DEFENSE", 4, 1, 91, 4, 0, 160, 150},
    {83, 2, "PRINCE OF WALES", 4, 3, 361, 8, 150, 140, 110},
    {13, 2, "SAN BERNARDINO", 1, 4, 60, 4, 500, 110, 170},
    {30, 2, "PACIFIC RACE", 1, 4, 90, 1, 0, 110, 0},
    {50, 2, "SOUTH PACIFIC", 1, 4, 251, 3, 200, 170, 110},
    {65, 2, "DRAGOON CARRIERS", 1, 4, 82, 1, 100, 73, 0},
    {95, 2, "SINGAPORE", 4, 3, 360, 8, 0, 110, 0},
    {115, 2, "HEAVY DUTY", 1, 4, 240, 5, 1050, 150, 110},
    {135, 2, "DEFENSE", 1, 2, 391, 4, 500, 110, 170},
    {140, 2, "DEVIL ISLAND", 1, 4, 410, 3, 400, 170, 0},
    {172, 2, "TOKIO EXPRESS", 4, 1, 61, 4, 400, 150, 160},
    {180, 2, "JAVA", 3, 4, 440, 3, 880, 140, 0},
    {188, 2, "TORPEDO BOATS", 1, 2, 480, 4, 360, 140, 110},
    {142, 2, "IMPERIAL TORPEDOS", 1, 4, 451, 4, 130, 110, 0},
    {152, 2, "BISMARCK ON PACIFIC", 2, 3, 452, 4, 430, 110, 0},
    {196, 2, "DESTROY RAF", 4, 3, 361, 8, 700, 110, 0},
    {198, 2, "US NAVY SUBS", 4, 1, 451, 4, 250, 140, 0},
    {97, 1, "FREE HUNT SOMERVILLE", 3, 4, 102, 1, 2000, 170, 0},
    {107, 1, "GERMANS ON PACIFIC", 2, 3, 400, 1, 1000, 160, 0},
    {127, 1, "SUBMARINES!", 3, 2, 450, 1, 590, 110, 0},
    {132, 1, "RETURN TO MIDWAY", 1, 4, 531, 12, 1180, 160, 0},
    {112, 1, "FREE HUNT LUETJENS", 2, 3, 102, 1, 1850, 160, 0},
    {117, 1, "FREE HUNT NIMITZ", 1, 4, 561, 17, 2000, 170, 150},
    {122, 1, "FREE HUNT HALSEY", 1, 4, 508, 13, 2700, 170, 160},
    {211, 3, "USN VENDRIK", 1, 0, 0, 0, 0, 0, 0},
    {213, 3, "JAPAN CAMPAIGN", 4, 0, 0, 0, 0, 0, 0},
    {218, 1, "LUFTWAFFE HUNT", 1, 2, 490, 4, 1200, 160, 0},
    {224, 1, "IMPERIAL NAVY I ", 4, 1, 392, 4, 1250, 150, 110},
    {228, 1, "ROYAL NAVY I", 3, 4, 450, 4, 420, 160, 150},
    {230, 1, "KRIEGSMARINE II ", 2, 3, 241, 4, 1800, 170, 160},
    {232, 1, "ROYAL AIR FORCE", 3, 4, 252, 4, 1420, 170, 160},
    {234, 1, "YAMAMOTO", 4, 3, 442, 4, 2300, 150, 140},
    {240, 1, "FREE HUNT USN", 1, 2, 470, 4, 2300, 170, 150},
    {242, 1, "FREE HUNT JAPAN", 4, 1, 61, 4, 1700, 110, 150},
    {158, 1, "FREE HUNT RAAF", 3, 4, 553, 16, 1600, 110, 170},
    {202, 1, "FREE HUNT U-BOAT", 3, 2, 383, 4, 1500, 110, 0},
    {204, 1, "FREE HUNT CARRIERS", 1, 4, 304, 4, 1000, 110, 0},
    {206, 1, "FREE HUNT HAWAII", 1, 4, 522, 11, 1500, 110, 170},
    {208, 1, "FREE HUNT YAMATO", 1, 4, 497, 15, 1200, 110, 170},
    {137, 1, "FREE HUNT IWO JIMA", 1, 4, 540, 14, 2300, 110, 0},
    {210, 2, "FLEET SUBMARINES", 1, 4, 531, 12, 680, 170, 0},
    {20, 2, "KAMIKAZE", 1, 4, 542, 14, 500, 110, 0},
    {214, 2, "OPERATION SIDNEY", 3, 4, 554, 16, 360, 150, 0},
    {236, 2, "BOMBER OPERATION", 1, 4, 221, 1, 280, 150, 110},
    {75, 2, "RAAF", 3, 4, 550, 16, 335, 110, 170},
    {216, 1, "FREE HUNT PACIFIC", 1, 4, 500, 9, 2950, 0, 0},
    {167, 1, "FREE HUNT TORPEDOS", 1, 2, 490, 4, 1200, 110, 0},
    {162, 1, "FREE HUNT CONVOY", 2, 3, 383, 4, 900, 170, 0},
    {244, 1, "FREE HUNT PEARL H.", 4, 1, 520, 11, 1150, 110, 160},
    {40, 1, "MIDWAY II", 1, 4, 531, 12, 880, 110, 0},
};

// Objective and special rules of one scenario. The fields major, victory and minor go to
// threshold1, threshold2 and threshold3 of the record's first objective; the last four go to the
// record itself.
struct Rules {
    int number;
    int type, major, victory, minor, unitType, count, port, turns;
    int artillery, kinds, attackEvery, restriction;
};

// Every number from 1 to 72 has a row except 47 and 48, the campaigns. In rows of type 2 and 4 the
// three thresholds fall and a turn limit is set, as in record 10 with 6, 5, 4 and 24 turns. In the
// other types they rise and the limit is 0, as in record 5 with 30, 35, 40. A new row should keep
// to the pattern of its type.
constexpr Rules kRules[] = {
    {1, 2, 5, 4, 3, 0, 0, 0, 22, 0, 0, 1, 0},       {2, 3, 18, 24, 26, 58, 6, 0, 0, 170, 3, 0, 0},
    {3, 3, 14, 18, 24, 73, 4, 0, 0, 100, 1, 0, 0},  {4, 1, 21, 24, 27, 0, 1, 0, 0, 100, 1, 2, 0},
    {5, 1, 30, 35, 40, 0, 0, 0, 0, 200, 3, 2, 0},   {6, 3, 14, 17, 21, 78, 4, 0, 0, 0, 3, 0, 0},
    {7, 1, 20, 24, 28, 0, 0, 0, 0, 100, 3, 2, 0},   {8, 1, 22, 26, 32, 0, 0, 0, 0, 100, 3, 2, 0},
    {9, 1, 30, 34, 38, 0, 1, 0, 0, 0, 3, 2, 0},     {10, 4, 6, 5, 4, 3, 0, 6, 24, 200, 2, 0, 0},
    {11, 1, 20, 25, 30, 0, 0, 0, 0, 200, 3, 2, 4},  {12, 3, 12, 16, 20, 87, 6, 0, 0, 300, 3, 0, 0},
    {13, 4, 10, 8, 6, 3, 0, 3, 26, 100, 3, 0, 2},   {14, 3, 20, 26, 34, 18, 6, 0, 0, 0, 0, 0, 0},
    {15, 4, 8, 6, 4, 3, 0, 6, 24, 300, 3, 0, 0},    {16, 3, 11, 14, 18, 81, 8, 0, 0, 300, 3, 0, 0},
    {17, 1, 21, 25, 29, 0, 1, 0, 0, 200, 2, 2, 0},  {18, 1, 18, 23, 29, 0, 0, 0, 0, 250, 3, 2, 0},
    {19, 3, 11, 15, 20, 26, 10, 0, 0, 0, 0, 0, 4},  {20, 3, 16, 21, 28, 63, 7, 0, 0, 160, 1, 0, 0},
    {21, 3, 12, 16, 19, 73, 5, 0, 0, 0, 0, 0, 2},   {22, 1, 7, 8, 9, 0, 0, 0, 0, 0, 0, 100, 0},
    {23, 2, 6, 5, 4, 0, 0, 0, 12, 0, 0, 1, 0},      {24, 3, 8, 10, 13, 66, 1, 0, 0, 0, 0, 0, 0},
    {25, 1, 14, 18, 22, 0, 0, 0, 0, 0, 0, 100, 0},  {26, 1, 11, 14, 19, 0, 0, 0, 0, 150, 2, 100, 3},
    {27, 2, 6, 5, 4, 0, 0, 0, 13, 0, 0, 1, 0},      {28, 3, 8, 11, 14, 73, 3, 0, 0, 0, 0, 0, 2},
    {29, 4, 6, 5, 4, 3, 0, 1, 12, 100, 2, 0, 0},    {30, 1, 12, 17, 25, 0, 0, 0, 0, 150, 2, 0, 0},
    {31, 2, 6, 5, 4, 0, 0, 0, 16, 150, 2, 1, 0},    {32, 1, 16, 19, 23, 0, 0, 0, 0, 0, 0, 0, 0},
    {33, 4, 8, 7, 6, 3, 0, 7, 16, 50, 2, 100, 0},   {34, 1, 16, 20, 26, 0, 0, 0, 0, 180, 3, 0, 0},
    {35, 4, 6, 5, 3, 26, 0, 1, 14, 200, 2, 0, 0},   {36, 3, 10, 14, 19, 26, 6, 0, 0, 100, 3, 0, 0},
    {37, 3, 13, 16, 21, 88, 4, 0, 0, 0, 3, 0, 0},   {38, 3, 20, 25, 30, 86, 6, 0, 0, 0, 0, 0, 0},
    {39, 3, 12, 16, 21, 10, 5, 0, 0, 100, 3, 0, 0}, {40, 5, 2, 40, 50, 0, 0, 0, 0, 300, 3, 0, 0},
    {41, 5, 20, 25, 30, 0, 0, 0, 0, 0, 0, 0, 2},    {42, 5, 9, 13, 17, 0, 0, 0, 0, 0, 0, 0, 0},
    {43, 5, 21, 26, 30, 0, 0, 0, 0, 0, 0, 0, 0},    {44, 5, 2, 38, 48, 0, 0, 0, 0, 0, 0, 0, 0},
    {45, 5, 2, 40, 50, 0, 0, 0, 0, 150, 2, 0, 0},   {46, 5, 2, 60, 70, 0, 0, 0, 0, 100, 3, 0, 0},
    {49, 5, 24, 34, 50, 0, 0, 0, 0, 0, 0, 0, 0},    {50, 5, 22, 28, 36, 0, 0, 0, 0, 50, 1, 0, 0},
    {51, 5, 9, 13, 17, 0, 0, 0, 0, 0, 0, 0, 0},     {52, 5, 18, 26, 38, 0, 0, 0, 0, 0, 0, 0, 0},
    {53, 5, 18, 24, 32, 0, 0, 0, 0, 0, 0, 0, 0},    {54, 5, 17, 23, 30, 0, 0, 0, 0, 100, 3, 0, 0},
    {55, 5, 5, 62, 82, 0, 0, 0, 0, 0, 0, 0, 0},     {56, 5, 5, 52, 62, 0, 0, 0, 0, 100, 2, 0, 0},
    {57, 5, 5, 25, 35, 0, 0, 0, 0, 0, 1, 0, 0},     {58, 5, 5, 28, 38, 0, 0, 0, 0, 250, 3, 0, 0},
    {59, 5, 5, 20, 30, 0, 0, 0, 0, 100, 2, 0, 0},   {60, 5, 5, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0},
    {61, 5, 5, 32, 42, 0, 0, 0, 0, 200, 3, 0, 0},   {62, 5, 5, 38, 48, 0, 0, 0, 0, 300, 3, 0, 0},
    {63, 3, 21, 25, 30, 18, 4, 0, 0, 0, 3, 0, 0},   {64, 3, 18, 22, 26, 80, 6, 0, 0, 0, 3, 0, 0},
    {65, 3, 16, 19, 22, 86, 8, 0, 0, 0, 0, 0, 0},   {66, 3, 14, 17, 21, 40, 8, 0, 0, 0, 0, 100, 0},
    {67, 3, 13, 17, 23, 56, 6, 0, 0, 300, 3, 0, 0}, {68, 5, 3, 54, 69, 0, 1, 0, 0, 0, 3, 2, 0},
    {69, 5, 4, 35, 42, 0, 0, 0, 0, 300, 3, 0, 0},   {70, 5, 5, 24, 29, 0, 0, 0, 0, 0, 3, 0, 0},
    {71, 5, 5, 30, 40, 0, 0, 0, 0, 0, 0, 0, 0},     {72, 5, 17, 19, 24, 0, 0, 0, 0, 300, 3, 0, 0},
};

// Up to two named units for a scenario, each a name with its unit type. A row with a single unit
// has 0 as its second type.
struct Specials {
    int number;
    const char* nameA;
    int typeA;
    const char* nameB;
    int typeB;
};

// Records without a row here are not touched by the specials loop, so their special fields keep
// what the slot held before.
constexpr Specials kSpecials[] = {
    {3, "HMAS PERTH", 56, "HMAS HOBART", 53},
    {6, "SARATOGA", 76, "YORKTOWN", 73},
    {8, "HMAS CANBERA", 50, "HMAS AUSTRALIA", 53},
    {19, "HMAS PERTH", 56, "", 0},
    {24, "PRINCE OF WALES", 166, "REPULSE", 156},
    {37, "BISMARCK", 68, "", 0},
    {57, "HMAS PERTH", 56, "", 0},
};

// Up to six units placed for a scenario and the one facing they share. Rows with fewer units leave
// the remaining triples zero, so record 3, with two units, carries four triples of 0, 0, 0.
struct Placements {
    int number;
    int facing;
    int units[6][3];  // type, x, y
};

// Coordinates must fit in a byte, since the fill narrows them with U8. Record 10, for one, has no
// row, so its placement list is not written and its facing stays at the starting value.
constexpr Placements kPlacements[] = {
    {1, 4, {{63, 14, 13}, {63, 15, 14}, {63, 16, 15}, {53, 17, 16}, {73, 25, 34}, {48, 26, 33}}},
    {2, 2, {{26, 20, 1}, {26, 21, 2}, {26, 22, 3}, {26, 23, 4}, {20, 18, 2}, {20, 19, 3}}},
    {3, 0, {{56, 7, 18}, {53, 6, 17}}},
    {4, 0, {{16, 18, 2}, {13, 25, 34}}},
    {5, 0, {{13, 35, 2}, {16, 37, 4}, {40, 41, 26}, {48, 43, 28}, {10, 49, 44}, {43, 51, 46}}},
    {6, 4, {{10, 24, 13}, {10, 25, 14}, {53, 26, 15}}},
    {7, 4, {{30, 12, 1}, {30, 11, 2}, {30, 10, 3}, {53, 9, 4}}},
    {8, 0, {{50, 2, 44}, {53, 3, 45}}},
    {9, 4, {{53, 53, 14}, {63, 52, 15}, {53, 53, 16}, {46, 12, 51}, {56, 11, 52}, {18, 12, 53}}},
    {11, 0, {{13, 24, 9}, {16, 23, 10}, {40, 22, 11}, {13, 2, 44}, {16, 3, 45}}},
    {14, 4, {{40, 13, 16}, {40, 14, 17}, {40, 14, 15}, {60, 15, 14}, {60, 15, 18}}},
    {17, 6, {{18, 7, 24}, {10, 8, 23}}},
    {20, 6, {{56, 4, 32}, {43, 5, 33}, {43, 6, 34}, {43, 7, 35}}},
    {22, 0, {{53, 5, 6}, {46, 3, 5}, {46, 3, 7}}},
    {23, 0, {{53, 14, 22}, {53, 18, 40}, {43, 26, 17}}},
    {24, 2, {{53, 22, 3}, {40, 21, 1}, {40, 23, 1}}},
    {25, 2, {{70, 12, 22}, {40, 11, 20}, {40, 13, 20}, {53, 27, 16}, {53, 28, 17}}},
    {26, 0, {{53, 37, 3}, {53, 39, 5}, {66, 6, 36}, {70, 7, 18}, {40, 5, 16}, {40, 5, 20}}},
    {29, 2, {{3, 7, 1}, {3, 9, 1}, {3, 11, 1}, {46, 8, 2}, {46, 10, 2}, {43, 9, 3}}},
    {33, 6, {{3, 22, 2}, {3, 24, 2}, {3, 9, 35}, {3, 10, 35}, {53, 11, 35}, {53, 23, 2}}},
};

// The missions of a campaign in order, held as scenario codes rather than record numbers. Unused
// places at the end are zero.
struct Campaign {
    int number;
    std::uint8_t codes[16];
};

// Each code matches the code column of a heading: the first campaign opens with 42, which is
// record 1, then 72, which is record 3. Changing a heading's code therefore means changing it here
// too. The first list has 15 codes and one zero, the second 10 codes and six zeros.
constexpr Campaign kCampaigns[] = {
    {47, {42, 72, 52, 46, 44, 62, 48, 56, 67, 32, 27, 102, 236, 20, 92}},
    {48, {37, 95, 83, 54, 87, 58, 196, 22, 172, 35}},
};

// The explicit cast keeps the low 8 bits without a warning, so 300 would become 44. Values meant
// for byte fields must be 0 to 255; the artillery column reaches 300 and so goes through U16
// instead.
constexpr std::uint8_t U8(int v) { return static_cast<std::uint8_t>(v); }
constexpr std::uint16_t U16(int v) { return static_cast<std::uint16_t>(v); }

// The two check words: fixed weighted sums that nothing reads back.
std::uint16_t MapCheck(const ScenarioRecord& r) { return U16(3 * r.number + 7 * r.mapNumber); }
// Reads the thresholds from the record, not from kRules, so it is right only after the rules have
// been copied. Record 1, with thresholds 5, 4 and 3, gives 25 + 12 + 6 = 43.
std::uint16_t ObjectiveCheck(const ScenarioRecord& r) {
    const ObjectiveRecord& o = r.objectives[0];
    return U16(5 * o.threshold1 + 3 * o.threshold2 + 2 * o.threshold3);
}

}  // namespace

// The order of the loops matters: the starting values come first because later loops overwrite
// parts of them, and the check words come last because they read the number, map and thresholds. A
// second call writes the same values again.
void FillScenarioTable() {
    // Only slots 1 to 30 are reset and given facing 6. A placement row replaces that facing later,
    // so record 2 ends with 2 while record 10 keeps 6. Record 31 has no placement row and lies
    // beyond this loop, so nothing here sets its facing.
    for (int slot = 1; slot <= 30; ++slot) {
        ScenarioTable[slot] = ScenarioRecord{};
        ScenarioTable[slot].placementFacing = 6;
    }
    for (int n = 1; n <= BuiltInScenarioCount; ++n) {
        // Row n - 1 belongs to record n. Inserting a row in the middle would shift the later
        // records away from their rules, placements and campaign lists.
        const Heading& h = kHeadings[n - 1];
        ScenarioRecord& r = ScenarioTable[n];
        r.number = U16(n);
        r.code = U8(h.code);
        r.kind = U8(h.kind);
        r.title = h.title;
        r.playerNation = U8(h.player);
        // The kind must be stored before this test, because the check-word loop uses it to skip
        // the same records.
        if (h.kind == 3) continue;  // campaigns: mission list below, nothing else
        r.computerNation = U8(h.computer);
        r.mapNumber = U16(h.map);
        r.region = U8(h.region);
        r.startPoints = U16(h.points);
        r.groupSelector1 = U8(h.selector1);
        r.groupSelector2 = U8(h.selector2);
    }
    // Fills objective 0 only; the other objectives are left as they were.
    for (const Rules& x : kRules) {
        ScenarioRecord& r = ScenarioTable[x.number];
        ObjectiveRecord& o = r.objectives[0];
        o.type = U8(x.type);
        o.threshold1 = U8(x.major);
        o.threshold2 = U8(x.victory);
        o.threshold3 = U8(x.minor);
        o.unitType = U8(x.unitType);
        o.unitCount = U8(x.count);
        o.port = U8(x.port);
        o.turnLimit = U8(x.turns);
        r.artilleryPercent = U16(x.artillery);
        r.artilleryKinds = U8(x.kinds);
        r.portAttackInterval = U8(x.attackEvery);
        r.purchaseRestriction = U8(x.restriction);
    }
    for (const Specials& s : kSpecials) {
        ScenarioRecord& r = ScenarioTable[s.number];
        r.specialNameA = s.nameA;
        r.specialTypeA = U8(s.typeA);
        r.specialNameB = s.nameB;
        r.specialTypeB = U8(s.typeB);
    }
    for (const Placements& p : kPlacements) {
        ScenarioRecord& r = ScenarioTable[p.number];
        // All six places are copied, the zero ones included, so no earlier placement stays behind
        // in a record that has a row.
        for (int i = 0; i < 6; ++i)
            r.placements[i] = {U8(p.units[i][0]), U8(p.units[i][1]), U8(p.units[i][2])};
        r.placementFacing = U8(p.facing);
    }
    // All 16 places are copied, so the zeros after the last code are stored as well. The index
    // starts at 0 here, unlike the slots.
    for (const Campaign& c : kCampaigns)
        for (int i = 0; i < 16; ++i) ScenarioTable[c.number].missionCodes[i] = c.codes[i];
    for (int n = 1; n <= BuiltInScenarioCount; ++n) {
        ScenarioRecord& r = ScenarioTable[n];
        // Without this skip a campaign would get a map word from its number alone: 3 * 47 = 141
        // for record 47 if its map number is 0.
        if (r.kind == 3) continue;
        r.mapCheck = MapCheck(r);
        r.objectiveCheck = ObjectiveCheck(r);
    }
}

void WriteScenarioBase() {
    // Leaves before the message, the fill and the file, so with GFINALE set an existing scenario
    // file is untouched and ScenarioTable stays unfilled by this path.
    if (GFINALE != 0) return;
    hooks::ShowMessage(ScenarioBaseMessage);
    FillScenarioTable();
    const auto path = GamePath(ScenarioFilePath);
    // Truncating drops the old contents, so a shorter table leaves no old records at the end.
    // Binary mode keeps the encoded bytes from being changed as line ends.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw RecordIoError("cannot create " + path.string());
    // Stops at the first slot whose number is 0, so records must fill the slots without gaps. With
    // the built-in scenarios it ends at slot 73 after 72 records, or 72 * 168 = 12096 bytes. The
    // bound is tested first, so slot 91 is never read.
    for (int slot = 1; slot <= ScenarioTableSlots && ScenarioTable[slot].number > 0; ++slot) {
        const auto bytes = EncodeScenarioRecord(ScenarioTable[slot]);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Closing flushes what is still buffered, so a full disk may show only now; the test below
    // must come after it. On failure the partly written file remains.
    out.close();
    if (!out) throw RecordIoError("cannot write " + path.string());
}

// A RecordIoError from the writer passes through to the start-up code.
void ScenarioBaseInit() { WriteScenarioBase(); }
