// The forces and losses overview: the class boxes of the order of battle and the losses view.
#include "screens/forces_overview.h"

#include "tests/support/screen_fixture.h"

namespace {

using namespace platform;
using namespace platform::colors;

class ForcesOverviewTest : public ScreenTest {
protected:
    TF90_FLOTA& overview = F90_FLOTA();

    Bitmap ShowMode(int mode) {
        ForceViewMode = static_cast<std::uint8_t>(mode);
        overview.Show();
        overview.Invalidate();
        return Shot(overview);
    }
    // Whether slot k of box b shows a unit facing north (and its stern below in boxes 1 to 3).
    static bool SlotHolds(const Bitmap& shot, int b, int k, int type) {
        const Point p = ClassBoxSlot(b, k);
        const int row = UnitType(type).iconRow;
        const bool bow = shot.Pixel(p.x + 20, p.y + 20) == IconColour(row * 8 + 6);
        const bool badge = shot.Pixel(p.x + 28, p.y + 4) == UnitBadgeList2.Image(UnitType(type).badge)->Pixel(1, 1);
        if (b > 3) return bow && badge;
        return bow && badge && shot.Pixel(p.x + 20, p.y + 62) == IconColour((row + 1) * 8 + 6);
    }
    static bool SlotEmpty(const Bitmap& shot, int b, int k) {
        const Point p = ClassBoxSlot(b, k);
        return shot.Pixel(p.x + 20, p.y + 20) == kBlue;
    }
};

TEST_F(ForcesOverviewTest, UnitsFillTheirClassBoxesUpToTheSlotsEachHas) {
    int slot = 0;
    auto add = [&](int type, int n) {
        for (int i = 0; i < n; ++i) Unit(++slot, type);
    };
    add(73, 3);
    add(43, 16);
    add(80, 9);
    add(96, 5);
    add(6, 4);
    add(40, 1);
    ObjectTable[PlayerObjectBase + slot].alive = 0;  // a destroyed light destroyer
    const Bitmap shot = ShowMode(1);
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(SlotHolds(shot, 1, k, 73)) << k;
    EXPECT_TRUE(SlotEmpty(shot, 1, 3));
    for (int k = 0; k < 15; ++k) EXPECT_TRUE(SlotHolds(shot, 4, k, 43)) << k;  // three rows of five
    EXPECT_EQ(ClassBoxSlot(4, 14).y, 376 + 2 * CellSize);
    for (int k = 0; k < 8; ++k) EXPECT_TRUE(SlotHolds(shot, 7, k, 80)) << k;
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(SlotHolds(shot, 8, k, 96)) << k;
    for (int k = 5; k < 8; ++k) EXPECT_TRUE(SlotHolds(shot, 8, k, 6)) << k;  // the 4th transporter is not drawn
    for (int b : {2, 3, 5, 6}) EXPECT_TRUE(SlotEmpty(shot, b, 0)) << b;
    EXPECT_EQ(shot.Pixel(373, 6), FlagList.Image(0)->Pixel(1, 1));
    EXPECT_EQ(shot.Pixel(399, 335), kBlack);  // the rule between the boxes
    EXPECT_NE(shot.Pixel(780, 300), kBlue);    // the picture beside the boxes
    overview.Close();
}

TEST_F(ForcesOverviewTest, TheLossesViewPutsEachSidesIconsInTheRowsOfTheirClasses) {
    for (auto [type, side] : {std::pair{10, 2}, {13, 2}, {96, 1}, {53, 1}, {103, 2}}) AddLoss(type, side);
    const Bitmap shot = ShowMode(2);
    // Thumbnails of 21 pixels at (b + 100 + 21 (n - 1), 288 + 22 q) of the picture drawn at (2, 4).
    auto icon = [&](int b, int n, int q, int image) {
        return shot.Pixel(2 + b + 100 + 21 * (n - 1) + 10, 4 + 288 + 22 * q + 10) == IconColour(image);
    };
    EXPECT_TRUE(icon(400, 1, 9, UnitType(10).iconRow * 8 + 6));
    EXPECT_TRUE(icon(400, 2, 9, UnitType(13).iconRow * 8 + 6));
    EXPECT_TRUE(icon(2, 1, 12, UnitType(96).iconRow * 8 + 6));
    EXPECT_TRUE(icon(2, 1, 5, UnitType(53).iconRow * 8 + 6));
    EXPECT_EQ(shot.Pixel(2 + 112, 4 + 288 + 22 * 5 + 21 + 10), IconColour((UnitType(53).iconRow + 1) * 8 + 6));
    EXPECT_FALSE(icon(400, 3, 9, UnitType(13).iconRow * 8 + 6));
    // The code panels: the player's codes in aqua, the enemy's in red, on black.
    EXPECT_GT(CountColour(shot, 4, 315, 100, 10, kAqua), 0);
    EXPECT_EQ(CountColour(shot, 4, 315, 100, 10, kRed), 0);
    EXPECT_GT(CountColour(shot, 402, 315, 100, 10, kRed), 0);
    EXPECT_EQ(shot.Pixel(2 + 2, 4 + 312), kBlack);
    // Red rules between the rows, none under a two-cell row's first half.
    EXPECT_EQ(shot.Pixel(2 + 300, 4 + 287 + 22 * 1), kRed);
    EXPECT_EQ(shot.Pixel(2 + 300, 4 + 287 + 22 * 2), kPictureColour);
    EXPECT_EQ(shot.Pixel(2 + 300, 4 + 287 + 22 * 11), kPictureColour) << "the aircraft rows stay together";
    EXPECT_EQ(shot.Pixel(80, 90), kRed);  // the emblem
    EXPECT_EQ(shot.Pixel(2 + 103, 4 + 261), FlagList.Image(0)->Pixel(1, 1));
    EXPECT_EQ(shot.Pixel(2 + 501, 4 + 261), FlagList.Image(1)->Pixel(1, 1));

    backend.Click(overview.btOK);
    App().ProcessMessages();
    EXPECT_FALSE(overview.Visible());
    EXPECT_EQ(effects, std::vector<int>{253});
}

}  // namespace
