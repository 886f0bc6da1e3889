// The screen as the game sees it: always one 800 x 600 logical screen, scaled to the window, so
// the start-up's display check finds the game's size and the user's display mode is never
// changed. Tests install another display to fake a screen of another size.
#pragma once

namespace platform {

struct ScreenInfo {
    int width = 800;
    int height = 600;
    int bitsPerPixel = 32;
    int pixelsPerInch = 96;
};

class Display {
public:
    virtual ~Display() = default;
    // The screen the game runs on.
    virtual ScreenInfo Screen() { return {}; }
};

// The display in force; tests install another to fake a screen.
Display& GetDisplay();
// Installs a display (not owned); nullptr restores the default.
void SetDisplay(Display* display);

}  // namespace platform
