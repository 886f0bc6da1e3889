/*
 * Lists the player's living units with rows of coloured squares for their values, and leads to the
 * other windows of the mission. Each paint reads the shared object table, unit types and
 * objectives afresh, so the list keeps no copy that could grow old. Some buttons open something
 * further without closing this window; the others close it on the way back to the game, out of the
 * mission or out of the program. The two that quit ask first, then set GameOver before they close
 * anything.
 */
#include "screens/headquarters.h"

#include <string>

#include "engine/opponent/mission_end.h"
#include "forms/headquarters_layout.h"
#include "platform/app.h"
#include "platform/dialogs.h"
#include "screens/forces_overview.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/purchase_screen.h"
#include "screens/screen_drawing.h"
#include "screens/tutorial.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

using namespace platform::colors;
using screen::Box;
using screen::Shadowed;
using screen::UseFont;

namespace {

// Two columns of 21 rows: the last row starts at 72 + 25 * 20 = 572 and its icon ends at 593.
// Slots above 42 are not listed.
constexpr int kListedSlots = 42;
constexpr int kLeftColumnSlots = 21;

bool Confirmed(const char* question) {
    return platform::MessageBox(question, "Confirm", platform::MessageButtons::YesNo,
                                platform::MessageIcon::Question) == platform::mrYes;
}

// The mode is set first because the paint reads it, and Invalidate makes an overview that is
// already open repaint in the new mode.
void ShowOverview(std::uint8_t mode) {
    ForceViewMode = mode;
    F90_FLOTA().Show();
    F90_FLOTA().Invalidate();
}

}  // namespace

// Looks at objective 1 alone. The enemy count is taken from the living slots at the call, so it is
// current whenever the window paints.
std::string ObjectiveLine() {
    const ObjectiveRecord& objective = MissionObjectives[1];
    if (objective.type == ObjectiveEscort)
        return "MISSION OBJECTIVE: Safely escorted ships: " + std::to_string(objective.progress);
    if (objective.type == ObjectiveDestroyAll) {
        int n = 0;
        for (int i = 1; i <= ComputerSlotCount; ++i)
            if (ObjectTable[ComputerObjectBase + i].alive) ++n;
        return "TOTAL ACTIVE ENEMY UNITS: " + std::to_string(n);
    }
    return {};
}

TF95_HQ::TF95_HQ() : layout_(*this, forms::HeadquartersLayout()) {
    OnPaint = [this](Control&) { FormPaint(); };
    // Uncovered again (a purchase, an overview, the introduction closed over it): the list
    // is drawn anew.
    OnActivate = [this](Form&) { Invalidate(); };
    OnShow = [this](Form&) { files_.NewShowing(); };
    OnHide = [this](Form&) { files_.EndShowing(); };
    btBUY.OnClick = [this](Control&) { btBUYClick(); };
    BTobj.OnClick = [this](Control&) { BTobjClick(); };
    btORDER.OnClick = [this](Control&) { btORDERClick(); };
    btLOSSES.OnClick = [this](Control&) { btLOSSESClick(); };
    sbtTUTOR.OnClick = [this](Control&) { sbtTUTORClick(); };
    btHELP.OnClick = [this](Control&) { btHELPClick(); };
    btEND.OnClick = [this](Control&) { btENDClick(); };
    btWIN.OnClick = [this](Control&) { btWINClick(); };
    btRETURN.OnClick = [this](Control&) { btRETURNClick(); };
}

void TF95_HQ::FormPaint() {
    Canvas().Draw(0, 0, files_.Picture("\\BMP\\MENI\\HQ.BMP", 800, 600));
    screen::ShowFlag(IMzastava, PlayerNation);
    DrawOrderOfBattle();
}

void TF95_HQ::DrawOrderOfBattle() {
    platform::Canvas& c = Canvas();
    c.SetFont(Font());
    c.GetBrush().style = platform::BrushStyle::kClear;
    if (const std::string line = ObjectiveLine(); !line.empty()) {
        const bool escort = MissionObjectives[1].type == ObjectiveEscort;
        if (!escort) c.GetFont().bold = true;
        c.GetFont().SetSize(ScaledPoints(escort ? 10 : 11));
        c.SetPen({kBlack, 1});
        Shadowed(c, 179, 25, line, kYellow, kBlack);
    }
    c.GetFont().bold = false;
    c.GetFont().SetSize(ScaledPoints(9));
    auto headings = [&](int dx) {
        c.GetFont().color = kRed;
        c.TextOut(179 + dx, 56, "Fire");
        c.GetFont().color = kBlack;
        c.TextOut(214 + dx, 56, "Armor");
        c.GetFont().color = kNavy;
        c.TextOut(265 + dx, 56, "Speed");
    };
    headings(0);
    int living = 0;
    for (int i = 1; i <= PlayerSlotCount; ++i)
        if (PlayerSlotAlive(i)) ++living;
    if (living >= 22) {
        headings(300);
        c.SetPen({kBlack, 1});
        c.MoveTo(305, 49);
        c.LineTo(305, 595);
    }
    int x = 10, r = 0;
    bool right = false;
    const int last = PlayerSlotCount < kListedSlots ? PlayerSlotCount : kListedSlots;
    for (int i = 1; i <= last; ++i) {
        if (!PlayerSlotAlive(i)) continue;
        const ObjectRecord& o = ObjectTable[PlayerObjectBase + i];
        const UnitTypeRecord& t = UnitType(o.type);
        // The column goes by slot number, the row by the living units drawn so far in that column.
        // With slots 1, 5, 22 and 23 alive, the first two stand at y 72 and 97 on the left, the
        // others at the same heights on the right.
        if (i > kLeftColumnSlots && !right) {
            right = true;
            x = 310;
            r = 0;
        }
        const int y = 72 + 25 * r;
        c.GetFont().SetSize(ScaledPoints(9));
        c.SetPen({kBlack, 1});
        c.SetBrush({kYellow, platform::BrushStyle::kSolid});
        c.GetFont().color = kBlack;
        c.TextOut(x, y, t.classCode.View());
        c.GetBrush().style = platform::BrushStyle::kClear;
        Shadowed(c, x + 20, y, o.name.View(), kNavy, kYellow);
        screen::DrawIconThumbnail(c, t.iconRow * 8, {x + 141, y, x + 162, y + 21});
        // The second half of a two-cell ship goes to the left of the first and comes from the next
        // icon row.
        if (IsTwoCellType(o.type)) screen::DrawIconThumbnail(c, (t.iconRow + 1) * 8, {x + 120, y, x + 141, y + 21});
        // One square for each point, 5 pixels apart; 0 draws none. In the left column 3 shots give
        // squares at 182, 187 and 192, under the heading Fire.
        auto squares = [&](int value, int offset, platform::Color colour) {
            for (int b = 1; b <= value; ++b) {
                const int X = x + 170 + offset + 5 * (b - 1);
                Box(c, colour, X, y + 5, X + 3, y + 8);
            }
        };
        squares(o.shots, 2, kRed);
        squares(o.armour, 35, kBlack);
        squares(o.moveRange, 88, kNavy);
        ++r;
    }
}

// The play window is hidden before the purchase screen comes up; the headquarters is not closed
// here.
void TF95_HQ::btBUYClick() {
    hooks::PlayEffect(253);
    Form1().Hide();
    ShowPurchaseScreen();
}

void TF95_HQ::BTobjClick() {
    hooks::PlayEffect(253);
    F08_UVOD().Show();
}

void TF95_HQ::btORDERClick() {
    hooks::PlayEffect(253);
    ShowOverview(1);
}

void TF95_HQ::btLOSSESClick() {
    hooks::PlayEffect(253);
    ShowOverview(2);
}

void TF95_HQ::sbtTUTORClick() { ShowTutorial(); }

void TF95_HQ::btHELPClick() {
    hooks::PlayEffect(253);
    OpenHelpPage();
}

void TF95_HQ::btENDClick() {
    hooks::PlayEffect(253);
    // Any answer but Yes leaves the mission as it was. On Yes the result is stored and both
    // windows are told to close before FinishMission is called.
    if (!Confirmed(QuitMissionQuestion)) return;
    GameOver = 1;
    MissionResult = 100;
    Close();
    hooks::ClosePlayWindow();
    FinishMission();
}

// Unlike btENDClick, this leaves MissionResult alone and does not call FinishMission; it closes
// the application's main form instead, if there is one.
void TF95_HQ::btWINClick() {
    hooks::PlayEffect(253);
    if (!Confirmed(QuitGameQuestion)) return;
    GameOver = 1;
    Close();
    hooks::ClosePlayWindow();
    if (platform::Form* menu = platform::App().MainForm()) menu->Close();
}

void TF95_HQ::btRETURNClick() {
    hooks::PlayEffect(253);
    Close();
    Form1().Show();
}

TF95_HQ& F95_HQ() {
    static TF95_HQ* form = new TF95_HQ;
    return *form;
}

void InstallHeadquartersHooks() {
    Hooks().showHeadquarters = [] { F95_HQ().ShowModal(); };
}
