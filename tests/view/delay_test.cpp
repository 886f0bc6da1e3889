#include "view/delay.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/clock.h"

namespace {

class DelayTest : public ::testing::Test {
protected:
    ~DelayTest() override { SetDelayPresenter({}); }
};

TEST_F(DelayTest, WaitsFifteenMillisecondsLessThanAsked) {
    struct Case {
        int ms;
        std::uint64_t start, end;  // the clock before and after, one millisecond per reading
    };
    const Case cases[] = {
        {10, 1000, 1002},   // at most 15: one reading after the start, no wait
        {15, 1000, 1002},
        {0, 1000, 1002},
        {16, 1000, 1002},   // 1 ms to wait, passed by the first reading
        {500, 1000, 1486},  // 485 ms
        // Started at 23:59:59.000, the wait runs on past midnight to about 00:00:02.985.
        {4000, 86399000, 86399000 + 1 + 3985},
    };
    for (const Case& c : cases) {
        platform::ScriptedClock clock(c.start, 1);
        platform::ScopedClock scope(clock);
        Delay(c.ms);
        EXPECT_EQ(clock.Now(), c.end) << c.ms;
    }
}

TEST_F(DelayTest, PresentsTheFrameOnceBeforeAWait) {
    platform::ScriptedClock clock(0, 1);
    platform::ScopedClock scope(clock);
    std::vector<std::uint64_t> presented;
    SetDelayPresenter([&] { presented.push_back(clock.Now()); });
    Delay(10);
    EXPECT_TRUE(presented.empty());
    Delay(100);
    ASSERT_EQ(presented.size(), 1u);
    EXPECT_EQ(presented[0], 3u);  // at the start, not at the end of the wait
    EXPECT_EQ(clock.Now(), 3u + 85u);
}

}  // namespace
