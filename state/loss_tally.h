// The tally of destroyed units that the end screen and the losses view show: twelve rows of up
// to four class-code counters per side, and the row where each loss's icon goes.
#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

constexpr int TallyRows = 12;
constexpr int TallyColumns = 4;

// The code written in row 1 to 12, column 0 to 3; empty where the row has no code there.
std::string_view TallyCode(int row, int column);

struct TallyCell {
    int row = 0;     // 1 to 12; 0 for a type that has no counter
    int column = 0;  // 0 to 3
};
// The counter of a type. The two "BH" cells are separate counters (battleship 66 in row 3,
// bomber 87 in row 11); the auxiliaries 90, 93 and 96 count with the transporters 2, 3 and 6.
TallyCell TallyCellOf(int type);

// The row whose icons show a type by its range (carriers 1, battleships 3, cruisers 5,
// destroyers 7, escorts 8, submarines 9, aircraft 10, transporters and auxiliaries 12); 0 none.
// A two-cell ship's stern goes into the row below.
int TallyIconRow(int type);

struct LossTally {
    // counts[row - 1][column]
    std::array<std::array<int, TallyColumns>, TallyRows> counts{};
    // The types of each row's icons, in the order of the loss list: icons[row - 1].
    std::array<std::vector<std::uint8_t>, TallyRows> icons;

    int Count(int row, int column) const { return counts.at(row - 1).at(column); }
};

// The tally of one side's entries of LossList (1 the player's losses, 2 the computer's).
LossTally TallyLosses(int side);
