// The splash TF0_KARA: the first window, shown by the menu's first activation. It sets the font
// factor, checks the display mode and loads the sprite sheets with its progress bar.
//
// The game runs on one 800 x 600 screen scaled to the window (platform/display.h), so the check
// finds 800 x 600 and the mode is never changed; another size (a faked display) takes the way of
// the outside mode switch, started directly with its arguments, never through a shell.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "forms/splash_layout.h"
#include "view/screen_files.h"

// 1 when the splash may paint its pictures.
inline std::uint8_t PaintReady = 0;
// 1 when the display mode was changed at start-up and must be put back at exit.
inline std::uint8_t ModeChanged = 0;
// The display mode found at start-up.
inline std::int32_t SavedScreenWidth = 0;
inline std::int32_t SavedScreenHeight = 0;
inline std::int32_t SavedColorCount = 0;
inline std::int32_t SavedBitsPerPixel = 0;

// The outside mode switch below GameDir and what it is told.
constexpr const char* ScreenModeBatchPath = "BIN\\AUT\\tavrosk.bat";
constexpr const char* ScreenModeChangingText = "CHANGING SCREEN RESOLUTION TO 800x600....";
constexpr const char* ScreenModeFailedText =
    " AUTOMATIC CHANGE FAILED!\r"
    "YOU MUST MANUALLY CHANGE\r"
    "    SCREEN RESOLUTION TO\r"
    "  800x600 WITH 256 COLORS\r"
    " AND START PROGRAM AGAIN";

class TF0_KARA : public TF0_KARALayout {
public:
    TF0_KARA();

    void FormActivate();
    void FormPaint();
    void Timer1Timer();

private:
    ScreenFiles files_;
};

TF0_KARA& F0_KARA();

// The font factor of a screen: 96 / pixels per inch above 96 and up to 120, else 1.
double FontScaleFor(int pixelsPerInch);

// The task bar needs no refresh on this system: nothing happens.
void RefreshTaskbar();

// Records the display mode and has it changed to 800 x 600 when it differs. When the change
// cannot be started, the player is told, and the splash and the program end.
void CheckScreenMode();

// Every way out of the program: the display mode found at start-up back, when it was changed.
void RestoreScreenMode();

// Asks for a display mode (the colour count is not used); true when the switch was started.
bool ChangeScreenMode(int width, int height, int colorCount, int bitsPerPixel);

// The arguments of the mode switch: "/w<width>", "/h<height>", "/b<bits>".
std::vector<std::string> ScreenModeParameters(int width, int height, int bitsPerPixel);

// Starts the mode switch with its arguments; on failure tells the player and returns false.
bool RunScreenModeBatch(int width, int height, int bitsPerPixel);
