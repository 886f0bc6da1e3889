// Start-up: the defaults set before any window exists, the creation of the windows, and the
// message loop that runs until the main menu closes.
#pragma once
#include <cstdint>

// 1 once the splash has been shown (the splash sets it).
inline std::uint8_t SplashShown = 0;
// 1 once the sprite sheets have been loaded (or their loading has started).
inline std::uint8_t DataLoaded = 0;
// What the program returns when the message loop has ended: 1 when it could not start.
inline int ExitStatus = 0;

// The menu module's defaults: the game folder (the whole current directory), the version,
// the release flag and fog of war, the unit types, the scenario base (written only by a
// developer build; main passes the writer, which lives above the screens), the game mode and
// quick help, and both resets.
void MenuUnitInit(void (*scenarioBaseInit)() = nullptr);

// Hands the mission introduction to the game's hooks (the end screen's next campaign mission).
void InstallStartupHooks();

// Creates the windows, the main menu first (so that it is the main window), and runs the
// message loop until it closes. Returns ExitStatus. The developer's listing lives above the
// screens: main passes its maker, which runs in its place among the windows, after the play
// window's.
int ProgramMain(void (*createStateListing)() = nullptr);
