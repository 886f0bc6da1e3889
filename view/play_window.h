// The play window TForm1: the map, the mini-map, the unit card, the air-deployment list, the
// report list and the side panel's buttons, with the handlers of its mouse, keys and timers.
// Its layout is forms/play_window_layout.h; the handlers are split by topic over view/.
#pragma once
#include <cstdint>

#include "forms/play_window_layout.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"

class TForm1 : public TForm1Layout {
public:
    TForm1();

    // --- Window and activation (play_window.cpp) ---
    void FormActivate();
    void FormPaint();
    void FormClose();
    void FormKeyDown(int& key, platform::ShiftState shift);
    void btHQClick();
    // Developer handlers: BtPARE and BTinfo are hidden in release; the others have no button.
    void BtPAREClick();
    void BTinfoClick();
    void btGRIDClick();
    void INFOClick();
    void Button2Click();
    void BtENDTURNClick();
    void BtENDClick();
    // The Alt+F4 way out: the game-over message, the window closed, the program ended.
    void QuitGame();

    // --- Map clicks and orders (map_clicks.cpp) ---
    void EKRMouseDown(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void EKRMouseMove(platform::ShiftState shift, int x, int y);
    void EKRMouseUp(platform::MouseButton button, platform::ShiftState shift, int x, int y);
    void btSTANDClick();
    void BtREPAIRClick();

    // --- Scrolling and view switching (scrolling.cpp) ---
    void PleviMouseMove();
    void PdesniMouseMove();
    void PgoreMouseMove();
    void PdoleMouseMove();
    // The window, the mini-map, the panel, the list boxes and the buttons stop edge scrolling.
    void StopScrolling();
    void T1SKROLTimer();
    void SMPBoxMouseDown(int x, int y);
    void sbtSTRClick();
    void TblinkTimer();

    // --- Air deployment (air_deployment.cpp) ---
    void PBAVIONMouseDown(int x, int y);
    void TMavionTimer();

    // Where a picture of the card lands: ISPIS's canvas, kept off the side panel below it.
    platform::Canvas& CardCanvas();
    // Reports a missing picture once per showing of the window (the picture's area is then
    // drawn black).
    void ReportMissingPicture(const std::exception& error);

    // The card pictures, alive from the first activation until the window closes.
    platform::Bitmap CardBitmap;
    platform::Bitmap OwnCardBack;
    platform::Bitmap EnemyCardBack;
    std::uint8_t CardBitmapsCreated = 0;

    // The box selection: where the press was, and the corner the mouse has reached.
    platform::Point RubberBandStart;
    platform::Point RubberBandEnd;
    std::uint16_t ScrollDirection = 0;  // 1 left, 2 right, 3 up, 4 down
    std::uint8_t BlinkPhase = 0;

private:
    void Shown();
    void Hidden();
    bool starting_ = false;        // a mission's first activation is running
    bool pictureReported_ = false;  // this showing has reported a missing picture
    bool sidePictureDrawn_ = false;
};

// The one play window, created on first use; it lives until the program ends.
TForm1& Form1();

// Whether the play window is shown: a close request from the desktop then takes the window's
// Alt+F4 way out (TForm1::QuitGame) instead of the menu's EXIT GAME.
bool PlayWindowShown();

// Bought aircraft wait for their deployment: AirDeployPending 1 and the prompt timer running.
// The purchase's FINISH calls it.
void ArmAirDeployment();

// Hands the play window's drawing, report list, buttons, labels, pauses, sound and message box
// to the game's hooks.
void InstallPlayWindowHooks();
