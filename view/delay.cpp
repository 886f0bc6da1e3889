#include "view/delay.h"

#include <cstdint>
#include <utility>

#include "platform/clock.h"

namespace {
std::function<void()> presenter;
}

void SetDelayPresenter(std::function<void()> present) { presenter = std::move(present); }

void Delay(int ms) {
    platform::Clock& clock = platform::GetClock();
    // A steady counter: no midnight wrap and no jump when the wall clock is set.
    const std::uint64_t start = clock.TickMs();
    if (ms > 15 && presenter) presenter();
    for (;;) {
        const std::uint64_t now = clock.TickMs();
        if (static_cast<std::int64_t>(now - start) + 15 >= ms) return;
    }
}
