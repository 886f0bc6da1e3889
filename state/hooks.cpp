#include "state/hooks.h"

#include <utility>

namespace {
GameHooks& Installed() {
    static GameHooks h;
    return h;
}
}  // namespace

GameHooks& Hooks() { return Installed(); }
void InstallHooks(GameHooks hooks) { Installed() = std::move(hooks); }
void ResetHooks() { Installed() = GameHooks{}; }

namespace hooks {
void DrawCell(std::uint16_t value, int x, int y) {
    if (Hooks().drawCell) Hooks().drawCell(value, x, y);
}
void DrawObject(std::uint16_t object) {
    if (Hooks().drawObject) Hooks().drawObject(object);
}
void CopyCellToView(int x, int y) {
    if (Hooks().copyCellToView) Hooks().copyCellToView(x, y);
}
void ShowReach(std::uint16_t object, bool show) {
    if (Hooks().showReach) Hooks().showReach(object, show);
}
void ShowMessage(std::string_view text) {
    if (Hooks().showMessage) Hooks().showMessage(text);
}
}  // namespace hooks
