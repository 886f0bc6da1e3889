// Window layouts built from their tables.
#include "forms/layout.h"

#include "platform/draw_grid.h"
#include "tests/platform/ui_fixture.h"

namespace {

using namespace platform;
using forms::Kind;
using forms::kParentColor;

struct LayoutTest : UiTest {};

// One table covers most row options. A row's last field names its parent, which stands earlier in
// the table, and an empty {} font leaves the control with its parent's font.
TEST_F(LayoutTest, RowsBecomeNamedControlsWithTheirPlaceLookAndHint) {
    const forms::Component table[] = {
        {Kind::Panel, "Panel1", 590, 466, 207, 131, "", forms::Arial(12), colors::kSilver},
        {Kind::SpeedButton, "btHQ", 158, 4, 44, 17, "HQ", {}, kParentColor, "HQ Window", forms::kFlat, "Panel1"},
        {Kind::Label, "Label1", 80, 15, 300, 300, "Tavrosk Purchase", forms::Courier(19), kParentColor, "",
         forms::kTransparent},
        {Kind::Label, "lbTXrest", 518, 388, 120, 17, "RESTRICTION:", forms::Courier(13), kParentColor, "",
         forms::kCentred | forms::kFixedSize},
        {Kind::CheckBox, "CB1", 8, 144, 225, 33, "MISSION SCORE TABLE", {}, colors::kSilver, "", forms::kChecked},
        {Kind::Button, "BTinfo", 32, 4, 33, 17, "INFO", {}, kParentColor, "", forms::kHidden, "Panel1"},
    };
    Form form;
    forms::Layout layout;
    layout.Build(form, table);

    auto& hq = layout.Get<SpeedButton>("btHQ");
    EXPECT_EQ(hq.Parent(), &layout.Get<Panel>("Panel1"));
    // A row's position is relative to its parent: the panel at 590 plus the button's 158 gives 748
    // on screen.
    EXPECT_EQ(hq.ScreenX(), 590 + 158);
    EXPECT_EQ(hq.Width(), 44);
    EXPECT_TRUE(hq.Flat());
    EXPECT_EQ(hq.Hint(), "HQ Window");
    EXPECT_TRUE(hq.ShowHint());
    EXPECT_EQ(hq.Font().name, "Arial");  // the panel's

    // A label fits its caption unless it keeps the row's size.
    auto& title = layout.Get<Label>("Label1");
    EXPECT_TRUE(title.Transparent());
    EXPECT_EQ(title.Font(), (Font{"Courier New", 19, true, false, false, colors::kBlack}));
    // The row asks for 300 by 300, but without kFixedSize the label shrinks to its caption and
    // only its position is kept.
    EXPECT_LT(title.Height(), 300);
    EXPECT_EQ(title.Left(), 80);
    auto& rest = layout.Get<Label>("lbTXrest");
    EXPECT_EQ(rest.Width(), 120);
    EXPECT_EQ(rest.TextAlignment(), Alignment::Center);

    EXPECT_TRUE(layout.Get<CheckBox>("CB1").Checked());
    EXPECT_FALSE(layout.Get<Button>("BTinfo").Visible());
    // Get checks the type as well as the name: btHQ exists but is a SpeedButton. An unknown name
    // gives the same exception.
    EXPECT_THROW(layout.Get<Button>("btHQ"), std::logic_error);
    EXPECT_THROW(layout.Get<Button>("none"), std::logic_error);
}

// Fields left out of a row take their defaults, so the short rows are valid apart from the point
// being tested. Each table gets its own Layout, which keeps names from a refused build out of the
// next one.
TEST_F(LayoutTest, ATableNamingAMissingParentOrARowTwiceIsRefused) {
    const forms::Component orphan[] = {{Kind::Label, "a", 0, 0, 0, 0, "x", {}, kParentColor, "", 0, "nobody"}};
    const forms::Component twice[] = {{Kind::Label, "a"}, {Kind::Edit, "a"}};
    Form form;
    forms::Layout one, two;
    EXPECT_THROW(one.Build(form, orphan), std::logic_error);
    EXPECT_THROW(two.Build(form, twice), std::logic_error);
    // The parent p exists here, so the refusal is about its kind: a TabSheet can't sit on a Panel.
    const forms::Component loosePage[] = {{Kind::Panel, "p"}, {Kind::TabSheet, "page", 0, 0, 0, 0, "", {}, kParentColor, "", 0, "p"}};
    forms::Layout three;
    EXPECT_THROW(three.Build(form, loosePage), std::logic_error) << "a page belongs to a page control";
}

// The pages' rows give only zeros for place and size; the page control works them out from its own
// row, so the width is 761 - 4 = 757. Pages are numbered from 0 in table order.
TEST_F(LayoutTest, PagesStandWhereTheirPageControlPutsThem) {
    const forms::Component table[] = {
        {Kind::PageControl, "PC", 1, 41, 761, 443},
        {Kind::TabSheet, "main", 0, 0, 0, 0, "main", {}, kParentColor, "", 0, "PC"},
        {Kind::TabSheet, "map", 0, 0, 0, 0, "map", {}, kParentColor, "", 0, "PC"},
    };
    Form form;
    forms::Layout layout;
    layout.Build(form, table);
    auto& pc = layout.Get<PageControl>("PC");
    EXPECT_EQ(pc.PageCount(), 2);
    EXPECT_EQ(pc.Page(1)->Caption(), "map");
    EXPECT_EQ(pc.Page(0)->Top(), PageControl::kTabHeight + 2);
    EXPECT_EQ(pc.Page(0)->Width(), 761 - 4);
}

}  // namespace
