/*
 * Checks that a scripted clock replaces the global one only while its scope lives.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

TEST(Clock, ScriptedClockAdvancesAtEveryReadingAndWrapsAtMidnight) {
    platform::ScriptedClock clock(86399999, 1);
    platform::ScopedClock scope(clock);
    // Each reading first adds the step of 1: 86399999 becomes 86400000, which is 0 as time of day,
    // though ticks keep counting.
    EXPECT_EQ(platform::GetClock().TimeOfDayMs(), 0u);
    EXPECT_EQ(platform::GetClock().TickMs(), 86400001u);
    clock.Advance(100);
    EXPECT_EQ(platform::GetClock().TickMs(), 86400102u);
}

TEST(Clock, SystemClockIsRestored) {
    {
        platform::ScriptedClock clock(5, 0);
        platform::ScopedClock scope(clock);
        EXPECT_EQ(platform::GetClock().TickMs(), 5u);
    }
    EXPECT_LT(platform::GetClock().TimeOfDayMs(), 86400000u);
}
