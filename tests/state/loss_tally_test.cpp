// The tally of destroyed units by class code, shared by the end screen and the losses view.
#include "state/loss_tally.h"

#include "tests/state/state_fixture.h"

namespace {

using LossTallyTest = StateTest;

TEST_F(LossTallyTest, EachLossCountsInTheCellOfItsTypeForItsSideOnly) {
    for (auto [type, side] : {std::pair{10, 2}, {13, 2}, {96, 1}, {6, 1}, {66, 2}, {87, 2}, {87, 2}, {40, 1}})
        ASSERT_TRUE(AddLoss(static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(side)));
    const LossTally player = TallyLosses(1);
    const LossTally computer = TallyLosses(2);
    struct Case {
        const LossTally& tally;
        int row, column;
        std::string_view code;
        int count;
    } cases[] = {
        {computer, 9, 3, "SL", 1}, {computer, 9, 2, "SU", 1}, {computer, 9, 1, "SH", 0},
        {computer, 9, 0, "SF", 0}, {player, 9, 3, "SL", 0},
        // Auxiliaries count with the transporters.
        {player, 12, 0, "TH", 2},
        // The two BH counters are apart.
        {computer, 3, 0, "BH", 1}, {computer, 11, 3, "BH", 2},
        {player, 7, 2, "DL", 1}, {computer, 7, 2, "DL", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " row " + std::to_string(c.row));
        EXPECT_EQ(TallyCode(c.row, c.column), c.code);
        EXPECT_EQ(c.tally.Count(c.row, c.column), c.count);
    }
    // Icons go into their class rows in list order.
    EXPECT_EQ(player.icons[12 - 1], (std::vector<std::uint8_t>{96, 6}));
    EXPECT_EQ(computer.icons[9 - 1], (std::vector<std::uint8_t>{10, 13}));
    EXPECT_EQ(computer.icons[3 - 1], (std::vector<std::uint8_t>{66}));
    EXPECT_EQ(computer.icons[10 - 1], (std::vector<std::uint8_t>{87, 87}));
}

TEST_F(LossTallyTest, RowsWithoutCodesAndTypesWithoutCountersStayEmpty) {
    for (int c = 0; c < TallyColumns; ++c) EXPECT_TRUE(TallyCode(4, c).empty());
    EXPECT_TRUE(TallyCode(2, 3).empty());
    EXPECT_TRUE(TallyCode(13, 0).empty());
    EXPECT_EQ(TallyCellOf(100).row, 0);  // port artillery
    EXPECT_EQ(TallyIconRow(106), 0);
    EXPECT_EQ(TallyIconRow(78), 1);
    EXPECT_EQ(TallyIconRow(30), 8);
}

}  // namespace
