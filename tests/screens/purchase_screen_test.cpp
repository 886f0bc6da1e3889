// The purchase screen: its grid, its panel, and the ways out through FINISH.
#include "screens/purchase_screen.h"

#include "screens/headquarters.h"
#include "screens/purchase_rules.h"
#include "state/placement.h"
#include "state/range_masks.h"
#include "view/play_window.h"
#include "tests/support/screen_fixture.h"

namespace {

using namespace platform;
using namespace platform::colors;

class PurchaseScreenTest : public ScreenTest {
protected:
    TF6_KUPI& screen = F6_KUPI();

    // A cell of the grid in the window's pixels.
    Rect Cell(int col, int row) {
        return screen.DG1.CellRect(col, row).Offset(screen.DG1.Left(), screen.DG1.Top());
    }
    // A pixel of the information panel.
    Color Panel(const Bitmap& shot, int x, int y) {
        return shot.Pixel(screen.pbISPIS.Left() + x, screen.pbISPIS.Top() + y);
    }
    // The boxes of an information row (fire 1, armour 2, speed 3) drawn in a colour.
    int ValueBoxes(const Bitmap& shot, int kind, Color c) {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += Panel(shot, 68 + 7 * k + 2, 75 + 15 * (kind - 1) + 3) == c;
        return n;
    }
    // The footprint cells drawn in the brush picture's colour or in aqua, and the mask cells.
    struct Footprint {
        int brush = 0, aqua = 0, mask = 0;
    };
    Footprint FootprintOf(const Bitmap& shot, int rangeClass) {
        Footprint f;
        const Color brush = BrushBitmap.Pixel(0, 0);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) {
                if (dx == 0 && dy == 0) continue;
                const Color p = Panel(shot, 170 + 8 * dx, 96 + 8 * dy);
                f.brush += p == brush;
                f.aqua += p == kAqua;
                f.mask += RangeMasks[rangeClass][dx][dy];
            }
        return f;
    }
};

TEST_F(PurchaseScreenTest, OpeningEmptiesTheListAndShowsThePoints) {
    PlayerMoney = 300;
    BuyOrRemoveUnit(23, true);
    PlayerMoney = 250;
    ShowPurchaseScreen();
    const Bitmap shot = Shot(screen);
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(PurchaseCounts[1], 0);
    EXPECT_EQ(screen.LbLOVA.Caption(), "250");
    EXPECT_EQ(screen.lbREST1.Caption(), "None");
    EXPECT_EQ(screen.lbREST2.Caption(), "");
    EXPECT_EQ(screen.DG1.RowCount(), 42);
    EXPECT_EQ(screen.DG1.ColCount(), 28);
    EXPECT_EQ(screen.DG1.Row(), 1);
    // The panel stays blank until a row is chosen; no pending icon shows.
    EXPECT_EQ(CountColour(shot, screen.pbISPIS.Left(), screen.pbISPIS.Top(), 205, 132, kBlue), 0);
    const Rect first = Cell(8, 1);
    EXPECT_EQ(CountColour(shot, first.left, first.top, 42, 42, IconColour(UnitType(23).iconRow * 8)), 0);
    // The picture band under the points; the restriction's labels stand on the window's silver.
    EXPECT_EQ(shot.Pixel(300, 500), kPictureColour);
    for (Label* l : {&screen.lbTXrest, &screen.lbREST1})
        EXPECT_GT(CountColour(shot, l->Left(), l->Top(), l->Width(), l->Height(), kSilver), 0) << l->Name();
    screen.Close();
}

TEST_F(PurchaseScreenTest, AMessageClosedOverTheScreenKeepsThePendingUnitsAndTheirPoints) {
    const int price = UnitType(23).price;  // row 1, selected on opening
    PlayerMoney = 3 * price + 5;
    // The message window as the game shows it: a modal window over the screen.
    Hooks().showMessageWindow = [this] {
        kinds.push_back(MessageCode);
        Form message;
        message.SetCentred(346, 240);
        backend.Then([&] { message.Close(); });
        message.ShowModal();
    };
    ShowPurchaseScreen();
    for (int i = 0; i < 4; ++i) backend.Click(screen.btKUPI);
    App().ProcessMessages();
    EXPECT_EQ(kinds, std::vector<int>{57});
    EXPECT_TRUE(screen.Active());
    EXPECT_EQ(PurchaseCounts[1], 3);
    EXPECT_EQ(PlayerMoney, 5);
    EXPECT_EQ(screen.LbLOVA.Caption(), "5");
    EXPECT_EQ(effects, (std::vector<int>{254, 254, 254, 254}));
    const Bitmap shot = Shot(screen);
    const Color icon = IconColour(UnitType(23).iconRow * 8);
    for (int col = 8; col <= 11; ++col) {
        const Rect r = Cell(col, 1);
        EXPECT_EQ(CountColour(shot, r.left, r.top, 42, 42, icon) > 0, col <= 10) << col;
    }
    // REMOVE hands the last one back; on an empty row it only clicks.
    backend.Click(screen.btVRATI);
    App().ProcessMessages();
    EXPECT_EQ(PurchaseCounts[1], 2);
    EXPECT_EQ(screen.LbLOVA.Caption(), std::to_string(5 + price));
    screen.Close();
}

TEST_F(PurchaseScreenTest, GridRowsShowTheValuesTheSonarAndAtMostTwentyIconEntries) {
    PlayerMoney = 5000;
    ShowPurchaseScreen();
    const Bitmap shot = Shot(screen);
    // Row 2, type 26: its pips in the value columns' colours.
    const UnitTypeRecord& t = UnitType(26);
    struct Case {
        int col, value;
        Color colour;
    } cases[] = {{2, t.shots, kBlack}, {3, t.armour, kRed}, {4, t.speed, kBlue}};
    for (const Case& c : cases) {
        const Rect r = Cell(c.col, 2);
        int pips = 0;
        for (int b = 0; b < 10; ++b) pips += shot.Pixel(r.left + 3 + 4 * b, r.top + 24) == c.colour;
        EXPECT_EQ(pips, c.value) << "column " << c.col;
    }
    // "YES" under Sonar only for a sonar type (row 4, type 30; row 2, type 26 has none).
    const Rect sonar = Cell(6, 4), none = Cell(6, 2);
    EXPECT_GT(CountColour(shot, sonar.left, sonar.top, 40, 20, kYellow), 0);
    EXPECT_EQ(CountColour(shot, none.left, none.top, 40, 20, kYellow), 0);

    // Twelve cruisers of type 51: ten show as stern and bow, the last two are paid for only.
    const int row = TypeToRow(51);
    for (int i = 0; i < 12; ++i) BuyOrRemoveUnit(51, true);
    EXPECT_EQ(PurchaseCounts[row], 12);
    screen.DG1.SetTopRow(row);
    screen.DG1.SetLeftCol(13);
    const Bitmap scrolled = Shot(screen);
    const int iconRow = UnitType(51).iconRow;
    for (int col = 13; col <= 27; ++col) {
        const Rect r = Cell(col, row);
        const int entry = col - 7;
        const Color expect = IconColour((entry % 2 ? iconRow + 1 : iconRow) * 8);
        EXPECT_GT(CountColour(scrolled, r.left, r.top, 42, 42, expect), 0) << "column " << col;
    }
    EXPECT_EQ(PurchaseSlots[row][21], (iconRow + 1) * 8);  // the eleventh, not drawn
    screen.Close();
}

TEST_F(PurchaseScreenTest, SelectingARowDrawsTheTypeInThePanel) {
    ShowPurchaseScreen();
    // Row 4 by a click: a sonar type, its plus of range class 0 filled aqua.
    backend.Click(Cell(1, 4).left + 10 + screen.Left(), Cell(1, 4).top + 10);
    Bitmap shot = Shot(screen);
    Footprint f = FootprintOf(shot, UnitType(30).rangeClass);
    EXPECT_EQ(f.aqua, f.mask);
    EXPECT_GT(f.mask, 0);
    EXPECT_EQ(f.brush, 0);
    EXPECT_EQ(Panel(shot, 172, 98), kNavy);

    // Row 14, type 50: 2 shots, 6 armour, 4 speed, and its diamond in the brush picture.
    screen.DG1SelectCell(0, 14);
    shot = Shot(screen);
    EXPECT_EQ(ValueBoxes(shot, 1, kRed), 2);
    EXPECT_EQ(ValueBoxes(shot, 2, kBlack), 6);
    EXPECT_EQ(ValueBoxes(shot, 3, kBlue), 4);
    EXPECT_EQ(ValueBoxes(shot, 1, kSilver), 8);
    f = FootprintOf(shot, 2);
    EXPECT_EQ(f.brush, f.mask);
    EXPECT_EQ(f.aqua, 0);
    // The flag of the player's nation.
    EXPECT_EQ(Panel(shot, 149, 35), FlagList.Image(PlayerNation - 1)->Pixel(1, 1));

    // Row 20, an auxiliary: the pattern stays blue around the navy centre.
    screen.DG1SelectCell(0, 20);
    shot = Shot(screen);
    f = FootprintOf(shot, UnitType(90).rangeClass);
    EXPECT_EQ(f.brush + f.aqua, 0);
    EXPECT_EQ(Panel(shot, 170 - 24, 96 - 24), kBlue);
    screen.Close();
}

TEST_F(PurchaseScreenTest, FinishWithoutAUnitInTheFirstFiftySlotsStaysOnTheScreen) {
    ShowPurchaseScreen();
    backend.Click(screen.BTfinish);
    App().ProcessMessages();
    EXPECT_EQ(boxes, std::vector<std::string>{NothingBoughtText});
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.BTfinish.Caption(), "FINISH");

    Unit(51, 43);
    backend.Click(screen.BTfinish);
    App().ProcessMessages();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(effects, (std::vector<int>{253, 253}));
    screen.Close();
}

TEST_F(PurchaseScreenTest, FinishDuringPlayCreatesTheUnitsArmsTheAirDeploymentAndUncoversTheHeadquarters) {
    MapWidth = MapHeight = 40;
    ClearMapLayers();
    // A port of the player's with land beside it, where bought aircraft may go.
    PortList[0].x = 1;
    PortList[1] = {30, 30, 1, 1, 0, 1, 0};
    MapObjectLayer[31][30] = 37000;
    Form1().TMavion.SetEnabled(false);
    ZoneTable[1].size = 0;  // the player's edge in the west
    ZoneTable[1].x0 = 1;
    ZoneTable[1].y0 = 2;
    ZoneTable[1].nation = 1;
    GameTime = 4;
    PlayerMoney = 200;
    F95_HQ().Show();
    ShowPurchaseScreen();
    PlayerMoney = 200;
    for (int type : {80, 43}) {
        screen.DG1.SetRow(TypeToRow(type));
        backend.Click(screen.btKUPI);
        App().ProcessMessages();
    }
    backend.Click(screen.BTfinish);
    App().ProcessMessages();
    EXPECT_FALSE(screen.Visible());
    EXPECT_TRUE(F95_HQ().Active());
    // The destroyer's row comes first: it takes the lower slot, at the edge.
    const ObjectRecord& bought = ObjectTable[60001];
    EXPECT_EQ(bought.alive, 1);
    EXPECT_EQ(bought.type, 43);
    EXPECT_NE(bought.X, 0);
    EXPECT_EQ(MapObjectLayer[bought.X][bought.Y], 60001);
    EXPECT_EQ(ObjectTable[60002].type, 80);
    EXPECT_EQ(ObjectTable[60002].X, 0);
    EXPECT_EQ(PlayerPlaneCount, 1);
    EXPECT_EQ(AirDeployPending, 1);
    EXPECT_TRUE(Form1().TMavion.Enabled());
    EXPECT_EQ(PlayerMoney, 200 - UnitType(43).price - UnitType(80).price);
    EXPECT_EQ(screen.PanelBitmap(), nullptr);
    F95_HQ().Close();
}

}  // namespace
