// The clock behind random reseeds, busy waits and timers. Injectable so tests can script time.
#pragma once
#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since local midnight (what a reseed takes).
    virtual std::uint32_t TimeOfDayMs() = 0;
    // Milliseconds on a steady counter (what waits and timers measure).
    virtual std::uint64_t TickMs() = 0;
};

// The clock in force; the system clock unless a test installed another.
Clock& GetClock();
// Installs a clock (not owned); nullptr restores the system clock.
void SetClock(Clock* clock);

// A clock for tests: starts where it is told and moves on by `step` ms at every reading,
// so that busy waits end. It can also be moved on by hand.
class ScriptedClock : public Clock {
public:
    explicit ScriptedClock(std::uint64_t startMs = 0, std::uint32_t stepMs = 1)
        : now_(startMs), step_(stepMs) {}
    std::uint32_t TimeOfDayMs() override;
    std::uint64_t TickMs() override;
    void Advance(std::uint64_t ms) { now_ += ms; }
    void SetStep(std::uint32_t ms) { step_ = ms; }
    std::uint64_t Now() const { return now_; }

private:
    std::uint64_t now_;
    std::uint32_t step_;
};

// Installs a clock for the life of a scope.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock) { SetClock(&clock); }
    ~ScopedClock() { SetClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

}  // namespace platform
