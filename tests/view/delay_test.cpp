/*
 * Runs Delay on a scripted clock that advances as it is read, so the waits take no real time and
 * end at predictable values. One test measures the wait itself; the others use a headless backend
 * to see what reaches the screen and what happens to input and timers meanwhile. The clock has to
 * be in scope before the backend, forms and timers are created.
 */
#include "view/delay.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/widgets.h"

namespace {

class DelayTest : public ::testing::Test {
protected:
    // Application state is shared between tests, so it is reset before and after each one.
    DelayTest() { platform::App().Reset(); }
    ~DelayTest() override { platform::App().Reset(); }
};

TEST_F(DelayTest, WaitsFifteenMillisecondsLessThanAsked) {
    struct Case {
        int ms;
        std::uint64_t start;
        std::uint64_t waited;  // on the clock, which moves on at every reading
    };
    const Case cases[] = {
        {10, 1000, 1},  // at most 15: one reading after the start
        {15, 1000, 1},
        {0, 1000, 1},
        {-5, 1000, 1},
        {16, 1000, 1},  // 1 ms to wait, passed by the first reading
        {500, 1000, 485},
        // Started at 23:59:59.000, the wait runs on past midnight to about 00:00:02.985.
        {4000, 86399000, 3985},
    };
    for (const Case& c : cases) {
        platform::ScriptedClock clock(c.start, 1);
        platform::ScopedClock scope(clock);
        Delay(c.ms);
        // The start reading, then readings until the wait is over; presenting reads too.
        EXPECT_GE(clock.Now(), c.start + 1 + c.waited) << c.ms;
        // This check takes another reading, 1 ms later, so the pair pins one value: for 500 from
        // 1000, first 1486, then 1487.
        EXPECT_LE(clock.Now(), c.start + 2 + c.waited) << c.ms;
    }
}

TEST_F(DelayTest, TheScreenShowsWhatWasDrawnBeforeTheWait) {
    platform::ScriptedClock clock(1000, 1);
    platform::ScopedClock scope(clock);
    platform::HeadlessBackend backend(&clock);
    platform::Form form;
    form.SetBounds(0, 0, 800, 600);
    form.Show();
    platform::App().ProcessMessages();
    // Counted after the form's first paint, so only later frames make a difference.
    const int before = backend.Presents();
    Delay(10);
    EXPECT_EQ(backend.Presents(), before);
    form.Canvas().GetBrush().color = platform::colors::kRed;
    form.Canvas().FillRect({10, 10, 20, 20});
    // No messages are processed after the drawing, so the new frame must come from Delay.
    Delay(200);
    EXPECT_GT(backend.Presents(), before);
    ASSERT_EQ(backend.LastFrame().size(), 800u * 600u);
    EXPECT_EQ(backend.LastFrame()[15 * 800 + 15], platform::colors::kRed);
}

TEST_F(DelayTest, TakesNoInputAndRunsNoTimerThenTheMissedTicksComeAsOne) {
    platform::ScriptedClock clock(1000, 1);
    platform::ScopedClock scope(clock);
    platform::HeadlessBackend backend(&clock);
    platform::Form form;
    platform::Button fire(&form);
    fire.SetBounds(0, 0, 50, 50);
    int clicks = 0, ticks = 0;
    fire.OnClick = [&](platform::Control&) { ++clicks; };
    platform::Timer blink(100);
    blink.OnTimer = [&](platform::Timer&) { ++ticks; };
    form.Show();
    platform::App().ProcessMessages();
    backend.Click(fire);
    backend.KeyDown(platform::KeyF4);
    // The wait of about 985 ms spans some nine timer intervals.
    Delay(1000);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(platform::IsKeyDown(platform::KeyF4));
    platform::App().ProcessMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(platform::IsKeyDown(platform::KeyF4));
}

}  // namespace
