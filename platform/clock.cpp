#include "platform/clock.h"

#include <chrono>
#include <ctime>

namespace platform {
namespace {

class SystemClock : public Clock {
public:
    std::uint32_t TimeOfDayMs() override {
        using namespace std::chrono;
        auto now = system_clock::now();
        std::time_t t = system_clock::to_time_t(now);
        std::tm local{};
        localtime_r(&t, &local);
        auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
        return static_cast<std::uint32_t>(((local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec) * 1000 + ms);
    }
    std::uint64_t TickMs() override {
        using namespace std::chrono;
        return static_cast<std::uint64_t>(
            duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    }
};

SystemClock systemClock;
Clock* current = &systemClock;

}  // namespace

Clock& GetClock() { return *current; }
void SetClock(Clock* clock) { current = clock ? clock : &systemClock; }

std::uint32_t ScriptedClock::TimeOfDayMs() {
    now_ += step_;
    return static_cast<std::uint32_t>(now_ % 86400000u);
}

std::uint64_t ScriptedClock::TickMs() {
    now_ += step_;
    return now_;
}

}  // namespace platform
