// The painting model: retained surfaces, deferred and coalesced paints, no repaint for
// unchanged bounds, clipping of controls that stick out, screenshots.
#include <filesystem>
#include <fstream>

#include "platform/canvas.h"
#include "tests/platform/ui_fixture.h"

namespace platform {
namespace {

using PaintTest = UiTest;

// Counts handler runs to show that invalidating only marks work to do: the painting itself happens
// when the loop next processes messages.
TEST_F(PaintTest, PaintsAreDeferredAndCoalesced) {
    Form f;
    PaintBox box(&f);
    box.SetBounds(10, 10, 50, 50);
    Label label(&f);
    label.SetBounds(100, 100, 40, 14);
    int boxPaints = 0, formPaints = 0;
    box.OnPaint = [&](Control&) { ++boxPaints; };
    f.OnPaint = [&](Control&) { ++formPaints; };
    f.Show();
    App().ProcessMessages();
    EXPECT_EQ(formPaints, 1);
    EXPECT_EQ(boxPaints, 1);

    // Five invalidations and two caption changes make seven requests, but they collapse into one
    // pass: the box's count goes from 1 to 2, not to 6.
    for (int i = 0; i < 5; ++i) box.Invalidate();
    label.SetCaption("one");
    label.SetCaption("two");
    EXPECT_EQ(boxPaints, 1);  // nothing paints before the loop runs
    App().ProcessMessages();
    EXPECT_EQ(boxPaints, 2);
    EXPECT_FALSE(f.HasPendingPaint());
    // Nothing was invalidated since the last pass, so another turn of the loop must leave the
    // count at 2.
    App().ProcessMessages();
    EXPECT_EQ(boxPaints, 2);
}

TEST_F(PaintTest, ALoopInsideAPaintWaitsWhenTheOnlyPaintLeftIsTheOneUnderWay) {
    // A paint handler that opens a modal wait (a message box telling of a missing picture)
    // while a paint of its own window is pending: that paint cannot run before the handler
    // returns, so the wait idles instead of spinning.
    Form f;
    Label label(&f);
    label.SetBounds(10, 10, 40, 14);
    bool stepRan = false;
    // Counts how often the wait's condition is tried in vain. Past 1000 the wait gives up, so a
    // spinning loop fails the test instead of hanging it.
    int spins = 0;
    f.OnPaint = [&](Control&) {
        // The paint left pending runs this handler a second time. Without the early return it
        // would change the caption again and ask for yet another paint, so the final check for no
        // pending paint could not hold.
        if (stepRan) return;
        // The label draws through its form, so the new caption asks for a paint of the very window
        // whose handler is running.
        label.SetCaption(label.Caption() + "x");
        backend.Then([&] { stepRan = true; });
        App().WaitUntil([&] { return stepRan || ++spins > 1000; });
    };
    f.Show();
    App().ProcessMessages();
    EXPECT_TRUE(stepRan) << "the nested loop spun " << spins << " times without waiting";
    App().ProcessMessages();
    EXPECT_FALSE(f.HasPendingPaint()) << "the paint left pending runs afterwards";
}

TEST_F(PaintTest, SettingTheBoundsAControlHasDoesNotRepaint) {
    Form f;
    PaintBox box(&f);
    box.SetBounds(10, 10, 50, 50);
    int paints = 0;
    box.OnPaint = [&](Control&) { ++paints; };
    f.Show();
    App().ProcessMessages();
    ASSERT_EQ(paints, 1);
    // Each of these four calls repeats the state the box is already in, so none of them may mark
    // the form for painting.
    box.SetBounds(10, 10, 50, 50);
    box.SetSize(50, 50);
    box.SetCaption("");
    box.SetVisible(true);
    EXPECT_FALSE(f.HasPendingPaint());
    App().ProcessMessages();
    EXPECT_EQ(paints, 1);
    // Ten pixels wider is a real change. It shows that the handler still answers and that the
    // steady count above was not due to a dead box.
    box.SetSize(60, 50);
    App().ProcessMessages();
    EXPECT_EQ(paints, 2);
}

TEST_F(PaintTest, ChangesInsideAWindowedControlLeaveTheFormPaintAlone) {
    Form f;
    Panel panel(&f);
    panel.SetBounds(20, 20, 200, 100);
    // The two labels differ only in their parent: this one sits on a panel, which is a windowed
    // control, the other directly on the form. The form's handler should hear of changes to the
    // second alone.
    Label inPanel(&panel);
    Label onForm(&f);
    onForm.SetBounds(300, 300, 50, 14);
    int formPaints = 0;
    f.OnPaint = [&](Control&) { ++formPaints; };
    f.Show();
    App().ProcessMessages();
    inPanel.SetCaption("PP: 100");
    App().ProcessMessages();
    EXPECT_EQ(formPaints, 1);
    onForm.SetCaption("Bd:5");  // a graphic control repaints through its form
    App().ProcessMessages();
    EXPECT_EQ(formPaints, 2);
}

TEST_F(PaintTest, AWindowedControlThatGoesOrMovesLeavesItsParentsPixelsBehind) {
    Form f;
    // Form, panel and edit box get blue, silver and white, so one pixel tells which layer is on
    // top. Blue at the sampled point would mean the panel did not fill the gap the edit box left.
    f.SetColor(colors::kBlue);
    Panel panel(&f);
    panel.SetBevelOuter(Bevel::None);
    panel.SetColor(colors::kSilver);
    panel.SetBounds(0, 0, 300, 200);
    Edit save(&panel);
    save.SetBounds(2, 150, 78, 19);
    f.Show();
    App().ProcessMessages();
    // The edit box covers x 2 to 79 and y 150 to 168 of a panel at the form's origin, so (40, 160)
    // lies inside it.
    ASSERT_EQ(HeadlessBackend::Snapshot(f).Pixel(40, 160), colors::kWhite);
    save.SetVisible(false);
    App().ProcessMessages();
    EXPECT_EQ(HeadlessBackend::Snapshot(f).Pixel(40, 160), colors::kSilver);
    save.SetVisible(true);
    // The box now spans x 200 to 277. Its old place must show the panel again, and (240, 160) must
    // show the box.
    save.SetLeft(200);
    App().ProcessMessages();
    EXPECT_EQ(HeadlessBackend::Snapshot(f).Pixel(40, 160), colors::kSilver);
    EXPECT_EQ(HeadlessBackend::Snapshot(f).Pixel(240, 160), colors::kWhite);
}

TEST_F(PaintTest, PixelsDrawnOutsideAPaintStayAndShowOnTheScreenWhileTheWindowIsShown) {
    Form f;
    f.SetBounds(100, 50, 300, 200);
    f.SetColor(colors::kSilver);
    PaintBox map(&f);
    map.SetBounds(10, 10, 100, 100);
    Label caption(&f);
    caption.SetBounds(200, 150, 50, 14);
    f.Show();
    App().ProcessMessages();
    // Draws straight on the box's canvas with no paint under way. The square covers 0 to 19 in the
    // box, which is 10 to 29 in the window, so (29, 29) is its last pixel and (30, 30) is outside
    // it.
    Canvas& c = map.Canvas();
    c.SetBrush({colors::kRed, BrushStyle::kSolid});
    c.FillRect({0, 0, 20, 20});
    // A changed label asks for a paint of the whole form, and that paint must not wipe the square
    // drawn on the paint box.
    caption.SetCaption("moved");
    map.Invalidate();  // a paint box without a handler paints nothing over its pixels
    App().ProcessMessages();
    Bitmap shot = HeadlessBackend::Snapshot(f);
    EXPECT_EQ(shot.Pixel(10, 10), colors::kRed);
    EXPECT_EQ(shot.Pixel(29, 29), colors::kRed);
    EXPECT_EQ(shot.Pixel(30, 30), colors::kSilver);
    Bitmap screen = HeadlessBackend::Screen();
    // The window stands at (100, 50) on the screen, so its pixel (10, 10) appears at (110, 60).
    // Column 99 is the last one left of the window.
    EXPECT_EQ(screen.Pixel(110, 60), colors::kRed);
    EXPECT_EQ(screen.Pixel(99, 60), colors::kBlack);  // the desktop around the window

    // The form's paint handler runs and may draw over them.
    f.OnPaint = [&](Control&) {
        map.Canvas().SetBrush({colors::kBlue, BrushStyle::kSolid});
        map.Canvas().FillRect({0, 0, 5, 5});
    };
    f.Invalidate();
    App().ProcessMessages();
    // The handler fills 5 by 5 pixels from the box's corner, window pixels 10 to 14. Pixel (20,
    // 20) is outside that and keeps the red drawn earlier.
    EXPECT_EQ(HeadlessBackend::Snapshot(f).Pixel(10, 10), colors::kBlue);
    EXPECT_EQ(HeadlessBackend::Snapshot(f).Pixel(20, 20), colors::kRed);

    // A hidden window keeps no pixels: shown again, it is painted whole by its handlers.
    const Bitmap before = HeadlessBackend::Snapshot(f);
    f.Hide();
    f.Show();
    App().ProcessMessages();
    shot = HeadlessBackend::Snapshot(f);
    EXPECT_EQ(shot.Pixel(10, 10), colors::kBlue);
    // No handler draws the red square, so it is gone after hiding and showing. The blue one is
    // back because the form's handler draws it on each paint.
    EXPECT_EQ(shot.Pixel(20, 20), colors::kSilver);
    EXPECT_EQ(shot.Pixel(210, 155), before.Pixel(210, 155)) << "the label";
}

TEST_F(PaintTest, AControlStickingOutPastTheWindowIsClippedToIt) {
    Form f;
    f.SetBounds(0, 0, 100, 100);
    f.SetColor(colors::kWhite);
    Panel strip(&f);
    strip.SetBevelOuter(Bevel::None);
    strip.SetColor(colors::kNavy);
    strip.SetBounds(80, 80, 50, 50);
    PaintBox inner(&strip);
    // Relative to the panel at (80, 80) the box starts at window (70, 70) and reaches past 100.
    // Filling all of it tests two clips at once: the panel cuts it at 80 and the window cuts it
    // after 99.
    inner.SetBounds(-10, -10, 100, 100);
    f.Show();
    App().ProcessMessages();
    inner.Canvas().SetBrush({colors::kYellow, BrushStyle::kSolid});
    inner.Canvas().FillRect({0, 0, 100, 100});
    Bitmap shot = HeadlessBackend::Snapshot(f);
    EXPECT_EQ(shot.Width(), 100);
    EXPECT_EQ(shot.Pixel(79, 79), colors::kWhite);  // outside the panel: not drawn
    EXPECT_EQ(shot.Pixel(80, 80), colors::kYellow);
    EXPECT_EQ(shot.Pixel(99, 99), colors::kYellow);
}

TEST_F(PaintTest, ATransparentLabelLeavesThePictureUnderItAndAChangedCaptionLeavesNoTrace) {
    Form f;
    f.SetColor(colors::kSilver);
    Image back(&f);
    back.SetBounds(0, 0, 200, 60);
    // The picture fills the same 200 by 60 area that the counting below scans, so the silver of
    // the form should not turn up there.
    back.SetPicture(Bitmap(200, 60, colors::kNavy));
    Label title(&f);
    title.SetTransparent(true);
    title.SetLeft(10);
    title.SetTop(10);
    title.SetFontColor(colors::kYellow);
    title.SetCaption("WWWW");
    f.Show();
    App().ProcessMessages();
    // Takes a fresh snapshot on each call, so a count reflects what the window shows at that
    // moment.
    auto count = [&](Color c) {
        const Bitmap shot = HeadlessBackend::Snapshot(f);
        int n = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) n += shot.Pixel(x, y) == c;
        return n;
    };
    const int inked = count(colors::kYellow);
    EXPECT_GT(inked, 0);
    // The area has 12000 pixels, and those that are not yellow must all be navy. A filled label
    // background would break the sum, and so would letter edges blended into a third colour.
    EXPECT_EQ(count(colors::kNavy), 200 * 60 - inked);  // no background box around the text
    title.SetCaption("i");
    App().ProcessMessages();
    EXPECT_GT(count(colors::kYellow), 0);
    EXPECT_LT(count(colors::kYellow), inked);
    // The narrower caption frees pixels that the old one had inked. They must be navy again, so
    // the two colours still add up to 12000.
    EXPECT_EQ(count(colors::kNavy) + count(colors::kYellow), 200 * 60);
}

TEST_F(PaintTest, AScreenshotOfAWindowIsWrittenAsPng) {
    Form f;
    f.SetBounds(0, 0, 40, 30);
    f.SetColor(colors::kGreen);
    f.Show();
    App().ProcessMessages();
    auto path = std::filesystem::temp_directory_path() / "broadside_window_shot.png";
    HeadlessBackend::SaveScreenshot(f, path);
    std::ifstream in(path, std::ios::binary);
    // Starts as zeros, so a file that is missing or too short fails the comparison below instead
    // of comparing leftover memory.
    char sig[8] = {};
    in.read(sig, 8);
    // A PNG file starts with one non-text byte followed by the letters PNG, hence the three
    // characters from index 1.
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform
