/*
 * Passes calls from the game state and the engine up to whatever routines the view and the screens
 * have installed. One GameHooks set holds those routines, and each wrapper looks up its member
 * there at the moment of the call, so a newly installed routine takes effect from the next call.
 * File faults take an extra step: ShowFileFault remembers the last text and drops an immediate
 * repeat before it reaches ShowMessage.
 */
#include "state/hooks.h"

#include <string>
#include <utility>

namespace {
GameHooks& Installed() {
    // A local static is built on first use, so hooks can be installed even from another file's
    // static initialiser.
    static GameHooks h;
    return h;
}

// Calls an installed hook; an empty one does nothing.
template <class F, class... A>
void Call(const F& f, A&&... a) {
    // Calling an empty std::function would throw std::bad_function_call, so this test is what
    // makes an uninstalled hook harmless.
    if (f) f(std::forward<A>(a)...);
}
}  // namespace

GameHooks& Hooks() { return Installed(); }
// The whole set is replaced: a member left empty in the argument drops the routine installed there
// before.
void InstallHooks(GameHooks hooks) { Installed() = std::move(hooks); }
void ResetHooks() { Installed() = GameHooks{}; }

namespace hooks {
void DrawCell(std::uint16_t value, int x, int y) { Call(Hooks().drawCell, value, x, y); }
void DrawObject(std::uint16_t object) { Call(Hooks().drawObject, object); }
void CopyCellToView(int x, int y) { Call(Hooks().copyCellToView, x, y); }
void DrawExplosion(int image) { Call(Hooks().drawExplosion, image); }
void ShowReach(std::uint16_t object, bool show) { Call(Hooks().showReach, object, show); }

void DrawMapView() { Call(Hooks().drawMapView); }
void DrawMiniMap() { Call(Hooks().drawMiniMap); }
void DrawMiniMapStep(int ox, int oy, int nx, int ny) {
    Call(Hooks().drawMiniMapStep, ox, oy, nx, ny);
}
void DrawMiniMapFrame(int x, int y) { Call(Hooks().drawMiniMapFrame, x, y); }

void DrawUnitCard(std::uint16_t object, bool show) { Call(Hooks().drawUnitCard, object, show); }
void DrawReportStatRow(std::uint16_t object, int row) {
    Call(Hooks().drawReportStatRow, object, row);
}
void DrawUnitStrip() { Call(Hooks().drawUnitStrip); }
void DrawRangeCircle(std::uint16_t object) { Call(Hooks().drawRangeCircle, object); }
void SetRepairButton(bool enabled) { Call(Hooks().setRepairButton, enabled); }
void SetHqButton(bool enabled) { Call(Hooks().setHqButton, enabled); }
void SetPhaseLabel(std::string_view caption, platform::Color background, platform::Color text,
                   bool visible) {
    Call(Hooks().setPhaseLabel, caption, background, text, visible);
}
void InsertReportLine(int index, std::string_view line) {
    Call(Hooks().insertReportLine, index, line);
}
void ClearReportLines() { Call(Hooks().clearReportLines); }
void PointsChanged() { Call(Hooks().pointsChanged); }
void ClosePlayWindow() { Call(Hooks().closePlayWindow); }

void Delay(int ms) { Call(Hooks().delay, ms); }
void PlayEffect(std::uint8_t code) { Call(Hooks().playEffect, code); }

void ShowMessage(std::string_view text) { Call(Hooks().showMessage, text); }

namespace {
std::string& LastFileFault() {
    static std::string text;
    return text;
}
}  // namespace

// Only the latest text is kept, so faults A, A, B, A show A, B and A again.
void ShowFileFault(std::string_view text) {
    if (text == LastFileFault()) return;
    // The text is stored before the message is shown, so the same fault raised while the box is
    // open does not open a second one.
    LastFileFault() = text;
    ShowMessage(text);
}
void ForgetFileFault() { LastFileFault().clear(); }
void ShowMessageWindow() { Call(Hooks().showMessageWindow); }
void CloseMessageWindow() { Call(Hooks().closeMessageWindow); }
void ShowEndScreen() { Call(Hooks().showEndScreen); }
void ShowHeadquarters() { Call(Hooks().showHeadquarters); }
void ShowGameStateListing(bool modal) { Call(Hooks().showGameStateListing, modal); }
void ShowMissionIntroduction() { Call(Hooks().showMissionIntroduction); }
void SetMessageCaption(std::string_view caption) { Call(Hooks().setMessageCaption, caption); }
void ShowScoreSubmission() { Call(Hooks().showScoreSubmission); }
}  // namespace hooks
