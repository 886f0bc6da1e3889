/*
 * Sorts one side's entries of LossList into counters and icon rows. TallyLosses() walks the list
 * once and asks TallyCellOf() and TallyIconRow() about each matching entry; the answers are
 * independent, so a loss can have an icon without a counter. Rows count from 1 for callers and
 * become index row - 1 in the arrays, while columns start at 0.
 */
#include "state/loss_tally.h"

#include "state/game_state.h"
#include "state/unit_types.h"

namespace {

struct Code {
    const char* code;
    int types[2];  // 0 ends
};

// Row by row, column by column.
constexpr Code kTally[TallyRows][TallyColumns] = {
    {{"AF", {78}}, {"AH", {76}}, {"AC", {73}}, {"AV", {74}}},
    {{"AL", {70}}, {"AA", {72}}, {"AE", {71}}, {}},
    {{"BH", {66}}, {"BB", {63}}, {"BC", {60}}, {"BF", {68}}},
    {{}, {}, {}, {}},
    {{"CH", {56}}, {"CR", {53}}, {"CL", {50}}, {"CF", {58}}},
    {{"CA", {52}}, {"CE", {51}}, {"CS", {54}}, {}},
    {{"DH", {46}}, {"DE", {43}}, {"DL", {40}}, {"DF", {48}}},
    {{"FR", {30}}, {"CO", {20}}, {"PB", {23}}, {"TB", {26}}},
    {{"SF", {18}}, {"SH", {16}}, {"SU", {13}}, {"SL", {10}}},
    {{"BS", {88}}, {"BO", {86}}, {"NV", {83}}, {"NL", {84}}},
    {{"NA", {82}}, {"FT", {80}}, {"FL", {81}}, {"BH", {87}}},
    {{"TH", {6, 96}}, {"TR", {3, 93}}, {"TL", {2, 90}}, {}},
};

}  // namespace

std::string_view TallyCode(int row, int column) {
    if (row < 1 || row > TallyRows || column < 0 || column >= TallyColumns) return {};
    const char* c = kTally[row - 1][column].code;
    // An unused cell has a null code, and building a string_view from a null pointer is undefined.
    return c ? c : std::string_view{};
}

TallyCell TallyCellOf(int type) {
    // Unfilled type slots hold 0, so 0 is skipped rather than matched. Type 93 is found as the
    // second type of "TR", giving row 12, column 1.
    for (int r = 0; r < TallyRows; ++r)
        for (int c = 0; c < TallyColumns; ++c)
            for (int t : kTally[r][c].types)
                if (t != 0 && t == type) return {r + 1, c};
    return {};
}

int TallyIconRow(int type) {
    // Rows 1, 3 and 5 take the two-cell ships, whose sterns go into the row below.
    static constexpr int kRowOfClass[] = {0, 1, 3, 5, 7, 8, 9, 10, 12};
    // The class is the index itself, so UnitClassOf() must return 0 to 8; a new class needs an
    // entry in the table.
    return kRowOfClass[UnitClassOf(type)];
}

LossTally TallyLosses(int side) {
    LossTally t;
    for (int i = 1; i <= LossCount(); ++i) {
        const LossEntry& e = LossList[i];
        if (e.side != side) continue;
        if (const int row = TallyIconRow(e.type)) t.icons[row - 1].push_back(e.type);
        if (const TallyCell cell = TallyCellOf(e.type); cell.row != 0) ++t.counts[cell.row - 1][cell.column];
    }
    return t;
}
