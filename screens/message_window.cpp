/*
 * Shows the numbered notices of the game in one reused window. On activation MessageCode selects
 * the method that fills the five labels, and on painting it selects the background picture, so
 * callers set it before showing the window. Every activation first wipes what the previous message
 * left behind. A key, or a click that began on the window, closes it, and the save button stores
 * the game before closing. Other code reaches the window through the hooks installed at the end.
 */
#include "screens/message_window.h"

#include "forms/message_window_layout.h"
#include "platform/settings.h"
#include "screens/saved_games.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/names.h"
#include "state/scenario.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

using namespace platform::colors;

namespace {

// Keeps at most n bytes; a shorter text comes back unchanged.
std::string Cut(std::string s, std::size_t n) {
    if (s.size() > n) s.resize(n);
    return s;
}

std::string Turn() { return std::to_string(GameTime); }

}  // namespace

TF70_PORUKA::TF70_PORUKA() : layout_(*this, forms::MessageWindowLayout()) {
    SetName("F70_PORUKA");
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) {
        files_.NewShowing();
        // The window object is reused, so a press from an earlier showing must be forgotten here,
        // or the first stray release would close the new message.
        pressed_ = false;
    };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    OnKeyDown = [this](platform::Control&, int& key, platform::ShiftState) {
        // Clearing the key marks it as used, so that it has no further effect after the window
        // closes.
        key = platform::KeyNone;
        CloseMessage();
    };
    BTsave.OnClick = [this](platform::Control&) { BTsaveClick(); };
    // A click is a press and a release on the window: the release of the press that opened it
    // (a placing click on the map, a right press whose move ended the turn) closes nothing.
    auto press = [this](platform::Control&, platform::MouseButton, platform::ShiftState, int, int) {
        pressed_ = true;
    };
    auto close = [this](platform::Control&) {
        if (pressed_) CloseMessage();
    };
    // The labels and the flag lie on top of the form and take the mouse themselves, so each needs
    // the same pair of handlers. They share pressed_, whichever of them was pressed. BTsave is
    // left out because it has its own click.
    for (platform::Control* c :
         std::initializer_list<platform::Control*>{this, &IMzastava, &LB1, &LB2, &LB3, &LB4, &lb5}) {
        c->OnMouseDown = press;
        c->OnClick = close;
    }
}

TF70_PORUKA& F70_PORUKA() {
    static TF70_PORUKA window;
    return window;
}

// The air force notices 51, 52 and 54 share one picture, and port messages have one for a port
// gained (101 to 130) and one for a port lost (131 to 160). Any other code gets the general
// picture.
const char* MessagePicture(int kind) {
    if (kind == 51 || kind == 52 || kind == 54) return "AVIO.JPG";
    if (kind >= 101 && kind <= 130) return "LUKAPC.JPG";
    if (kind >= 131 && kind <= 160) return "LUKA.JPG";
    return "PORUKA.JPG";
}

// The current turn counts as one still to play, hence the added 1. With limit 10, turn 7 gives "4
// TURNS", turn 9 gives "2 TURNS", turn 10 gives "LAST TURN" and turn 11 gives "-".
std::string TurnsLeft(int limit, int turn) {
    const int left = limit - turn;
    if (left > 0) return std::to_string(left + 1) + " TURNS";
    if (left == 0) return "LAST TURN";
    return "-";
}

// Colours, captions and the save button are reset before the switch, because the message methods
// set only the lines they need and text from the last message would otherwise remain. Codes
// without a branch, such as 5 to 50 or 161 to 249, show an empty window with the flag.
void TF70_PORUKA::FormActivate() {
    for (platform::Label* l : {&LB1, &LB2, &LB3, &LB4}) l->SetFontColor(kNavy);
    platform::Font bold = LB2.Font();
    bold.bold = true;
    LB2.SetFont(bold);
    BTsave.SetVisible(false);
    const int kind = MessageCode;
    if (kind == 53) LB2.SetFontColor(kRed);
    for (platform::Label* l : {&LB1, &LB2, &LB3, &LB4, &lb5}) l->SetCaption("");

    switch (kind) {
        case 1: TurnMessage(); break;
        case 2: AirplaneTurnMessage(); break;
        case 3: VictoryTurnMessage(); break;
        case 4: DefeatTurnMessage(); break;
        default:
            if (kind == 51 || kind == 52 || kind == 54) {
                for (platform::Label* l : {&LB1, &LB2, &LB3, &LB4}) l->SetFontColor(kYellow);
                InfoMessage();
            } else if (kind == 53 || (kind >= 55 && kind <= 100)) {
                InfoMessage();
            } else if (kind >= 101 && kind <= 160) {
                const platform::Color lines = kind <= 130 ? kNavy : kRed;
                LB1.SetFontColor(kBlack);
                LB2.SetFontColor(lines);
                LB3.SetFontColor(lines);
                PortMessage();
            } else if (kind >= 250) {
                WarningMessage();
            }
            break;
    }

    // The flag of the player's nation; a port the computer took shows the computer's.
    if (PlayerNation == 0) PlayerNation = 1;
    platform::Bitmap flag(IMzastava.Width(), IMzastava.Height());
    FlagList.Draw(flag.GetCanvas(), 0, 0, PlayerNation - 1);
    // Drawn over the player's flag in the same bitmap; with no computer nation set, the player's
    // flag stays.
    if (kind >= 131 && kind <= 160 && ComputerNation != 0) FlagList.Draw(flag.GetCanvas(), 0, 0, ComputerNation - 1);
    IMzastava.SetPicture(flag);
}

void TF70_PORUKA::FormPaint() {
    Canvas().Draw(0, 0, files_.Picture(std::string("BMP\\MENI\\") + MessagePicture(MessageCode), Width(), Height()));
}

void TF70_PORUKA::CloseMessage() {
    Hide();
    Close();
    // The message can also open from the menu, as kind 53 does, so the play window is repainted
    // only when it is up.
    if (PlayWindowShown()) Form1().EKR.Repaint();
}

// The inner block ends the life of the counter guard before the window closes, so GameTime is
// lowered only while SaveGame runs and comes back even if that throws. Saving in turn 8 therefore
// writes 7.
void TF70_PORUKA::BTsaveClick() {
    {
        // The turn counter is the same afterwards, whatever the save did.
        struct Turn {
            Turn() { --GameTime; }
            ~Turn() { ++GameTime; }
        } completed;
        SaveGame();
    }
    BTsave.SetVisible(false);
    Close();
}

// Once the game is over this returns at once, leaving the labels blank and the save button hidden.
// The text follows the first objective, whose values already include the difficulty shift.
void TF70_PORUKA::TurnMessage() {
    if (GameOver != 0) return;
    BTsave.SetVisible(true);
    const int n = GameTime;
    LB1.SetCaption("TURN " + Turn());
    const ObjectiveRecord& o = MissionObjectives[1];
    switch (o.type) {
        case ObjectiveTakePorts:
        case ObjectiveDestroyType:
        case ObjectiveDestroyAll:
            // For these types each threshold is a turn number, so each victory grade has its own
            // countdown.
            LB3.SetCaption("MAJOR VICTORY: " + TurnsLeft(o.threshold1, n));
            LB4.SetCaption("VICTORY: " + TurnsLeft(o.threshold2, n));
            lb5.SetCaption("MINOR VICTORY: " + TurnsLeft(o.threshold3, n));
            break;
        case ObjectiveHoldPorts:
        case ObjectiveEscort: {
            const std::string what = o.type == ObjectiveHoldPorts ? " friendly Major Ports" : " escorted ships";
            // Here a single turn limit runs, and the thresholds are numbers of ports or ships to
            // reach for each grade.
            LB2.SetCaption("Time left: " + TurnsLeft(o.turnLimit, n));
            LB3.SetCaption("Major victory: " + std::to_string(o.threshold1) + what);
            LB4.SetCaption("Victory: " + std::to_string(o.threshold2) + what);
            lb5.SetCaption("Minor victory: " + std::to_string(o.threshold3) + what);
            break;
        }
        default:
            break;
    }
}

void TF70_PORUKA::AirplaneTurnMessage() {
    LB1.SetCaption("TURN" + Turn());
    LB2.SetCaption("AIRPLANE");
}

void TF70_PORUKA::VictoryTurnMessage() {
    LB1.SetCaption(Turn() + ". TURN");
    LB2.SetCaption("VICTORY");
}

void TF70_PORUKA::DefeatTurnMessage() {
    LB1.SetCaption(Turn() + ". TURN");
    LB2.SetCaption("DEFEAT");
}

void TF70_PORUKA::InfoMessage() {
    const int kind = MessageCode;
    auto lines = [this](const char* l1, const char* l2, const char* l3, const char* l4) {
        LB1.SetCaption(l1);
        LB2.SetCaption(l2);
        LB3.SetCaption(l3);
        LB4.SetCaption(l4);
    };
    switch (kind) {
        case 51:
            lines("INFORMATION", "Air Force deployment is complete.", "Continue the mission", "");
            break;
        case 52:
            lines("INFORMATION", "Deploy Air Force units:", "1. Left click to select plane",
                  "2. Left click to deploy on map");
            break;
        case 53: {
            const platform::Settings& s = platform::GetSettings();
            LB1.SetCaption(Cut("TV:VENDRIK " + VersionText.Str() + VersionSuffix.Str() + std::to_string(BuildNumber), 40));
            LB2.SetCaption(s.makerWebAddress);
            LB3.SetCaption("Check for new updates and missions");
            LB4.SetCaption(s.rightsNotice);
            lb5.SetCaption(s.rightsYears);
            break;
        }
        case 54:
            lines("INFORMATION", "Air unit must be placed on", "clear land in radius of 3 squares",
                  "around friendly controlled port");
            break;
        case 55:
            lines("INFORMATION", "", "YOUR NEXT MISSION:", "");
            // The mission's name travels as the window caption, so the caller sets it through the
            // setMessageCaption hook before showing the window.
            lb5.SetCaption(Cut(Caption(), 40));
            break;
        case 57:
            lines("INFORMATION", "", "OUT OF RESOURCES", "");
            break;
        default:
            // Codes 60 to 100 have no lines of their own and get just the title; 56 and 59 stay
            // blank.
            if (kind >= 60 && kind <= 100) LB1.SetCaption("INFORMATION");
            break;
    }
}

// The code carries both the event and the port number: 105 reports port 5 as liberated, 135 the
// same port as conquered by the enemy.
void TF70_PORUKA::PortMessage() {
    const int kind = MessageCode;
    const int port = kind <= 130 ? kind - 100 : kind - 130;
    LB1.SetCaption(Turn() + ". TURN");
    LB2.SetCaption(kind <= 130 ? "You have liberated" : "Enemy has conquered");
    // A port number beyond the list names no port.
    LB3.SetCaption(port <= MaxPorts ? PortLabel(port) : "");
}

void TF70_PORUKA::WarningMessage() {
    const char* lines[6][3] = {
        {"There is not any free land area", "near your ports to deploy planes.",
         "Planes can be placed 3 fields around port"},
        {"Factories under heavy attack", "You cant purchase any ship/plane in this mission.", ""},
        {"Storm ocean", "You cant have subs in this mission.", ""},
        {"Bad airfields on islands.", "You cant have planes in this mission.", ""},
        {"Bad weather.", "You cant have planes or carriers", "in this mission"},
        {"You dont control any port", "to deploy planes around", ""},
    };
    // Codes 250 to 255 pick rows 0 to 5, so 252 gives the storm warning; a higher code leaves the
    // labels empty. A new row needs the upper bound raised with it.
    const int k = MessageCode - 250;
    if (k < 0 || k > 5) return;
    LB1.SetCaption("WARNING");
    LB2.SetCaption(lines[k][0]);
    LB3.SetCaption(lines[k][1]);
    LB4.SetCaption(lines[k][2]);
}

void InstallMessageWindowHooks() {
    GameHooks& h = Hooks();
    // ShowModal returns only after the player has closed the message, so the calling code waits
    // here.
    h.showMessageWindow = [] { F70_PORUKA().ShowModal(); };
    h.setMessageCaption = [](std::string_view caption) { F70_PORUKA().SetCaption(std::string(caption)); };
    h.closeMessageWindow = [] {
        if (F70_PORUKA().Visible()) F70_PORUKA().Close();
    };
}
