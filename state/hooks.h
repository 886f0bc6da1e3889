// Upward calls of the game state: drawing a cell, showing reach dots, telling the player.
// The view and the engines install their routines at start-up; until then (and in tests)
// every call does nothing. Later subsystems add their own upward calls here the same way.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

struct GameHooks {
    // Composes the picture of a terrain value (below 60000) for cell (x, y).
    std::function<void(std::uint16_t value, int x, int y)> drawCell;
    // Composes the picture of an object's cell.
    std::function<void(std::uint16_t object)> drawObject;
    // Copies the composed cell picture to the map view at map column x, row y.
    std::function<void(int x, int y)> copyCellToView;
    // Shows or hides an object's move-range dots.
    std::function<void(std::uint16_t object, bool show)> showReach;
    // A message box with an OK button (errors the game reports itself).
    std::function<void(std::string_view text)> showMessage;
};

// The hooks in force.
GameHooks& Hooks();
// Installs a set of hooks; entries left empty do nothing.
void InstallHooks(GameHooks hooks);
// Back to doing nothing (tests).
void ResetHooks();

namespace hooks {
void DrawCell(std::uint16_t value, int x, int y);
void DrawObject(std::uint16_t object);
void CopyCellToView(int x, int y);
void ShowReach(std::uint16_t object, bool show);
void ShowMessage(std::string_view text);
}  // namespace hooks
