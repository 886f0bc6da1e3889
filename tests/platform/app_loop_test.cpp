// The message loop: modal loops, activation, timers, capture, key state, errors, close requests.
#include <stdexcept>

#include "platform/dialogs.h"
#include "tests/platform/ui_fixture.h"

namespace platform {
namespace {

using LoopTest = UiTest;

// a is shown first, b runs modal over it, and c runs modal inside b's first activation, so two
// modal loops are on the stack at once. The activation counts tell which window got control back:
// c closing gives it to b, b closing gives it to a.
TEST_F(LoopTest, NestedModalLoopsReactivateTheWindowBelowAndDisableOnlyVisibleWindows) {
    Form a, b, c, hidden;
    b.SetCentred(300, 200);
    c.SetCentred(200, 100);
    Button bOk(&b), cOk(&c);
    bOk.SetBounds(10, 10, 80, 25);
    cOk.SetBounds(10, 10, 80, 25);
    int aActs = 0, bActs = 0;
    a.OnActivate = [&](Form&) { ++aActs; };
    b.OnActivate = [&](Form&) {
        // Closing c activates b a second time and comes back into this handler; without the guard
        // it would open c again.
        if (++bActs != 1) return;
        // Inside b's first activation a second modal window runs and closes.
        EXPECT_FALSE(a.Enabled());
        EXPECT_TRUE(hidden.Enabled());
        backend.Click(cOk);
        EXPECT_EQ(c.ShowModal(), mrOk);
    };
    cOk.OnClick = [&](Control&) { c.SetModalResult(mrOk); };
    bOk.OnClick = [&](Control&) { b.SetModalResult(mrYes); };

    a.Show();
    EXPECT_EQ(aActs, 1);
    // This step is registered before the click on cOk, yet it has to run after c has closed, in
    // the loop of b: inside c's loop bActs would still be 1.
    backend.Then([&] {
        EXPECT_EQ(bActs, 2);  // activated again when c closed over it
        EXPECT_TRUE(b.Enabled());
        backend.Click(bOk);
    });
    EXPECT_EQ(b.ShowModal(), mrYes);
    // One activation from Show and one when b closed; the closing of c added none.
    EXPECT_EQ(aActs, 2);
    EXPECT_TRUE(a.Enabled());
    EXPECT_TRUE(a.Active());
    EXPECT_FALSE(b.Visible());
    EXPECT_TRUE(backend.ScriptDone());
}

// end runs modal over menu, and its button's handler shows play and waits in a loop of its own.
// That wait runs inside end.ShowModal, which has not returned, so menu stays disabled although end
// is already hidden.
TEST_F(LoopTest, AWindowShownInsideAModalLoopTakesInputAndKeepsTheActivationAfterIt) {
    Form menu, end, play;
    Button onMenu(&menu), onPlay(&play), finish(&end);
    onMenu.SetBounds(0, 0, 100, 100);
    play.SetBounds(200, 0, 600, 600);  // leaves the menu's button uncovered
    onPlay.SetBounds(100, 300, 100, 100);
    end.SetCentred(100, 50);
    finish.SetBounds(0, 0, 100, 50);
    int menuClicks = 0, playClicks = 0, menuActs = 0;
    onMenu.OnClick = [&](Control&) { ++menuClicks; };
    onPlay.OnClick = [&](Control&) { ++playClicks; };
    menu.OnActivate = [&](Form&) { ++menuActs; };
    // The end screen closes and the next mission runs nested inside its button's handler.
    finish.OnClick = [&](Control&) {
        end.Hide();
        play.Show();
        EXPECT_TRUE(play.Enabled());
        EXPECT_FALSE(menu.Enabled());
        // The click on the menu is queued ahead of the two that the wait counts, so by the time
        // playClicks is 2 it has been handled and dropped.
        backend.Click(onMenu);
        backend.Click(onPlay);
        backend.Click(onPlay);
        EXPECT_TRUE(App().WaitUntil([&] { return playClicks == 2; }));
    };
    menu.Show();
    backend.Click(finish);
    EXPECT_EQ(end.ShowModal(), mrCancel);
    EXPECT_EQ(playClicks, 2);
    EXPECT_EQ(menuClicks, 0);
    EXPECT_TRUE(menu.Enabled());
    EXPECT_TRUE(play.Active());
    // Still the one activation from Show: when end's modal loop returned, the activation stayed
    // with play instead of going to the window below.
    EXPECT_EQ(menuActs, 1);
    backend.Click(onMenu);  // the same click reaches the menu now
    App().ProcessMessages();
    EXPECT_EQ(menuClicks, 1);
}

TEST_F(LoopTest, AMessageBoxClosingActivatesTheWindowAgain) {
    Form a;
    int acts = 0;
    a.OnActivate = [&](Form&) { ++acts; };
    a.Show();
    // The key is queued first because MessageBox does not return until it is answered.
    backend.Press(KeyEnter);
    EXPECT_EQ(MessageBox("Hello"), mrOk);
    EXPECT_EQ(acts, 2);
}

TEST_F(LoopTest, AClickOnAWindowDisabledByAModalOneDoesNothing) {
    Form a, m;
    Button under(&a);
    under.SetBounds(0, 0, 100, 100);
    m.SetCentred(100, 50);
    int clicks = 0;
    under.OnClick = [&](Control&) { ++clicks; };
    a.Show();
    // The click waits in the queue until m's loop takes it, when a is already disabled. m fills
    // 350,275 to 450,325 of the 800 by 600 screen, so it does not cover 50,50 and the click fails
    // for the disabling alone.
    backend.Click(50, 50);
    backend.Then([&] { m.Close(); });
    EXPECT_EQ(m.ShowModal(), mrCancel);
    EXPECT_EQ(clicks, 0);
    backend.Click(50, 50);
    App().ProcessMessages();
    // A count of 1 also shows that the earlier click was dropped, not kept until a was enabled
    // again.
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoopTest, TimersTickFromAnyLoopButNotInABusyWaitAndMissedTicksMerge) {
    Form a;
    a.Show();
    Timer t(100);
    int ticks = 0;
    t.OnTimer = [&](Timer&) { ++ticks; };
    // A busy wait presents frames but runs no timer.
    int presents = backend.Presents();
    // Nothing else in the wait moves the scripted clock, so presenting a frame has to advance it,
    // or the loop would never end.
    std::uint64_t end = clock.Now() + 1000;
    while (clock.Now() < end) PresentNow();
    EXPECT_EQ(ticks, 0);
    EXPECT_GT(backend.Presents(), presents);
    // The ten intervals missed meanwhile give one tick.
    App().ProcessMessages();
    EXPECT_EQ(ticks, 1);
    // A second pass straight after adds nothing: the missed ticks are merged, not paid out one per
    // pass.
    App().ProcessMessages();
    EXPECT_EQ(ticks, 1);

    // A modal loop with no input runs on timer ticks alone.
    Form m;
    m.SetCentred(100, 100);
    // ticks stands at 1 here, so the modal loop needs three more, 2, 3 and 4, and the last one
    // closes m.
    t.OnTimer = [&](Timer&) {
        if (++ticks == 4) m.SetModalResult(mrOk);
    };
    EXPECT_EQ(m.ShowModal(), mrOk);
    EXPECT_EQ(ticks, 4);

    t.SetEnabled(false);
    clock.Advance(500);
    App().ProcessMessages();
    EXPECT_EQ(ticks, 4);

    // An interval of 0 never ticks, and the loop waits for input instead of spinning on it.
    t.SetInterval(0);
    t.SetEnabled(true);
    clock.Advance(500);
    // With no input and no timer due, HandleMessage would wait for ever; the scripted backend
    // throws in its place.
    EXPECT_THROW(App().HandleMessage(), ScriptExhausted);
    EXPECT_EQ(ticks, 4);
}

TEST_F(LoopTest, ALoopLeftWithoutInputEndsTheTestInsteadOfHanging) {
    Form a, m;
    m.SetCentred(100, 100);
    Timer blink(300);
    int ticks = 0;
    blink.OnTimer = [&](Timer&) { ++ticks; };
    a.Show();
    // A running timer keeps waking the loop, so a limit on idle waiting has to end it.
    backend.SetIdleLimit(50);
    EXPECT_THROW(m.ShowModal(), ScriptExhausted);
    EXPECT_GE(ticks, 40);  // the timer went on ticking on the scripted clock meanwhile
    blink.SetEnabled(false);
    EXPECT_THROW(App().WaitUntil([] { return false; }), ScriptExhausted);
}

TEST_F(LoopTest, TheWaitThatProcessesMessagesEndsWhenTheProgramTerminates) {
    Form main;
    main.Show();
    App().OnCloseRequest = [&] { main.Close(); };
    bool shot = false;
    backend.Then([&] { backend.CloseRequest(); });
    // shot is still false, so the wait can end just through termination: the step posts the close
    // request, its handler closes main, and closing the main window terminates the program. The
    // result false tells the caller that the condition was not met.
    EXPECT_FALSE(App().WaitUntil([&] { return shot; }));
    EXPECT_TRUE(App().Terminated());
    EXPECT_FALSE(main.Visible());

    // Without termination the wait ends on its own condition.
    App().Reset();
    Form other;
    Button fire(&other);
    fire.SetBounds(0, 0, 50, 50);
    fire.OnClick = [&](Control&) { shot = true; };
    other.Show();
    backend.Click(fire);
    EXPECT_TRUE(App().WaitUntil([&] { return shot; }));
}

TEST_F(LoopTest, MouseCaptureSendsMovesAndReleaseToThePressedControl) {
    Form f;
    PaintBox pressed(&f), other(&f);
    pressed.SetBounds(10, 10, 50, 50);
    other.SetBounds(100, 100, 300, 300);
    std::vector<std::string> log;
    pressed.OnMouseMove = [&](Control&, ShiftState s, int x, int y) {
        log.push_back(std::string(s.Has(ShiftState::Left) ? "drag " : "move ") + std::to_string(x) + "," +
                      std::to_string(y));
    };
    pressed.OnMouseUp = [&](Control&, MouseButton, ShiftState, int x, int y) {
        log.push_back("up " + std::to_string(x) + "," + std::to_string(y));
    };
    other.OnMouseMove = [&](Control&, ShiftState, int, int) { log.push_back("other"); };
    int clicks = 0;
    pressed.OnClick = [&](Control&) { ++clicks; };
    f.Show();
    backend.MouseDown(20, 20);
    // 200,300 lies inside other, which spans 100 to 400 both ways, so without capture the move
    // would go there.
    backend.MouseMove(200, 300);
    backend.MouseUp(-5, 250);
    App().ProcessMessages();
    // Coordinates are relative to pressed at 10,10: 200,300 becomes 190,290, and the release at
    // -5,250 becomes -15,240.
    EXPECT_EQ(log, (std::vector<std::string>{"drag 190,290", "up -15,240"}));
    EXPECT_EQ(clicks, 0);  // released outside
    backend.MouseMove(150, 150);
    App().ProcessMessages();
    EXPECT_EQ(log.back(), "other");
}

TEST_F(LoopTest, KeyStateTellsWhatIsHeldNow) {
    Form f;
    f.SetKeyPreview(true);
    bool f4WithAltOnly = false;
    f.OnKeyDown = [&](Control&, int&, ShiftState s) {
        // Overwritten by each key press, so a batch leaves the answer of its last one. The
        // equality is exact: Ctrl or a held mouse button next to Alt makes it false.
        f4WithAltOnly = IsKeyDown(KeyF4) && s == ShiftOf(ShiftState::Alt);
    };
    f.Show();
    backend.KeyDown(KeyAlt);
    backend.KeyDown(KeyF4);
    App().ProcessMessages();
    EXPECT_TRUE(f4WithAltOnly);
    backend.KeyDown(KeyCtrl);
    backend.KeyDown(KeyF4);
    App().ProcessMessages();
    EXPECT_FALSE(f4WithAltOnly);
    backend.KeyUp(KeyCtrl);
    backend.MouseDown(5, 5);  // a held mouse button counts too
    backend.KeyDown(KeyF4);
    App().ProcessMessages();
    EXPECT_FALSE(f4WithAltOnly);
    backend.KeyUp(KeyF4);
    App().ProcessMessages();
    EXPECT_FALSE(IsKeyDown(KeyF4));
    EXPECT_TRUE(IsKeyDown(KeyAlt));
}

TEST_F(LoopTest, AnErrorInAHandlerEndsTheActionAndTheLoopGoesOn) {
    Form f;
    Button bad(&f), good(&f);
    bad.SetBounds(0, 0, 50, 50);
    good.SetBounds(100, 0, 50, 50);
    Timer t(50);
    PaintBox box(&f);
    box.SetBounds(200, 0, 50, 50);
    bool after = false, goodRan = false;
    bad.OnClick = [&](Control&) {
        throw std::runtime_error("click failed");
        after = true;
    };
    good.OnClick = [&](Control&) { goodRan = true; };
    t.OnTimer = [&](Timer& self) {
        // Stops itself before throwing; otherwise later ticks could add further reports.
        self.SetEnabled(false);
        throw std::runtime_error("tick failed");
    };
    box.OnPaint = [&](Control&) { throw std::out_of_range("paint failed"); };
    std::vector<std::string> reports;
    App().OnException = [&](const std::exception& e) { reports.push_back(e.what()); };
    f.Show();
    backend.Click(bad);
    backend.Click(good);
    clock.Advance(60);
    App().ProcessMessages();
    EXPECT_FALSE(after);
    EXPECT_TRUE(goodRan);
    // Sorted because the order of the click, the paint and the tick is not what is tested.
    std::sort(reports.begin(), reports.end());
    EXPECT_EQ(reports, (std::vector<std::string>{"click failed", "paint failed", "tick failed"}));
}

TEST_F(LoopTest, AnErrorInAnActivationAfterAModalWindowLeavesTheCallerGoingOn) {
    Form a, m;
    m.SetCentred(100, 100);
    int acts = 0;
    a.OnActivate = [&](Form&) {
        // The second activation comes while ShowModal is finishing, so an exception let through
        // would reach its caller in place of the result.
        if (++acts == 2) throw std::runtime_error("activation failed");
    };
    std::vector<std::string> reports;
    App().OnException = [&](const std::exception& e) { reports.push_back(e.what()); };
    a.Show();
    backend.Then([&] { m.Close(); });
    EXPECT_EQ(m.ShowModal(), mrCancel);  // returns to its caller instead of throwing
    EXPECT_EQ(acts, 2);
    EXPECT_EQ(reports, std::vector<std::string>{"activation failed"});
}

TEST_F(LoopTest, TheDefaultErrorReportIsAMessageBox) {
    Form f;
    Button bad(&f);
    bad.SetBounds(0, 0, 50, 50);
    bad.OnClick = [&](Control&) { throw std::runtime_error("I/O error 2"); };
    f.Show();
    backend.Click(bad);
    std::string shown;
    backend.Then([&] {
        Form* box = App().ActiveForm();
        ASSERT_NE(box, &f);
        if (Find<Label>(*box, "I/O error 2")) shown = "I/O error 2";
        backend.Press(KeyEnter);
    });
    // Runs once the box is gone: closing f, the main window, lets Run return.
    backend.Then([&] { f.Close(); });
    App().Run();
    EXPECT_EQ(shown, "I/O error 2");
}

TEST_F(LoopTest, AStepLeftForAfterThePaintsRunsOverTheWindowPaintedWhole) {
    // A paint handler that has something to tell (a picture it could not read) leaves the box
    // for later: it comes once the window is painted, from whichever loop runs next.
    Form f;
    Label label(&f);
    label.SetBounds(10, 10, 40, 14);
    bool painted = false;
    std::vector<bool> paintedWhenRun;
    f.OnPaint = [&](Control&) {
        // The step reads painted when it runs, not when it is left, so true proves that the rest
        // of the paint came first.
        if (!painted) App().AfterPaints([&] { paintedWhenRun.push_back(painted); });
        painted = true;  // the rest of the paint
    };
    f.Show();
    EXPECT_TRUE(paintedWhenRun.empty());
    App().ProcessMessages();
    EXPECT_EQ(paintedWhenRun, std::vector<bool>{true});
    // A waiting loop runs them too, and once only.
    App().AfterPaints([&] { paintedWhenRun.push_back(false); });
    // An empty step gives the waiting HandleMessage something to wake for.
    backend.Then([] {});
    App().HandleMessage();
    App().ProcessMessages();
    EXPECT_EQ(paintedWhenRun, (std::vector<bool>{true, false}));
}

TEST_F(LoopTest, ACloseRequestGoesToItsHandlerOrClosesTheMainWindow) {
    Form main, second;
    int routed = 0;
    App().OnCloseRequest = [&] { ++routed; };
    main.Show();
    second.Show();
    backend.CloseRequest();
    App().ProcessMessages();
    EXPECT_EQ(routed, 1);
    EXPECT_TRUE(main.Visible());
    // Without a handler the request closes the main window, which is main although second was
    // shown later.
    App().OnCloseRequest = nullptr;
    backend.CloseRequest();
    App().Run();
    EXPECT_FALSE(main.Visible());
    EXPECT_TRUE(App().Terminated());
}

TEST_F(LoopTest, AWindowIsCentredOrMaximisedAndItsCloseHandlerMayRefuse) {
    Form main, box;
    main.SetCentred(300, 200);
    // On the 800 by 600 screen the left edge is (800 - 300) / 2 = 250 and the top edge (600 - 200)
    // / 2 = 200.
    EXPECT_EQ((Rect::FromSize(main.Left(), main.Top(), main.Width(), main.Height())), Rect::FromSize(250, 200, 300, 200));
    main.SetMaximised(true);
    EXPECT_EQ((Rect::FromSize(main.Left(), main.Top(), main.Width(), main.Height())), Rect::FromSize(0, 0, 800, 600));
    box.SetCentred(200, 100);
    bool allow = false;
    int asked = 0;
    box.OnClose = [&](Form&, CloseAction& action) {
        ++asked;
        if (!allow) action = CloseAction::None;
    };
    main.Show();
    backend.Then([&] { box.Close(); });  // refused: the modal loop goes on
    backend.Then([&] {
        EXPECT_TRUE(box.Visible());
        allow = true;
        box.Close();
    });
    EXPECT_EQ(box.ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(box.Visible());
    // The main window refusing to close keeps the program going.
    main.OnClose = [](Form&, CloseAction& action) { action = CloseAction::None; };
    main.Close();
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(App().Terminated());
}

TEST(TextInput, TypedTextBecomesSingleByteCp1252) {
    // A character outside CP1252 is dropped, so x and y close up, and a lead byte with nothing
    // after it gives an empty text. A hex escape takes in all hex digits that follow it, so when
    // adding a case do not put a letter from a to f directly after one.
    struct Case {
        const char* utf8;
        const char* cp1252;
    } cases[] = {
        {"abc", "abc"}, {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"}, {"\xE2\x82\xAC", "\x80"}, {"x\xE6\x97\xA5y", "xy"},
        {"\xC5\xA0", "\x8A"}, {"\xC3", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
    EXPECT_EQ(Cp1252ToUtf8("\x80\xE9"), "\xE2\x82\xAC\xC3\xA9");
}

}  // namespace
}  // namespace platform
