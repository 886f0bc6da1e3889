/*
 * Supplies the one clock in force, the system's own by default, and the scripted replacement whose
 * readings move time on by themselves. Readers go through a shared pointer that is never null, so
 * installing a clock switches its source for all of them at once.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

class SystemClock : public Clock {
public:
    std::uint32_t TimeOfDayMs() override {
        using namespace std::chrono;
        const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
        const std::time_t t = static_cast<std::time_t>(ms / 1000);
        // The local time of a second is worked out once, however often the clock is read.
        if (t != second_) {
            std::tm local{};
            localtime_r(&t, &local);
            secondOfDay_ = (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
            second_ = t;
        }
        // At 01:02:03.004 local time secondOfDay_ is 3723, so the result is 3723004.
        return static_cast<std::uint32_t>(secondOfDay_ * 1000 + ms % 1000);
    }
    std::uint64_t TickMs() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }

private:
    std::time_t second_ = -1;
    int secondOfDay_ = 0;
};

SystemClock systemClock;
Clock* current = &systemClock;

}  // namespace

Clock& GetClock() { return *current; }
void SetClock(Clock* clock) { current = clock ? clock : &systemClock; }

std::uint32_t ScriptedClock::TimeOfDayMs() {
    // The step comes before the reading: a clock started at 0 with step 1 first reports 1.
    now_ += step_;
    return static_cast<std::uint32_t>(now_ % 86400000u);
}

std::uint64_t ScriptedClock::TickMs() {
    now_ += step_;
    return now_;
}

}  // namespace platform
