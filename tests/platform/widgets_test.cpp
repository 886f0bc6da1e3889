// The components: scripted input reaching handlers, and the state each one keeps.
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include <unistd.h>

#include "platform/draw_grid.h"
#include "platform/file_error.h"
#include "tests/platform/ui_fixture.h"

namespace platform {
namespace {

using WidgetTest = UiTest;

TEST_F(WidgetTest, AScriptedClickReachesTheButtonsHandlerOnlyWhenItCanTakeIt) {
    Form f;
    Panel panel(&f);
    panel.SetBounds(100, 100, 200, 100);
    Button ok(&panel);
    ok.SetBounds(10, 10, 80, 25);
    ok.SetCaption("OK");
    int clicks = 0;
    ok.OnClick = [&](Control& sender) {
        EXPECT_EQ(&sender, &ok);
        ++clicks;
    };
    f.Show();
    backend.Click(ok);
    App().ProcessMessages();
    EXPECT_EQ(clicks, 1);
    // Two ways to block a click: first the button itself is disabled, then it is enabled inside a
    // disabled panel. Neither click may raise the count above 1.
    ok.SetEnabled(false);
    backend.Click(ok);
    App().ProcessMessages();
    ok.SetEnabled(true);
    panel.SetEnabled(false);
    backend.Click(ok);
    App().ProcessMessages();
    EXPECT_EQ(clicks, 1);
    panel.SetEnabled(true);
    // Space on the focused button clicks it too.
    ok.SetFocus();
    backend.Press(KeySpace);
    App().ProcessMessages();
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ASpeedButtonsCaptionCarriesItsState) {
    Form f;
    SpeedButton view(&f);
    view.SetFlat(true);
    view.SetBounds(116, 4, 39, 17);
    view.SetCaption("STR");
    // The caption is the only record of the state: the handler reads it and writes the other
    // value, so two clicks lead back to the start.
    view.OnClick = [&](Control& b) { b.SetCaption(b.Caption() == "STR" ? "TAC" : "STR"); };
    f.Show();
    backend.Click(view);
    App().ProcessMessages();
    EXPECT_EQ(view.Caption(), "TAC");
    backend.Click(view);
    App().ProcessMessages();
    EXPECT_EQ(view.Caption(), "STR");
}

TEST_F(WidgetTest, AnEditTakesTypedTextUpToItsLengthAndItsKeys) {
    Form f;
    Edit name(&f);
    name.SetBounds(10, 10, 169, 26);
    name.SetMaxLength(15);
    name.SetText("Player 1");
    int changes = 0;
    name.OnChange = [&](Control&) { ++changes; };
    f.Show();
    backend.Click(name);
    backend.Press(KeyEnd);
    // Player 1 has eight characters, so eight Backspaces from the end empty the box.
    for (int i = 0; i < 8; ++i) backend.Press(KeyBackspace);
    backend.Type("Ren\xE9 the sailor of the seas");
    App().ProcessMessages();
    // The typed text is cut at the limit of 15: four characters of the name, a space, three for
    // the article, a space and six for the last word.
    EXPECT_EQ(name.Text(), "Ren\xE9 the sailor");
    EXPECT_EQ(name.Text().size(), 15u);
    EXPECT_GT(changes, 0);
    // Delete at the start removes the R and leaves 14 characters, which makes room for just one
    // more below.
    backend.Press(KeyHome);
    backend.Press(KeyDelete);
    App().ProcessMessages();
    EXPECT_EQ(name.Text(), "en\xE9 the sailor");

    // Key presses come before the text; Enter arrives as a carriage return.
    std::string pressed;
    // The handler gets the character by reference. Setting it to zero swallows it, so x is
    // recorded as pressed but does not enter the text.
    name.OnKeyPress = [&](Control&, char& c) {
        pressed += c;
        if (c == 'x') c = 0;
    };
    backend.Press(KeyEnd);
    backend.Type("xy");
    backend.Press(KeyEnter);
    App().ProcessMessages();
    // Enter reaches the handler as a carriage return, but this box holds a single line and its
    // text does not gain one.
    EXPECT_EQ(pressed, "xy\r");
    EXPECT_EQ(name.Text(), "en\xE9 the sailory");

    // Focus that comes by the keyboard or the program selects the text: typing replaces it.
    Edit other(&f);
    other.SetBounds(10, 50, 169, 26);
    // Moves the focus away first, so that giving it back below is a real change of focus and
    // selects the text.
    other.SetFocus();
    name.SetText("Player 1");
    name.SetFocus();
    name.OnKeyPress = nullptr;
    backend.Type("Ann");
    App().ProcessMessages();
    EXPECT_EQ(name.Text(), "Ann");
}

TEST_F(WidgetTest, AListBoxTakesLinesAtTheTopAndSelectsByClickAndKeys) {
    Form f;
    ListBox reports(&f);
    reports.SetBounds(1, 23, 200, 74);
    reports.SetItemHeight(11);
    reports.Add("first");
    // Inserting at 0 pushes the existing lines down, so the line inserted last ends up first.
    reports.Insert(0, "           repaired for 1 armor");
    reports.Insert(0, "DD Fletcher");
    EXPECT_EQ(reports.Items(), (std::vector<std::string>{"DD Fletcher", "           repaired for 1 armor", "first"}));
    f.Show();
    // The height is 2 pixels of frame, 11 for the first line and 3 into the second.
    backend.ClickAt(reports, 20, 2 + 11 + 3);  // the second line
    App().ProcessMessages();
    EXPECT_EQ(reports.ItemIndex(), 1);
    backend.Press(KeyArrowDown);
    backend.Press(KeyArrowDown);
    App().ProcessMessages();
    EXPECT_EQ(reports.ItemIndex(), 2);
    // The wheel scrolls the lines under the mouse.
    for (int i = 0; i < 20; ++i) reports.Add("line");
    backend.Wheel(reports.ScreenX() + 5, reports.ScreenY() + 5, -1);
    App().ProcessMessages();
    // One notch moves three lines. Turning five notches back from there would pass the top, so the
    // position stops at 0.
    EXPECT_EQ(reports.TopIndex(), 3);
    backend.Wheel(reports.ScreenX() + 5, reports.ScreenY() + 5, 5);
    App().ProcessMessages();
    EXPECT_EQ(reports.TopIndex(), 0);
    // Dragging the scroll bar's thumb to the bottom shows the last lines.
    int barX = reports.ScreenX() + reports.Width() - 2 - kScrollBarWidth / 2;
    // Below the frame of 2 pixels comes the arrow button, as tall as the bar is wide. Two pixels
    // further on the thumb begins, as the list is scrolled to the top.
    backend.MouseDown(barX, reports.ScreenY() + 2 + kScrollBarWidth + 2);
    // Far below the list, which is 74 pixels high, so the thumb is pushed against its end instead
    // of landing at an exact spot.
    backend.MouseMove(barX, reports.ScreenY() + 400);
    backend.MouseUp(barX, reports.ScreenY() + 400);
    App().ProcessMessages();
    // The inside is 70 pixels high and holds 6 whole lines of 11. With 23 lines the last full view
    // starts at 17.
    EXPECT_EQ(reports.TopIndex(), reports.Count() - (74 - 4) / 11);
    reports.Clear();
    EXPECT_EQ(reports.Count(), 0);
    // With no lines there is no selection, which is written as -1.
    EXPECT_EQ(reports.ItemIndex(), -1);
}

TEST_F(WidgetTest, AListBoxLineCutByTheBottomOrTooLongLeavesTheFrameWhole) {
    Form f;
    f.SetBounds(0, 0, 300, 200);
    ListBox reports(&f);
    reports.SetBounds(10, 10, 120, 74);  // 6 whole lines of 11 and a part of the seventh
    reports.SetItemHeight(11);
    Font yellow;
    yellow.name = "Arial";
    yellow.pixels = 12;
    yellow.bold = true;
    yellow.color = colors::kYellow;
    reports.SetFont(yellow);
    // Seven lines need 77 pixels where 70 are free, and the text is far wider than the box. Both
    // the bottom and the right edge are therefore put to the test.
    for (int i = 0; i < 7; ++i) reports.Add("WWWWWWWWWWWWWWWWWWWW");
    f.Show();
    App().ProcessMessages();
    Bitmap shot = HeadlessBackend::Snapshot(f);
    // Yellow is used for the text alone, so a yellow pixel in the two bottom rows means that a
    // line was drawn over the frame.
    for (int x = 1; x < reports.Width() - 1; ++x)
        for (int y : {reports.Height() - 2, reports.Height() - 1})
            EXPECT_NE(shot.Pixel(reports.Left() + x, reports.Top() + y), colors::kYellow) << x << ", " << y;
    // Does the same for the outermost column on the right, where the overlong text would come
    // through.
    for (int y = 1; y < reports.Height() - 1; ++y)
        EXPECT_NE(shot.Pixel(reports.Left() + reports.Width() - 1, reports.Top() + y), colors::kYellow) << y;
}

TEST_F(WidgetTest, CheckBoxesToggleAndRadioButtonsExcludeEachOther) {
    Form f;
    CheckBox box(&f);
    box.SetBounds(8, 144, 225, 33);
    box.SetChecked(true);
    GroupBox group(&f);
    group.SetBounds(300, 10, 200, 100);
    // Buttons exclude each other within one parent, so both sit in the same group. Checking b must
    // uncheck a without any click on a.
    RadioButton a(&group), b(&group);
    a.SetBounds(10, 20, 100, 17);
    b.SetBounds(10, 50, 100, 17);
    a.SetChecked(true);
    f.Show();
    backend.Click(box);
    backend.Click(b);
    App().ProcessMessages();
    EXPECT_FALSE(box.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_FALSE(a.Checked());
}

TEST_F(WidgetTest, AProgressBarStepsFromItsMinimumToItsMaximum) {
    ProgressBar bar(nullptr);
    bar.SetMin(1);
    bar.SetMax(18);
    bar.SetStep(1);
    bar.SetPosition(1);
    // Seventeen steps of 1 from position 1 reach exactly 18, the maximum.
    for (int i = 0; i < 17; ++i) bar.StepIt();
    EXPECT_EQ(bar.Position(), 18);
    // A position beyond the range is held at the maximum rather than refused.
    bar.SetPosition(40);
    EXPECT_EQ(bar.Position(), 18);
}

TEST_F(WidgetTest, APageControlShowsTheTabClicked) {
    Form f;
    PageControl pc(&f);
    pc.SetBounds(0, 0, 400, 300);
    // The first sheet made becomes the active page, and those that follow start hidden.
    TabSheet main(&pc, "main"), map(&pc, "map"), move(&pc, "move");
    int changes = 0;
    pc.OnChange = [&](Control&) { ++changes; };
    f.Show();
    EXPECT_EQ(pc.ActivePage(), &main);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(map.Visible());
    App().ProcessMessages();
    // The second tab lies right of the first one's caption.
    int x = TextWidth(pc.Font(), "main") + 16 + 8;
    // A tab is as wide as its caption plus 16, so 8 pixels more land inside the second one.
    backend.ClickAt(pc, x, 10);
    App().ProcessMessages();
    EXPECT_EQ(pc.ActivePageIndex(), 1);
    EXPECT_TRUE(map.Visible());
    EXPECT_FALSE(main.Visible());
    pc.SetActivePageIndex(0);
    // The click and the call from the program each raised one change, so the handler does not tell
    // the two apart.
    EXPECT_EQ(changes, 2);

    // What is drawn on a control of a page not shown stays off the window.
    PaintBox onMap(&map);
    onMap.SetBounds(0, 0, 50, 50);
    App().ProcessMessages();
    // The map page is hidden now, but its paint box still has a canvas to draw on. Nothing drawn
    // there may appear in the window.
    onMap.Canvas().SetBrush({colors::kRed, BrushStyle::kSolid});
    onMap.Canvas().FillRect({0, 0, 50, 50});
    onMap.Invalidate();
    App().ProcessMessages();
    EXPECT_NE(HeadlessBackend::Snapshot(f).Pixel(onMap.FormX() + 5, onMap.FormY() + 5), colors::kRed);
}

TEST_F(WidgetTest, TabsOfOneWidthNarrowEvenlyWhenTheRowIsTooShort) {
    Form f;
    PageControl pc(&f);
    pc.SetBounds(0, 0, 761, 300);
    pc.SetTabWidth(107);
    // Declared after the page control, so the pages are destroyed before the parent they belong
    // to.
    std::vector<std::unique_ptr<TabSheet>> pages;
    for (int i = 0; i < 3; ++i) pages.push_back(std::make_unique<TabSheet>(&pc, "p"));
    f.Show();
    App().ProcessMessages();
    // Three tabs fit at 107 each: the third starts at 2 + 214.
    backend.ClickAt(pc, 2 + 214 + 3, 10);
    App().ProcessMessages();
    EXPECT_EQ(pc.ActivePageIndex(), 2);
    // Eight do not (856 > 757): each becomes 94 wide, so the last one is still in the row.
    for (int i = 3; i < 8; ++i) pages.push_back(std::make_unique<TabSheet>(&pc, "p"));
    // The row is 761 less 4 for the frame, and 757 / 8 rounds down to 94. The eighth tab starts at
    // 2 + 7 * 94 = 660, and the click falls 3 pixels into it.
    backend.ClickAt(pc, 2 + 7 * 94 + 3, 10);
    App().ProcessMessages();
    EXPECT_EQ(pc.ActivePageIndex(), 7);
    // Locked tabs show but take no click.
    pc.SetTabsLocked(true);
    backend.ClickAt(pc, 2 + 3, 10);
    App().ProcessMessages();
    EXPECT_EQ(pc.ActivePageIndex(), 7);
}

TEST_F(WidgetTest, AMemoLoadsAFileAndIgnoresTypingWhenReadOnly) {
    auto dir = std::filesystem::temp_directory_path() / ("broadside_memo_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    {
        std::ofstream out(dir / "USA.TXT", std::ios::binary);
        // Written in binary so that the line ends stay carriage return and line feed. The empty
        // third line and a last line without an end are both there to be checked.
        out << "First line\r\nSecond line\r\n\r\nLast";
    }
    Form f;
    Memo memo(&f);
    memo.SetBounds(10, 10, 300, 200);
    memo.SetReadOnly(true);
    memo.SetAlignment(Alignment::Center);
    // The file on disk is named in capitals, so loading must find it whatever the case of the name
    // asked for.
    memo.LoadFromFile((dir / "usa.txt").string());
    EXPECT_EQ(memo.Lines(), (std::vector<std::string>{"First line", "Second line", "", "Last"}));
    f.Show();
    memo.SetFocus();
    // The memo has the focus, so the keys do reach it; being read-only is what keeps the text as
    // it was.
    backend.Type("xyz");
    App().ProcessMessages();
    EXPECT_EQ(memo.Lines().back(), "Last");
    EXPECT_THROW(memo.LoadFromFile((dir / "missing.txt").string()), FileError);
    // A folder in the file's place opens but cannot be read: an error too, not an empty text.
    std::filesystem::create_directories(dir / "GB.TXT");
    EXPECT_THROW(memo.LoadFromFile((dir / "GB.TXT").string()), FileError);
    std::filesystem::remove_all(dir);
}

TEST_F(WidgetTest, ADrawGridDrawsItsCellsAndSelectsRowsByClickAndKeys) {
    Form f;
    DrawGrid grid(&f);
    grid.SetBounds(4, 42, 794, 335);
    grid.SetColCount(28);
    grid.SetRowCount(42);
    grid.SetFixedCols(0);
    grid.SetFixedRows(1);
    grid.SetRowSelect(true);
    // Without grid lines the cells touch, so positions are plain sums of widths and heights.
    grid.SetGridLineWidth(0);
    grid.SetDefaultRowHeight(42);
    grid.SetRowHeight(0, 20);
    grid.SetColWidth(0, 120);
    grid.SetColWidth(1, 120);
    grid.SetColWidth(2, 35);
    std::vector<std::pair<int, int>> drawn;
    Rect cell12;
    grid.OnDrawCell = [&](Control&, int c, int r, const Rect& rect, GridCellState) {
        drawn.push_back({c, r});
        if (c == 1 && r == 2) cell12 = rect;
    };
    std::vector<int> selected;
    bool allow = true;
    // The last argument is the handler's answer: setting it to false refuses the move. The test
    // flips the outer flag later to try both.
    grid.OnSelectCell = [&](Control&, int, int r, bool& ok) {
        selected.push_back(r);
        ok = allow;
    };
    f.Show();
    App().ProcessMessages();
    // Left is 2 of frame plus 120 for column 0. Top is 2 of frame, 20 for the heading row and 42
    // for row 1.
    EXPECT_EQ(cell12, Rect::FromSize(2 + 120, 2 + 20 + 42, 120, 42));
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), std::make_pair(0, 0)), drawn.end());
    // Row 30 would start at 2 + 20 + 29 * 42 = 1240, far below a grid 335 high, so its cells must
    // not be drawn at all.
    EXPECT_EQ(std::find(drawn.begin(), drawn.end(), std::make_pair(0, 30)), drawn.end());  // out of view

    // Below the frame and the heading, rows 1 to 3 take 126 pixels, so 5 more lie in row 4.
    backend.ClickAt(grid, 200, 2 + 20 + 42 * 3 + 5);  // row 4, any column
    App().ProcessMessages();
    EXPECT_EQ(grid.Row(), 4);
    for (int i = 0; i < 10; ++i) backend.Press(KeyArrowDown);
    App().ProcessMessages();
    EXPECT_EQ(grid.Row(), 14);
    EXPECT_GT(grid.TopRow(), 1);  // scrolled to keep the row in view
    allow = false;
    backend.Press(KeyArrowUp);
    App().ProcessMessages();
    EXPECT_EQ(grid.Row(), 14);
    // The handler was asked about row 13 and refused it, so the request is on record while the
    // current row stays 14.
    EXPECT_EQ(selected.back(), 13);
    grid.SetRow(1);  // the program moving the row asks no handler
    EXPECT_EQ(selected.back(), 13);
    backend.Wheel(grid.ScreenX() + 50, grid.ScreenY() + 50, -2);
    App().ProcessMessages();
    // Two notches of three rows move the view from row 1 to row 7. Scrolling leaves the current
    // row alone, even though it is now out of view.
    EXPECT_EQ(grid.TopRow(), 7);
    EXPECT_EQ(grid.Row(), 1);
}

TEST_F(WidgetTest, AClickPastColumnsOfNoWidthReachesTheColumnAfterThem) {
    Form f;
    DrawGrid grid(&f);
    grid.SetBounds(0, 0, 300, 150);
    grid.SetColCount(5);
    grid.SetRowCount(4);
    grid.SetFixedCols(0);
    grid.SetRowHeight(0, 1);
    // Column 0 ends at 25, columns 1 and 2 take no room, and column 3 runs from there. A click at
    // x = 100 must name column 3, not one of the empty columns before it.
    const int widths[] = {25, 0, 0, 250, 0};
    for (int c = 0; c < 5; ++c) grid.SetColWidth(c, widths[c]);
    std::vector<std::pair<int, int>> selected;
    grid.OnSelectCell = [&](Control&, int c, int r, bool&) { selected.push_back({c, r}); };
    f.Show();
    App().ProcessMessages();
    // The current row takes a click too: the handler hears of it.
    const int rowOne = grid.CellRect(3, 1).top + 3;
    backend.ClickAt(grid, 100, rowOne);
    App().ProcessMessages();
    // Exactly one call: a single click must not ask the handler twice.
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], std::make_pair(3, 1));
}

TEST_F(WidgetTest, ADrawGridsPageHomeAndEndKeysMoveTheRowThroughTheSelectHandler) {
    Form f;
    DrawGrid grid(&f);
    grid.SetBounds(27, 46, 278, 153);
    grid.SetColCount(5);
    grid.SetRowCount(31);
    grid.SetFixedCols(0);
    grid.SetRowSelect(true);
    grid.SetDefaultRowHeight(20);
    std::vector<int> asked;
    grid.OnSelectCell = [&](Control&, int, int r, bool&) { asked.push_back(r); };
    f.Show();
    grid.SetFocus();
    const int page = grid.VisibleRowCount();
    // With a page of one row, Page Down could not be told from an arrow key.
    ASSERT_GT(page, 1);
    // The handler is asked about the row moved to, and not at all when the row stays.
    const struct {
        int key;
        int row;
        bool moves;
    } steps[] = {
        {KeyPageDown, 1 + page, true}, {KeyPageDown, 1 + 2 * page, true}, {KeyEnd, 30, true},
        {KeyPageDown, 30, false},      {KeyPageUp, 30 - page, true},      {KeyHome, 1, true},
        {KeyArrowUp, 1, false},
    };
    for (const auto& step : steps) {
        // Emptied before each key, so the comparison below also catches a second or needless
        // question.
        asked.clear();
        backend.Press(step.key);
        App().ProcessMessages();
        EXPECT_EQ(grid.Row(), step.row) << step.key;
        EXPECT_LE(grid.TopRow(), step.row) << step.key;  // scrolled into view
        // Together with the check before it this places the row inside the view: not above its top
        // row and not past its last whole row.
        EXPECT_LT(step.row, grid.TopRow() + page) << step.key;
        EXPECT_EQ(asked, step.moves ? std::vector<int>{step.row} : std::vector<int>{}) << step.key;
    }
}

TEST_F(WidgetTest, AnImageShowsItsPictureAndTakesDrawing) {
    Form f;
    f.SetColor(colors::kSilver);
    Image flag(&f);
    flag.SetBounds(145, 20, 52, 33);
    f.Show();
    // No picture was set. Asking for the canvas provides a white one to draw on, which is why the
    // part outside the red square is white below.
    flag.PictureCanvas().SetBrush({colors::kRed, BrushStyle::kSolid});
    flag.PictureCanvas().FillRect({0, 0, 10, 10});
    App().ProcessMessages();
    Bitmap shot = HeadlessBackend::Snapshot(f);
    EXPECT_EQ(shot.Pixel(145, 20), colors::kRed);
    EXPECT_EQ(shot.Pixel(160, 40), colors::kWhite);
    // One pixel left of the image still shows the form, so the picture keeps to its bounds.
    EXPECT_EQ(shot.Pixel(144, 20), colors::kSilver);
}

TEST_F(WidgetTest, AHintShowsAfterTheMouseRestsOnAControlAndTheCursorFollowsTheMouse) {
    Form f;
    f.SetColor(colors::kBlack);
    Button hq(&f);
    hq.SetBounds(100, 100, 44, 17);
    hq.SetHint("HQ Window");
    hq.SetShowHint(true);
    PaintBox map(&f);
    map.SetBounds(1, 1, 50, 50);
    map.SetCursor(Cursor::Cross);
    f.Show();
    backend.MouseMove(10, 10);
    App().ProcessMessages();
    EXPECT_EQ(backend.CursorShape(), int(Cursor::Cross));
    backend.MouseMove(110, 105);
    App().ProcessMessages();
    EXPECT_EQ(backend.CursorShape(), int(Cursor::Default));
    auto count = [](const Bitmap& b, Color c) {
        int n = 0;
        for (Color p : b.Pixels()) n += p == c;
        return n;
    };
    // The background colour of the hint. The form is black, so finding this colour on the screen
    // shows that a hint is up.
    const Color tip = Rgb(255, 255, 225);
    EXPECT_EQ(count(HeadlessBackend::Screen(), tip), 0);
    // The hint's delay runs on the scripted clock, so the test moves time on instead of sleeping.
    clock.Advance(600);
    App().ProcessMessages();
    EXPECT_GT(count(HeadlessBackend::Screen(), tip), 0);

    // A window that opens over the mouse takes the hint away.
    Form over;
    over.Show();
    App().ProcessMessages();
    EXPECT_EQ(count(HeadlessBackend::Screen(), tip), 0);
}

TEST_F(WidgetTest, AFlatButtonLosesItsEdgeWhenAWindowOpensOverItOrItsWindowHides) {
    Form f;
    SpeedButton order(&f);
    order.SetBounds(100, 100, 187, 33);
    order.SetFlat(true);
    f.Show();
    Form over;
    over.SetCentred(100, 100);
    // The first round shows another window, the second hides the button's own. Either way the
    // button gets no mouse move telling it that the mouse has left.
    for (bool hide : {false, true}) {
        backend.MouseMove(110, 110);
        App().ProcessMessages();
        // Makes sure that the button was lit at first; otherwise the check below would pass
        // without proving anything.
        ASSERT_TRUE(order.Hot());
        if (hide) {
            f.Hide();
        } else {
            over.Show();
        }
        App().ProcessMessages();
        EXPECT_FALSE(order.Hot()) << (hide ? "hidden" : "covered");
        // Puts both windows back and moves the mouse off the button, so the next round starts with
        // a fresh entry.
        over.Hide();
        f.Show();
        backend.MouseMove(5, 5);
        App().ProcessMessages();
    }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(WidgetTest, ControlsFollowTheirParentsColourAndFontUntilGivenTheirOwn) {
    Form f;
    Label follows(&f), own(&f);
    follows.SetCaption("Tavrosk");
    own.SetCaption("Vendrik");
    own.SetColor(colors::kYellow);
    // Taken before the form's font changes, to compare with the width under the larger, bold font.
    int narrow = follows.Width();
    Font big;
    big.name = "Courier New";
    big.SetPixelHeight(31);
    big.bold = true;
    f.SetColor(colors::kNavy);
    f.SetFont(big);
    EXPECT_EQ(follows.Color(), colors::kNavy);
    EXPECT_EQ(own.Color(), colors::kYellow);
    EXPECT_EQ(follows.Font(), big);
    EXPECT_GT(follows.Width(), narrow);  // resized to the new font
    // Sets the colour alone: the name still comes from the form's font, and the form's own colour
    // is not touched.
    follows.SetFontColor(colors::kRed);
    EXPECT_EQ(follows.Font().name, "Courier New");
    EXPECT_EQ(f.Font().color, colors::kBlack);
}

}  // namespace
}  // namespace platform
