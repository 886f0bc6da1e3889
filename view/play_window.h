// The play window TForm1: the map, the mini-map, the unit card, the air-deployment list, the
// report list and the side panel's buttons, with the handlers of its mouse, keys and timers.
// Its layout is forms/play_window_layout.h; the handlers are split by topic over view/.
#pragma once
#include <cstdint>

#include "forms/layout.h"
#include "platform/app.h"
#include "platform/bitmap.h"
#include "platform/geometry.h"
#include "platform/widgets.h"
#include "view/screen_files.h"

class TForm1 : public platform::Form {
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
    forms::Layout layout_;

public:
    platform::PaintBox& EKR = layout_.Get<platform::PaintBox>("EKR");          // the map view
    platform::PaintBox& ISPIS = layout_.Get<platform::PaintBox>("ISPIS");      // card or group list
    platform::PaintBox& PBAVION = layout_.Get<platform::PaintBox>("PBAVION");  // air deployment
    platform::PaintBox& SMPBox = layout_.Get<platform::PaintBox>("SMPBox");    // mini-map
    platform::PaintBox& Plevi = layout_.Get<platform::PaintBox>("Plevi");      // edge-scroll strips
    platform::PaintBox& Pgore = layout_.Get<platform::PaintBox>("Pgore");
    platform::PaintBox& Pdole = layout_.Get<platform::PaintBox>("Pdole");
    platform::PaintBox& Pdesni = layout_.Get<platform::PaintBox>("Pdesni");
    platform::Panel& Panel1 = layout_.Get<platform::Panel>("Panel1");
    platform::Image& IMAGEpaneL = layout_.Get<platform::Image>("IMAGEpaneL");
    platform::SpeedButton& btHQ = layout_.Get<platform::SpeedButton>("btHQ");
    platform::SpeedButton& sbtSTR = layout_.Get<platform::SpeedButton>("sbtSTR");
    platform::Label& LbSKOR = layout_.Get<platform::Label>("LbSKOR");
    platform::Button& BTinfo = layout_.Get<platform::Button>("BTinfo");
    platform::Button& BtPARE = layout_.Get<platform::Button>("BtPARE");
    platform::ListBox& LBinfo = layout_.Get<platform::ListBox>("LBinfo");
    platform::Label& lbT = layout_.Get<platform::Label>("lbT");
    platform::Label& LBpare = layout_.Get<platform::Label>("LBpare");
    platform::Label& lbX = layout_.Get<platform::Label>("lbX");
    platform::Label& lbY = layout_.Get<platform::Label>("lbY");
    platform::Label& lbENDTURNPORUKA = layout_.Get<platform::Label>("lbENDTURNPORUKA");
    platform::Button& btSTAND = layout_.Get<platform::Button>("btSTAND");
    platform::Button& BtREPAIR = layout_.Get<platform::Button>("BtREPAIR");

    platform::Timer T1SKROL{30, false};  // edge scrolling
    platform::Timer T2MOVE{300, true};   // runs, does nothing
    platform::Timer Tblink{300, true};   // selection blinking
    platform::Timer TMavion{10, false};  // air-deployment prompt: ticks only while aircraft wait

private:
    void Shown();
    void Hidden();
    bool starting_ = false;  // a mission's first activation is running
    ScreenFiles files_;
    bool sidePictureDrawn_ = false;
};

// The one play window, created on first use; it lives until the program ends.
TForm1& Form1();

// Whether the play window is shown (without making it): a close request from the desktop then
// takes its Alt+F4 way out, TForm1::QuitGame, instead of the menu's EXIT GAME.
bool PlayWindowShown();

// Bought aircraft wait for their deployment: AirDeployPending 1 and the prompt timer running.
// The purchase's FINISH calls it, and a load that finds aircraft not yet placed.
void ArmAirDeployment();

// Hands the play window's drawing, report list, buttons, labels, pauses, sound and message box
// to the game's hooks.
void InstallPlayWindowHooks();
