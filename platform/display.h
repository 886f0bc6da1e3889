// The screen as the game sees it: always one 800 x 600 logical screen, scaled to the window.
// The user's display mode is never changed.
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
    // Asks for another display mode. The game never changes the user's mode: this does
    // nothing and reports success.
    virtual bool ChangeScreenMode(int width, int height, int colorCount, int bitsPerPixel) {
        (void)width, (void)height, (void)colorCount, (void)bitsPerPixel;
        return true;
    }
};

// The display in force; tests install another to fake a screen.
Display& GetDisplay();
// Installs a display (not owned); nullptr restores the default.
void SetDisplay(Display* display);

}  // namespace platform
