// The unit card, the group list, the unit strip, the stat rows of combat and the range circle.
#include "view/unit_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/image_files.h"

#include "state/range_masks.h"
#include "tests/view/play_window_fixture.h"

namespace {

using namespace platform::colors;

class UnitCardTest : public PlayWindowTest {
protected:
    UnitCardTest() { ShowInPlay(); }
    // Pixel (x, y) of the card box.
    static platform::Color Card(int x, int y) { return WindowPixel(590 + x, 200 + y); }
};

TEST_F(UnitCardTest, AnOwnCardShowsItsMarksRowsAndPattern) {
    ASSERT_FALSE(SonarTypes.Contains(60));
    const std::uint16_t d = Unit(1, 60, 5, 5);  // a battleship: no sonar
    ObjectRecord& o = ObjectTable[d];
    o.shots = 0;
    o.armour = 3;
    o.attackKinds = 123;  // air, gunfire and torpedo
    o.artilleryHit = 1;
    DrawUnitCard(d, true);

    // Air, gunfire, torpedo from the left; the port-artillery mark never goes right of the third.
    EXPECT_EQ(Card(145, 2), ImagePixel(DamageList, 0, 0, 0));
    EXPECT_EQ(Card(165, 2), ImagePixel(DamageList, 1, 0, 0));
    EXPECT_EQ(Card(185, 2), ImagePixel(DamageList, 3, 0, 0));
    // No shots: the FIRE row has its scale but no value box; the armour row has both.
    const int fireY = 75, armourY = 90;
    EXPECT_EQ(Card(60, fireY), kOwnBack);
    EXPECT_EQ(Card(60, armourY), kSilver);
    EXPECT_EQ(Card(68 + 7, fireY), kSilver);             // scale frame
    EXPECT_EQ(Card(67 + 7, armourY - 1), kYellow);       // first point
    EXPECT_EQ(Card(68 + 7, armourY), kBlack);
    EXPECT_EQ(Card(68 + 7 * 3, armourY), kBlack);        // third point
    EXPECT_EQ(Card(68 + 7 * 4, armourY), kSilver);       // no fourth
    // The frame of the picture in the player's colour, the flag of the player's nation.
    EXPECT_EQ(Card(3, 50), kNavy);
    EXPECT_EQ(Card(148, 34), ImagePixel(FlagList, PlayerNation - 1, 0, 0));
    // Range pattern: the centre navy, cells in range with the brush, the corner blue.
    EXPECT_EQ(Card(170, 96), kNavy);
    EXPECT_EQ(Card(170 - 24, 96 - 24), kBlue);
    const RangeMask& mask = RangeMasks[o.rangeClass];
    ASSERT_TRUE(mask[1][0]);
    EXPECT_EQ(Card(178, 96), BrushBitmap.Pixel(0, 0));
}

TEST_F(UnitCardTest, PatternsOfSonarShipsAndOfTransporters) {
    const std::uint16_t sub = Unit(1, 20, 5, 5);  // a corvette hunts submarines
    ASSERT_TRUE(SonarTypes.Contains(20));
    ASSERT_TRUE(RangeMasks[ObjectTable[sub].rangeClass][1][0]);
    DrawUnitCard(sub, true);
    EXPECT_EQ(Card(178, 96), kAqua);
    EXPECT_EQ(Card(178 + 6, 96 + 6), kBlue);  // an aqua square has no outline
    const std::uint16_t transporter = Unit(2, 2, 7, 5);
    DrawUnitCard(transporter, true);
    EXPECT_EQ(Card(178, 96), kBlue);
    EXPECT_EQ(Card(170, 96), kNavy);
}

TEST_F(UnitCardTest, AnEnemyCardStandsLowerAndHidingItBringsBackItsBackground) {
    const std::uint16_t own = Unit(1, 40, 5, 5);
    const std::uint16_t enemy = Unit(201, 63, 9, 9);
    DrawUnitCard(own, true);
    DrawUnitCard(enemy, true);
    EXPECT_EQ(Card(3, 50), kNavy);             // the own card stays above
    EXPECT_EQ(Card(3, 130 + 50), kRed);        // the enemy's frame in red
    EXPECT_EQ(Card(148, 130 + 34), ImagePixel(FlagList, ComputerNation - 1, 0, 0));
    DrawUnitCard(enemy, false);
    EXPECT_EQ(Card(3, 130 + 50), kEnemyBack);
    EXPECT_EQ(Card(3, 50), kNavy);
    // Nothing of the card lands on the side panel below the box.
    EXPECT_NE(WindowPixel(590 + 3, 466 + 5), kEnemyBack);
    // No unit: the blank own card.
    DrawUnitCard(0, true);
    EXPECT_EQ(Card(3, 50), kOwnBack);
}

TEST_F(UnitCardTest, CombatRowsRedrawOnlyTheirRowInTheCardBox) {
    const std::uint16_t own = Unit(1, 40, 5, 5);
    ObjectTable[own].shots = 3;
    DrawUnitCard(own, true);
    ObjectTable[own].shots = 1;
    DrawReportStatRow(own, 1);
    const int y = 75;
    EXPECT_EQ(Card(68 + 7, y), kRed);
    EXPECT_EQ(Card(68 + 7 * 2, y), kSilver);  // the lost shots show the scale again
    const std::uint16_t enemy = Unit(201, 63, 9, 9);
    ObjectTable[enemy].armour = 2;
    DrawReportStatRow(enemy, 2);
    EXPECT_EQ(Card(68 + 7 * 2, 130 + 90), kBlack);
    EXPECT_EQ(Card(60, 130 + 90), kSilver);
}

TEST_F(UnitCardTest, AGroupListShowsAtMostTenMembers) {
    for (int i = 1; i <= 12; ++i) GroupList[i] = Unit(i, 40, i, 3);
    GroupList[0] = 12;
    DrawGroupList();
    // Row i has its icon at y 6 + 25 (i - 1) - 15; the tenth has one, an eleventh not.
    const platform::Color icon = ImagePixel(UnitIconList, ObjectTable[60001].iconRow * 8 + 4, 20, 20);
    EXPECT_EQ(Card(140, 6 + 25 * 9 - 15 + 20), icon);
    EXPECT_EQ(Card(140, 6 + 25 * 10 - 15 + 20), kOwnBack);
    EXPECT_EQ(Card(2, 6 + 25 * 9 + 16), kRed);
}

TEST_F(UnitCardTest, AGroupListStandsOnThePlainPictureOfTheCardBox) {
    // The game folder's picture: a group list draws it whole before its rows.
    Form1().OwnCardBack = platform::LoadPicture(std::string(BROADSIDE_GAME_DIR) + "/BMP/MENI/maska.BMP");
    const platform::Bitmap& back = Form1().OwnCardBack;
    GroupList[1] = Unit(1, 40, 3, 3);
    GroupList[0] = 1;
    DrawGroupList();
    const platform::Bitmap shot = Window();
    auto at = [&](int x, int y) { return shot.Pixel(590 + x, 200 + y); };
    // Below the one row (y 36 on) and above the side panel the box is the picture as it is...
    const int kTop = 36, kBottom = Form1().Panel1.Top() - 200;
    for (int y = kTop; y < kBottom; y += 7)
        for (int x = 2; x < 203; x += 5) ASSERT_EQ(at(x, y), back.Pixel(x, y)) << x << ", " << y;
    // ... and no rule or frame of a unit card crosses it: every line and column of it is as light
    // as the ones beside it.
    auto light = [&](int x0, int y0, int dx, int dy, int n) {
        int sum = 0;
        for (int i = 0; i < n; ++i) {
            const platform::Color c = at(x0 + dx * i, y0 + dy * i);
            sum += static_cast<int>((c >> 16 & 0xFF) + (c >> 8 & 0xFF) + (c & 0xFF));
        }
        return sum / n;
    };
    for (int y = kTop + 2; y < kBottom - 2; ++y)
        EXPECT_LT(std::abs(light(3, y, 1, 0, 199) - (light(3, y - 2, 1, 0, 199) + light(3, y + 2, 1, 0, 199)) / 2), 12)
            << "a line across the list at y " << y;
    for (int x = 5; x < 200; ++x)
        EXPECT_LT(std::abs(light(x, kTop, 0, 1, kBottom - kTop) -
                           (light(x - 2, kTop, 0, 1, kBottom - kTop) + light(x + 2, kTop, 0, 1, kBottom - kTop)) / 2),
                  12)
            << "a line down the list at x " << x;
}

TEST_F(UnitCardTest, TheStripCountsLivingUnitsAndThoseThatActed) {
    Unit(1, 40, 5, 5);
    Unit(2, 40, 6, 5);
    Unit(3, 40, 7, 5);
    Unit(4, 40, 8, 5);
    ObjectTable[60002].alive = 0;
    ObjectTable[60003].acted = 1;
    DrawUnitStrip();
    // Three living units: the first box silver for the one that acted, two navy.
    EXPECT_EQ(WindowPixel(9 + 4, 595), kSilver);
    EXPECT_EQ(WindowPixel(9, 592), kNavy);   // outline of an acted unit's box
    EXPECT_EQ(WindowPixel(21 + 4, 595), kNavy);
    EXPECT_EQ(WindowPixel(21, 592), kYellow);
    EXPECT_EQ(WindowPixel(33 + 4, 595), kNavy);
    EXPECT_EQ(WindowPixel(45 + 4, 595), kGray);
}

TEST_F(UnitCardTest, TheStripsLaterBoxesLieBehindTheSidePanel) {
    for (int i = 1; i <= 52; ++i) Unit(i, 40, 1 + (i - 1) % 28, 1 + (i - 1) / 28);
    const platform::Color panel = WindowPixel(600, 594);
    DrawUnitStrip();
    EXPECT_EQ(WindowPixel(600, 594), panel);
    EXPECT_EQ(WindowPixel(9 + 12 * 47 + 4, 595), kNavy);  // box 48
}

TEST_F(UnitCardTest, ARangeCircleDrawnTwiceLeavesNoTrace) {
    const std::uint16_t carrier = Unit(1, 70, 8, 8);
    ASSERT_GT(UnitType(70).circleRadius, 0);
    const platform::Bitmap before = Window();
    DrawRangeCircle(carrier);
    EXPECT_FALSE(Window() == before);
    DrawRangeCircle(carrier);
    EXPECT_TRUE(Window() == before);
    // A computer unit has none.
    DrawRangeCircle(Unit(201, 70, 12, 12));
    EXPECT_TRUE(Window() == before);
}

}  // namespace
