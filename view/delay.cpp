#include "view/delay.h"

#include <cstdint>

#include "platform/app.h"
#include "platform/clock.h"

void Delay(int ms) {
    platform::Clock& clock = platform::GetClock();
    // A steady counter: no midnight wrap and no jump when the wall clock is set.
    const std::uint64_t start = clock.TickMs();
    for (;;) {
        const std::uint64_t now = clock.TickMs();
        if (static_cast<std::int64_t>(now - start) + 15 >= ms) return;
        platform::PresentNow();
    }
}
