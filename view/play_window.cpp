/*
 * Builds the play window, wires its events and connects the game's rules to its drawing. The
 * constructor binds each control to a handler, several of which are defined in other sources such
 * as the map-mouse code. Activation prepares the card bitmaps and, at a mission's start or after a
 * load, runs the one-time setup; painting then redraws every part from the game variables. Showing
 * and hiding switch the map views between the window and their off-screen surface. In the other
 * direction, InstallPlayWindowHooks fills the hook table through which game code draws, reports
 * and waits.
 */
#include "view/play_window.h"

#include <string>

#include "engine/movement/turn_cycle.h"
#include "engine/opponent/computer_turn.h"
#include "forms/play_window_layout.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "view/air_deployment.h"
#include "view/delay.h"
#include "view/map_views.h"
#include "view/mini_map.h"
#include "view/sound_effects.h"
#include "view/sprite_sheets.h"
#include "view/unit_card.h"

using namespace platform::colors;

namespace {

// Set by the constructor, so the functions below can ask about the window without calling Form1(),
// which would build it.
TForm1* created = nullptr;

}  // namespace

// The handlers capture this, which stays valid because the window lives in Form1's static until
// the program ends. The lambdas drop the event arguments that the methods don't take.
TForm1::TForm1() : layout_(*this, forms::PlayWindowLayout()) {
    created = this;
    // Aircraft armed before the window was made wait for its prompt.
    TMavion.SetEnabled(AirDeployPending != 0);
    SetName("Form1");
    SetActiveControl(&LBinfo);
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnClose = [this](platform::Form&, platform::CloseAction&) { FormClose(); };
    OnKeyDown = [this](platform::Control&, int& key, platform::ShiftState s) { FormKeyDown(key, s); };
    OnShow = [this](platform::Form&) { Shown(); };
    OnHide = [this](platform::Form&) { Hidden(); };
    OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { StopScrolling(); };

    EKR.OnMouseDown = [this](platform::Control&, platform::MouseButton b, platform::ShiftState s,
                             int x, int y) { EKRMouseDown(b, s, x, y); };
    EKR.OnMouseMove = [this](platform::Control&, platform::ShiftState s, int x, int y) {
        EKRMouseMove(s, x, y);
    };
    EKR.OnMouseUp = [this](platform::Control&, platform::MouseButton b, platform::ShiftState s,
                           int x, int y) { EKRMouseUp(b, s, x, y); };
    btSTAND.OnClick = [this](platform::Control&) { btSTANDClick(); };
    BtREPAIR.OnClick = [this](platform::Control&) { BtREPAIRClick(); };

    Plevi.OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { PleviMouseMove(); };
    Pdesni.OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { PdesniMouseMove(); };
    Pgore.OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { PgoreMouseMove(); };
    Pdole.OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { PdoleMouseMove(); };
    // Movement over these controls stops map scrolling, as it does over the bare window and the
    // map box. The four edge panels above have handlers of their own instead.
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &SMPBox, &Panel1, &PBAVION, &LBinfo, &btHQ, &sbtSTR, &BTinfo, &btSTAND, &BtREPAIR})
        c->OnMouseMove = [this](platform::Control&, platform::ShiftState, int, int) { StopScrolling(); };
    SMPBox.OnMouseDown = [this](platform::Control&, platform::MouseButton, platform::ShiftState, int x,
                                int y) { SMPBoxMouseDown(x, y); };
    sbtSTR.OnClick = [this](platform::Control&) { sbtSTRClick(); };
    T1SKROL.OnTimer = [this](platform::Timer&) { T1SKROLTimer(); };
    Tblink.OnTimer = [this](platform::Timer&) { TblinkTimer(); };

    PBAVION.OnMouseDown = [this](platform::Control&, platform::MouseButton, platform::ShiftState, int x,
                                 int y) { PBAVIONMouseDown(x, y); };
    TMavion.OnTimer = [this](platform::Timer&) { TMavionTimer(); };

    btHQ.OnClick = [this](platform::Control&) { btHQClick(); };
    BtPARE.OnClick = [this](platform::Control&) { BtPAREClick(); };
    BTinfo.OnClick = [this](platform::Control&) { BTinfoClick(); };
}

// The window is built at the first call, whoever makes it; later calls return the same object.
TForm1& Form1() {
    static TForm1 form;
    return form;
}

// Answers false before the window exists and doesn't create it.
bool PlayWindowShown() { return created && created->Visible(); }

void ArmAirDeployment() {
    AirDeployPending = 1;
    // A window still to be made starts its prompt timer itself.
    if (created) created->TMavion.SetEnabled(true);
}

void TForm1::Shown() {
    files_.NewShowing();
    sidePictureDrawn_ = false;
    // The views and the mini-map draw on the window while it is shown.
    SetMapViewBox(&EKR);
    SetMiniMapControls(this, &SMPBox);
    // The box is empty until LayoutMiniMap has run once; until then SMPBox keeps the bounds it
    // has.
    if (!MiniMapBox.IsEmpty())
        SMPBox.SetBounds(MiniMapBox.left, MiniMapBox.top, MiniMapBox.Width(), MiniMapBox.Height());
}

// With null controls the map views and the mini-map go back to their off-screen surfaces, so
// drawing while the window is hidden still has a target.
void TForm1::Hidden() {
    files_.EndShowing();
    SetMapViewBox(nullptr);
    SetMiniMapControls(nullptr, nullptr);
}

// The clip is the current one cut off at Panel1's top edge, so card drawing can't run over the
// panel. Repeated calls give the same clip while the panel stays put.
platform::Canvas& TForm1::CardCanvas() {
    platform::Canvas& c = ISPIS.Canvas();
    // The panel is a window of its own over the lower end of the card box.
    c.SetClipRect(c.EffectiveClip().Intersect({0, 0, Width(), Panel1.Top()}));
    return c;
}

// Runs at every activation, not just the first. The upper part may be repeated freely; the mission
// start further down is guarded.
void TForm1::FormActivate() {
    lbENDTURNPORUKA.SetVisible(false);
    SetMaximised(true);
    if (GFINALE == 1) {
        BtPARE.SetVisible(false);
        LbSKOR.SetVisible(false);
        BTinfo.SetVisible(false);
    } else {
        // STAND and REPAIR stand over most of INFO; the developer's button goes on top.
        BTinfo.BringToFront();
    }
    // The flag keeps later activations from reading the pictures again; FormClose frees them and
    // clears it, so the next activation loads them anew.
    if (CardBitmapsCreated == 0) {
        CardBitmap = platform::Bitmap(205, 290);
        OwnCardBack = files_.Picture("BMP\\MENI\\maska.BMP", 205, 285);
        EnemyCardBack = files_.Picture("BMP\\MENI\\maska2.BMP", 205, 156);
        OwnCardBack.SetTransparent(false);
        EnemyCardBack.SetTransparent(false);
        CardBitmapsCreated = 1;
        // The card's size from the start, so that its first drawing moves nothing.
        ISPIS.SetSize(205, 290);
    }
    // At GameTime 5 with JustLoaded 0 this is a plain reactivation and returns; with JustLoaded 1
    // the setup runs, and FormPaint later clears the mark. starting_ stops a second activation
    // that arrives while the setup is still running, when GameTime may still be 0.
    if ((GameTime != 0 && JustLoaded == 0) || starting_) return;

    // The start of a mission (or of a loaded game).
    starting_ = true;
    // Clears starting_ on every way out, an exception included; left set, it would block the start
    // of all later missions.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{starting_};
    btHQ.SetEnabled(true);
    // The mission starts in the tactical view, whatever view the last one ended in.
    StrategicViewShown = false;
    sbtSTR.SetCaption("STR");
    // Either side of 18 disables the button: the strategic view would span 28 cells, more than
    // such a side has.
    sbtSTR.SetEnabled(MapWidth != 18 && MapHeight != 18);
    btSTAND.SetEnabled(true);
    CreateViewBuffers();
    CopyMarkerImages();
    LayoutMiniMap();
    // The game's part: zones, range masks, the window state, the first turn and its message.
    StartMissionPlay();
    // Comes after StartMissionPlay, so report lines inserted during the start are removed too.
    LBinfo.Clear();
}

void TForm1::FormPaint() {
    DrawMiniMap();
    DrawUnitStrip();
    // The unit card and the deployment list share one place, so just one of them is painted.
    if (AirDeployPending == 0) {
        DrawUnitCard(MarkedObject, true);
        platform::Canvas& map = EKR.Canvas();
        map.GetPen().mode = platform::PenMode::kNotXor;
        map.GetBrush().style = platform::BrushStyle::kClear;
        // Ends a box selection in progress. The map repaint below wipes its outline, and a further
        // not-xor pass would draw it back instead of removing it; EKRMouseUp then does nothing.
        RubberBand = 0;
    } else {
        ShowDeploymentPanel();
    }
    // Fills the lowest 39 pixels of Panel1's height: a height of 150 gives a top of 111.
    IMAGEpaneL.SetBounds(0, Panel1.Height() - 39, 200, 39);
    if (!sidePictureDrawn_) {
        // Read once per showing.
        sidePictureDrawn_ = true;
        IMAGEpaneL.SetPicture(files_.Picture("BMP\\MENI\\MALIbrod.BMP", 200, 39));
    }
    DrawShownView();
    JustLoaded = 0;  // the loaded game's window state is set up
    LBpare.SetCaption("PP: " + std::to_string(PlayerMoney));
}

void TForm1::FormClose() {
    if (CardBitmapsCreated == 1) {
        CardBitmap = platform::Bitmap();
        OwnCardBack = platform::Bitmap();
        EnemyCardBack = platform::Bitmap();
        CardBitmapsCreated = 0;
    }
}

// Asks the keyboard for F4 instead of using the key passed in. The shift state must be exactly
// Alt, so Alt with Shift or Ctrl doesn't quit.
void TForm1::FormKeyDown(int& key, platform::ShiftState shift) {
    (void)key;
    if (!platform::IsKeyDown(platform::KeyF4) || shift.bits != platform::ShiftState::Alt) return;
    QuitGame();
}

// GameOver is set before anything closes. Terminate is used when there is no main form or when
// this window is it.
void TForm1::QuitGame() {
    platform::ShowMessage("GAME OVER. NEXT TIME USE EXIT BUTTON");
    GameOver = 1;
    Close();
    // Closing the main window ends the program.
    if (platform::Form* menu = platform::App().MainForm(); menu && menu != this)
        menu->Close();
    else
        platform::App().Terminate();
}

void TForm1::btHQClick() {
    PlayEffect(253);
    PlayEffect(251);
    hooks::ShowHeadquarters();
}

void TForm1::BtPAREClick() {
    PlayerMoney += 100;
    LBpare.SetCaption("PP:" + std::to_string(PlayerMoney));
}

void TForm1::BTinfoClick() { hooks::ShowGameStateListing(false); }
void TForm1::btGRIDClick() { hooks::ShowGameStateListing(false); }
void TForm1::INFOClick() { hooks::ShowGameStateListing(true); }
void TForm1::Button2Click() { T2MOVE.SetEnabled(!T2MOVE.Enabled()); }

void TForm1::BtENDTURNClick() { ComputerTurn(); }

void TForm1::BtENDClick() {
    ClearGameState();
    ClearCampaignState();
    Close();
}

// The lambdas call Form1() when a hook runs, not here, so installing them doesn't build the
// window. The cell and object drawing hooks are set separately by InstallMapDrawingHooks.
void InstallPlayWindowHooks() {
    GameHooks& h = Hooks();
    // Draws into CellBitmap only; the picture reaches the map once copyCellToView copies that
    // cell.
    h.drawExplosion = [](int image) { ExplosionList.Draw(CellBitmap.GetCanvas(), 0, 0, image); };
    h.drawMapView = DrawShownView;
    h.drawMiniMap = DrawMiniMap;
    h.drawMiniMapStep = DrawMiniMapStep;
    h.drawMiniMapFrame = DrawMiniMapFrame;
    h.drawUnitCard = DrawUnitCard;
    h.drawReportStatRow = DrawReportStatRow;
    h.drawUnitStrip = DrawUnitStrip;
    h.drawRangeCircle = DrawRangeCircle;
    // Given a second time because DrawMapView calls its own pointer after a repaint, not the hook.
    SetRangeCircleDrawer(DrawRangeCircle);
    h.setRepairButton = [](bool on) { Form1().BtREPAIR.SetEnabled(on); };
    h.setHqButton = [](bool on) { Form1().btHQ.SetEnabled(on); };
    h.setPhaseLabel = [](std::string_view caption, platform::Color background, platform::Color text,
                         bool visible) {
        platform::Label& label = Form1().lbENDTURNPORUKA;
        label.SetCaption(std::string(caption));
        label.SetColor(background);
        label.SetFontColor(text);
        label.SetVisible(visible);
        // Paints at once, so the label changes even while the calling game code is still running.
        label.Repaint();
    };
    h.insertReportLine = [](int index, std::string_view line) {
        platform::ListBox& list = Form1().LBinfo;
        // Clamps the index to the list: with 5 lines, -1 inserts at 0, 3 at 3 and 9 at 5, the end.
        list.Insert(index < 0 ? 0 : index > list.Count() ? list.Count() : index, std::string(line));
        list.Repaint();
    };
    h.clearReportLines = [] { Form1().LBinfo.Clear(); };
    h.pointsChanged = [] {
        Form1().LBpare.SetCaption("PP:" + std::to_string(PlayerMoney));
        Form1().LbSKOR.SetCaption("BOD:" + std::to_string(MissionScore));
    };
    h.closePlayWindow = [] {
        Form1().Hide();
        Form1().Close();
    };
    h.delay = Delay;
    h.playEffect = PlayEffect;
    h.showMessage = [](std::string_view text) { platform::ShowMessage(std::string(text)); };
}
