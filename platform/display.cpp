/*
 * Hands out the installed display, or a built-in default while none is installed.
 */
#include "platform/display.h"

namespace platform {

namespace {
Display* g_display = nullptr;
}

Display& GetDisplay() {
    static Display standard;
    return g_display ? *g_display : standard;
}

void SetDisplay(Display* display) { g_display = display; }

}  // namespace platform
