// A player at the real windows of a whole campaign. At every wait of the game's loops it
// looks at the window on top and does there what a player does: NEW CAMPAIGN on the menu, a
// level, a row of the scenario choice, OK on the briefing, a fleet on the purchase screen, OK
// on the introduction and the picture, clicks on the message windows, the scripted player's
// orders on the play window (the unit clicked, then its move-range dot or target, or STAND),
// OK on the end screen, a name for the hall of fame, and EXIT GAME once the campaign is over.
// On the way it can save at a turn message, leave the mission through the headquarters and
// load the save from the menu. Everything runs on the scripted clock, and every wait is
// bounded: a player with nothing to do for too long, or whose action changes nothing again
// and again, throws ScriptExhausted with the window it was stuck at.
#pragma once
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/movement/board_check.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/draw_grid.h"
#include "platform/headless.h"
#include "platform/widgets.h"
#include "platform/window.h"
#include "screens/difficulty.h"
#include "screens/end_screen.h"
#include "screens/forces_overview.h"
#include "screens/hall_of_fame.h"
#include "screens/headquarters.h"
#include "screens/introduction.h"
#include "screens/main_menu.h"
#include "screens/message_window.h"
#include "screens/picture_popup.h"
#include "screens/purchase_rules.h"
#include "screens/purchase_screen.h"
#include "screens/saved_games.h"
#include "screens/scenario_choice.h"
#include "screens/score_tables.h"
#include "screens/splash.h"
#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "tests/support/mission_ending.h"
#include "tests/support/scripted_player.h"
#include "view/play_window.h"

class CampaignPlayer {
public:
    enum class Mode {
        Play,          // every mission played with the scripted player's plan
        ForceVictory,  // each mission's objective met as soon as its play window opens
    };

    // One showing of the end screen.
    struct MissionEnd {
        int code = 0;            // ScenarioIndex
        int index = 0;           // the campaign's mission index
        std::string title;
        int result = -1;         // MissionResult
        int score = 0;           // MissionScore
        int campaignScore = 0;
        int turns = 0;
        bool campaignFinished = false;
        std::string resultText;  // lbTEXT
        std::string rankText;    // lbRANK
        std::string how;         // the rule that ended it (HowMissionEnded)
        bool forced = false;     // won at once
        CampaignStateRecord campaign{};  // as the end screen shows it
        bool nameAsked = false;  // the name entry came up
        // After a defeat: the menu came next, with the campaign state cleared.
        bool menuNext = false, campaignCleared = false;
    };

    // The first showing of a mission's introduction.
    struct Introduction {
        int code = 0;
        std::string campaignTitle;  // LbIMEkamp
        std::string campaignScore;  // lbKSC
        std::string level;          // lbLEV
        int nation = 0;             // PlayerNation
        long long money = 0;        // PlayerMoney after the set-up
        int startPoints = 0;        // the scenario's
        int carriedPoints = 0;      // the campaign's
        // What the mission before must not leave behind.
        int score = 0;              // MissionScore
        int losses = 0;             // LossList entries
        int result = 0;             // MissionResult
        int gameOver = 0;
    };

    CampaignPlayer(platform::HeadlessBackend& backend, platform::ScriptedClock& clock, std::string campaign, Mode mode)
        : backend_(backend), clock_(clock), campaign_(std::move(campaign)), mode_(mode), planner_(backend) {}

    // Settings, before Start.
    int playFrom = 1;          // in Play mode, the missions before this index are won at once
    int level = 2;             // chosen on the difficulty window: 1 CADET, 2 CAPTAIN, 3 ADMIRAL
    bool saveAndLoad = false;  // SAVE GAME at a turn of the first mission, leave it, load it
    int saveTurn = 2;          // ... at this turn's message
    bool quitAfterLoad = false;  // EXIT TO WINDOWS at the first order after the load
    // At most this many units bought at each introduction, as the scripted player chooses
    // its fleet for the mission's points.
    int fleetSize = 0;
    // After the load, at turn 4: a round of the headquarters (the objective, a purchase, the
    // forces and the losses) and back to the game.
    bool visitHeadquarters = false;
    // In Play mode, a lost mission is played again, up to this many plays in all: from the menu
    // the defeat returns to, the campaign is started anew and the missions before the lost one
    // won at once (as playFrom), so that the lost one is set up afresh. 0: a defeat ends the run.
    int playsPerMission = 0;
    // A mission still going at this turn is a fault (every objective of the campaigns has an
    // end); it is left through the headquarters.
    int turnLimit = 80;
    std::string playerName = "Test Admiral";
    long maxWaits = 4'000'000;  // waits of the whole run
    int maxIdleWaits = 50'000;  // waits in a row with nothing to do
    int maxRepeats = 500;       // actions in a row that change nothing

    // Queues the first step; the game's loop runs the rest.
    void Start() { Queue(); }

    // What happened.
    std::vector<MissionEnd> ends;
    std::vector<Introduction> introductions;
    std::vector<int> missionsOpened;        // the code of each mission whose play window opened
    std::vector<std::string> nextTitles;    // message kind 55: the next mission's title
    std::vector<std::string> faults;        // message boxes of the game and orders that failed
    std::vector<ScoreEntry> campaignTable;  // the campaign table as the hall of fame showed it
    bool saved = false, loaded = false, exited = false;
    std::string saveFile;  // the saved game's file name in SAVE
    CampaignStateRecord campaignAtSave{};    // the campaign when the game was saved
    CampaignStateRecord campaignAfterLoad{};  // ... and at the first turn after the load
    int turnAfterLoad = 0;                    // the turn of that first turn message
    int turnMessagesAfterLoad = 0;            // turn messages shown since the load
    int orders = 0, shots = 0, bought = 0, pictures = 0;
    std::vector<std::string> headquartersVisits;  // the windows opened from the headquarters
    long waits = 0;

private:
    void Queue() {
        backend_.Then([this] { Respond(); });
    }

    // One wait of a loop.
    void Respond() {
        if (++waits > maxWaits) throw platform::ScriptExhausted{"the campaign took more than the allowed waits"};
        const bool acted = Act();
        if (acted) {
            idle_ = 0;
            // An action that changes nothing, again and again, is a player going round in circles.
            const std::string now = Signature();
            same_ = now == signature_ ? same_ + 1 : 0;
            signature_ = now;
            if (same_ > maxRepeats)
                throw platform::ScriptExhausted{"the same action changes nothing at " + TopName() + " (" + now + ")"};
        } else {
            // Nothing to do here (a timer runs, a picture loads): let the clock run on.
            clock_.Advance(10);
            if (++idle_ > maxIdleWaits) throw platform::ScriptExhausted{"nothing to do for too long at " + TopName()};
        }
        if (!exited) Queue();
    }

    // What a player's action changes: the window on top, the selection, the turn, the mode,
    // the units that acted, the points, the view, the purchase grid's row, the waits' count of
    // end screens and messages.
    std::string Signature() const {
        int acted = 0;
        for (int i = 1; i <= PlayerSlotCount; ++i) acted += ObjectTable[PlayerObjectBase + i].acted;
        std::string s = TopName();
        for (long long v : {static_cast<long long>(MarkedObject), static_cast<long long>(GameTime),
                            static_cast<long long>(GameMode), static_cast<long long>(acted), static_cast<long long>(PlayerMoney),
                            static_cast<long long>(ViewX), static_cast<long long>(ViewY),
                            static_cast<long long>(F6_KUPI().DG1.Row()), static_cast<long long>(ends.size()),
                            static_cast<long long>(MissionSerial), static_cast<long long>(MessageCode)})
            s += " " + std::to_string(v);
        return s;
    }

    static platform::Form* Top() {
        const auto& z = platform::App().ZOrder();
        for (auto it = z.rbegin(); it != z.rend(); ++it)
            if ((*it)->Visible()) return *it;
        return nullptr;
    }
    static std::string TopName() {
        platform::Form* f = Top();
        return f ? f->Name() + " \"" + f->Caption() + "\"" : std::string("no window");
    }

    bool Act() {
        platform::Form* top = Top();
        if (top == nullptr) return false;
        if (top == &F2_MENI()) return Menu();
        if (top == &F0_KARA()) return false;  // the splash loads on its timer
        if (top == &F130_TEKST()) return Difficulty();
        if (top == &F04_SIDE()) return ScenarioChoice();
        if (top == &F08_UVOD()) return Intro();
        if (top == &F_JPG()) {
            ++pictures;  // one click closes it
            return ClickBare(F_JPG());
        }
        if (top == &F70_PORUKA()) return MessageWindow();
        if (top == &Form1()) return PlayWindow();
        if (top == &F85_KRAJ()) return EndScreen();
        if (top == &F88_SKOR()) return HallOfFame();
        if (top == &F95_HQ()) return Headquarters();
        if (top == &F90_FLOTA()) return Click(F90_FLOTA().btOK);
        if (top == &F6_KUPI()) return Purchase();
        return Dialog(*top);
    }

    bool Menu() {
        TF2_MENI& menu = F2_MENI();
        if (!started_) {
            started_ = true;
            return Click(menu.SBtCAMP);
        }
        if (leftForLoad_ && !loaded) return Click(menu.SBtLOAD);
        if (!ends.empty() && ends.back().result == 0 && !ends.back().menuNext) {
            ends.back().menuNext = true;
            ends.back().campaignCleared = CampaignState == CampaignStateRecord{};
            if (playsPerMission > 0 && ++defeats_[ends.back().code] < playsPerMission) {
                playFrom = ends.back().index;
                return Click(menu.SBtCAMP);
            }
        }
        exited = true;
        return Click(menu.SBtEXIT);
    }

    bool Difficulty() {
        TF130_TEKST& w = F130_TEKST();
        if (w.Tag() == 0 && DifficultyLevel != level) {
            platform::SpeedButton* buttons[] = {&w.SBtCAD, &w.SBtCAP, &w.SBtADM};
            return Click(*buttons[level - 1]);
        }
        return Click(w.Button1);
    }

    bool ScenarioChoice() {
        TF04_SIDE& side = F04_SIDE();
        if (side.SBtNEXT.Enabled()) return Click(side.SBtNEXT);
        for (int row = 1; row < side.dg1.RowCount(); ++row) {
            if (GridNames[row].Str() != campaign_) continue;
            const platform::Rect r = side.dg1.CellRect(3, row);
            backend_.ClickAt(side.dg1, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
            return true;
        }
        throw platform::ScriptExhausted{"the scenario choice lists no campaign \"" + campaign_ + "\""};
    }

    bool Intro() {
        TF08_UVOD& intro = F08_UVOD();
        if (GameTime == 0 && introSerial_ != MissionSerial) {
            introSerial_ = MissionSerial;
            Introduction i;
            i.code = ScenarioIndex;
            i.campaignTitle = intro.LbIMEkamp.Visible() ? intro.LbIMEkamp.Caption() : "";
            i.campaignScore = intro.lbKSC.Visible() ? intro.lbKSC.Caption() : "";
            i.level = intro.lbLEV.Caption();
            i.nation = PlayerNation;
            i.money = PlayerMoney;
            i.startPoints = MissionRecord.startPoints;
            i.carriedPoints = CampaignState.carriedPoints;
            i.score = MissionScore;
            i.losses = LossCount();
            i.result = MissionResult;
            i.gameOver = GameOver;
            introductions.push_back(i);
        }
        if (fleetSize > 0 && GameTime == 0 && LoadedGame == 0 && boughtSerial_ != MissionSerial &&
            MissionRecord.purchaseRestriction != 1) {
            boughtSerial_ = MissionSerial;
            toBuy_ = ScriptedPlayer::FleetPlan(fleetSize);
            return Click(intro.SBTproduct);
        }
        return Click(intro.SBTok);
    }

    // The purchase screen: the next type of the list chosen in the grid and bought, as long
    // as the points last; then FINISH.
    bool Purchase() {
        TF6_KUPI& shop = F6_KUPI();
        while (!toBuy_.empty() && UnitType(toBuy_.front()).price > PlayerMoney) toBuy_.erase(toBuy_.begin());
        if (toBuy_.empty()) return Click(shop.BTfinish);
        const int row = TypeToRow(toBuy_.front());
        platform::DrawGrid& grid = shop.DG1;
        if (grid.Row() != row) {
            // A row in sight is clicked; one out of it is reached with the arrow keys.
            platform::Rect r = grid.CellRect(0, row);
            const bool inSight = row >= grid.TopRow() && row < grid.TopRow() + grid.VisibleRowCount();
            if (inSight || !grid.Focused()) {
                if (!inSight) r = grid.CellRect(0, grid.TopRow());
                backend_.ClickAt(grid, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
                return true;
            }
            backend_.Press(grid.Row() < row ? platform::KeyArrowDown : platform::KeyArrowUp);
            return true;
        }
        toBuy_.erase(toBuy_.begin());
        ++bought;
        return Click(shop.btKUPI);
    }

    bool MessageWindow() {
        TF70_PORUKA& m = F70_PORUKA();
        if (MessageCode == 55) nextTitles.push_back(m.lb5.Caption());
        if (MessageCode == 1 && loaded) ++turnMessagesAfterLoad;
        if (MessageCode == 1 && loaded && !afterLoadSeen_) {
            afterLoadSeen_ = true;
            campaignAfterLoad = CampaignState;
            turnAfterLoad = GameTime;
        }
        if (MessageCode == 1 && saveAndLoad && !saved && GameTime == saveTurn && m.BTsave.Visible()) {
            campaignAtSave = CampaignState;
            return Click(m.BTsave);
        }
        return Click(m.LB1);
    }

    bool PlayWindow() {
        if (AirDeployPending != 0) throw platform::ScriptExhausted{"aircraft wait to be placed, which this player never buys"};
        if (GameMode == 2) return Shoot();
        if (GameMode != 1 || ComputerMoving != 0) return false;
        // The board as every order leaves it: the map and the objects agree.
        if (const std::string fault = CheckBoard(); !fault.empty() && boardFaults_ < 3) {
            ++boardFaults_;
            faults.push_back(MissionRecord.title.Str() + ", turn " + std::to_string(GameTime) + ": " + fault);
        }
        if (openedSerial_ != MissionSerial) {
            openedSerial_ = MissionSerial;
            missionsOpened.push_back(ScenarioIndex);
            forced_ = mode_ == Mode::ForceVictory || CampaignState.missionIndex < playFrom;
            if (forced_) ForceVictory();
        }
        TForm1& w = Form1();
        if (quitAfterLoad && loaded && !leaving_) {
            leaving_ = quitting_ = true;
            return Click(w.btHQ);
        }
        const bool leaveForLoad = saveAndLoad && saved && !leftForLoad_ && GameTime >= saveTurn + 1;
        if (GameTime > turnLimit && !leaving_)
            faults.push_back(MissionRecord.title.Str() + " still goes on in turn " + std::to_string(GameTime));
        if (leaveForLoad || GameTime > turnLimit) {
            leftForLoad_ = leftForLoad_ || leaveForLoad;
            leaving_ = true;
            return Click(w.btHQ);
        }
        if (visitHeadquarters && loaded && GameTime == 4 && headquarters_ == Visit::None) {
            headquarters_ = Visit::Round;
            return Click(w.btHQ);
        }
        if (forced_) return Click(w.btSTAND);
        return Order();
    }

    // The scripted player's order: its unit clicked first when it is not the selected one,
    // then a right click on the dot it chose, or STAND.
    bool Order() {
        const ScriptedPlayer::WindowOrder o = planner_.NextWindowOrder();
        if (o.unit == 0 || !ObjectTable[o.unit].alive || ObjectTable[o.unit].acted || ObjectTable[o.unit].X == 0)
            throw platform::ScriptExhausted{"the play window waits for an order with no unit to give it to"};
        const ObjectRecord& u = ObjectTable[o.unit];
        if (o.unit != MarkedObject) return ClickCell({u.X, u.Y}, platform::MouseButton::Left);
        if (o.to.x == 0 || (o.to.x == u.X && o.to.y == u.Y)) {
            ++orders;
            return Click(Form1().btSTAND);
        }
        if (InView(o.to)) ++orders;
        return ClickCell(o.to, platform::MouseButton::Right);
    }

    // The forced fire: the scripted player's target, brought into the view first.
    bool Shoot() {
        const std::uint16_t target = ScriptedPlayer::TargetFor(MarkedObject);
        if (target == 0) throw platform::ScriptExhausted{ScriptedPlayer::NoTargetReport(MarkedObject)};
        if (InView({ObjectTable[target].X, ObjectTable[target].Y})) ++shots;
        return ClickCell({ObjectTable[target].X, ObjectTable[target].Y}, platform::MouseButton::Right);
    }

    static bool InView(Cell c) {
        return c.x > ViewX && c.x <= ViewX + ViewCols && c.y > ViewY && c.y <= ViewY + ViewRows;
    }

    // A click on a map cell; a cell outside the view is first brought into it with a click on
    // the mini-map (the next wait clicks the cell).
    bool ClickCell(Cell c, platform::MouseButton button) {
        TForm1& w = Form1();
        if (!InView(c)) {
            if (MiniCellSize == 0) throw platform::ScriptExhausted{"no mini-map to scroll the view with"};
            backend_.ClickAt(w.SMPBox, (c.x - 1) * MiniCellSize + MiniCellSize / 2,
                             (c.y - 1) * MiniCellSize + MiniCellSize / 2);
            if (++scrolls_ > 3) throw platform::ScriptExhausted{"the mini-map does not bring a cell into view"};
            return true;
        }
        scrolls_ = 0;
        backend_.ClickAt(w.EKR, (c.x - ViewX - 1) * CellSize + CellSize / 2, (c.y - ViewY - 1) * CellSize + CellSize / 2,
                         button);
        return true;
    }

    // The first objective met: the computer's major ports taken (types 2 and 4 become a
    // mission to take them), the units of type 3 destroyed, or every enemy unit gone (type 5).
    // The next STAND ends the mission with a victory.
    static void ForceVictory() {
        ObjectiveRecord& o = MissionObjectives[1];
        if (o.type == ObjectiveDestroyAll) {
            for (int i = 1; i <= ComputerSlotCount; ++i) {
                const auto n = static_cast<std::uint16_t>(ComputerObjectBase + i);
                for (std::uint16_t part : {n, static_cast<std::uint16_t>(n + SternOffset)}) {
                    ObjectRecord& p = ObjectTable[part];
                    if (p.X != 0) LeaveCell(part, p.X, p.Y);
                    p.X = p.Y = 0;
                    p.alive = 0;
                }
            }
            return;
        }
        if (o.type == ObjectiveDestroyType) {
            for (int k = 0; k < o.unitCount; ++k) AddLoss(o.unitType, 2);
            return;
        }
        o.type = ObjectiveTakePorts;
        for (int p = 1; p <= PortCount(); ++p)
            if (PortList[p].kind == 1 && PortList[p].owner == 2) PortList[p].owner = 1;
    }

    // The headquarters: left through EXIT TO MENU, or a round of its windows and back.
    bool Headquarters() {
        TF95_HQ& hq = F95_HQ();
        if (quitting_) return Click(hq.btWIN);
        if (leaving_ || headquarters_ != Visit::Round) {
            leaving_ = false;
            return Click(hq.btEND);
        }
        switch (headquartersVisits.size()) {
            case 0:
                headquartersVisits.push_back("objective");
                return Click(hq.BTobj);
            case 1:
                headquartersVisits.push_back("purchase");
                toBuy_ = {43};
                return Click(hq.btBUY);
            case 2:
                headquartersVisits.push_back("forces");
                return Click(hq.btORDER);
            case 3:
                headquartersVisits.push_back("losses");
                return Click(hq.btLOSSES);
            default:
                headquarters_ = Visit::Done;
                return Click(hq.btRETURN);
        }
    }

    bool EndScreen() {
        TF85_KRAJ& s = F85_KRAJ();
        auto& ok = s.layout.Get<platform::Control>("SBtOK");
        auto& name = s.layout.Get<platform::Edit>("edIME");
        auto& ok2 = s.layout.Get<platform::Control>("SBttOK2");
        if (ok.Visible()) {
            MissionEnd e;
            e.code = ScenarioIndex;
            e.index = CampaignState.missionIndex;
            e.title = MissionRecord.title.Str();
            e.result = MissionResult;
            e.score = MissionScore;
            e.campaignScore = CampaignState.CampaignScore;
            e.turns = GameTime;
            e.campaignFinished = CampaignState.CampaignFinished == 1;
            e.resultText = s.layout.Get<platform::Label>("lbTEXT").Caption();
            e.rankText = s.layout.Get<platform::Label>("lbRANK").Caption();
            e.how = HowMissionEnded();
            e.forced = forced_;
            e.campaign = CampaignState;
            ends.push_back(e);
            return Click(ok);
        }
        if (name.Visible()) {
            if (!ends.empty()) ends.back().nameAsked = true;
            backend_.Type(playerName);
            backend_.Press(platform::KeyEnter);
            return true;
        }
        if (ok2.Visible()) return Click(ok2);
        return false;
    }

    bool HallOfFame() {
        if (ScoreTableShown == 3) {
            ReadScoreTable(3);
            campaignTable.clear();
            for (int i = 1; i <= ScoreTableSize; ++i) campaignTable.push_back(ScoreTable[i]);
        }
        for (platform::Control* c : F88_SKOR().Children())
            if (c->Name() == "btOK") return Click(*c);
        throw platform::ScriptExhausted{"the hall of fame has no OK"};
    }

    // A modal box of the platform: the file dialogs, the headquarters' question, or a message
    // of the game, which is a fault (closed with Escape).
    bool Dialog(platform::Form& box) {
        if (box.Caption() == SaveDialogTitle) {
            // The name the dialog proposes, as it stands.
            saveFile = ProposedSaveName();
            for (char& ch : saveFile) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            saveFile += ".sav";
            backend_.Press(platform::KeyEnter);
            saved = true;
            return true;
        }
        if (box.Caption() == LoadDialogTitle) {
            backend_.Type(saveFile);
            backend_.Press(platform::KeyEnter);
            loaded = true;
            return true;
        }
        const std::string text = Text(box);
        if (text.find("quit the game") != std::string::npos) {
            exited = true;  // the program ends
            backend_.Press('Y');
            return true;
        }
        if (text.find("quit the mission") != std::string::npos) {
            backend_.Press('Y');
            return true;
        }
        faults.push_back(box.Caption() + ": " + text);
        backend_.Press(platform::KeyEscape);
        return true;
    }

    static std::string Text(platform::Control& c) {
        std::string s;
        for (platform::Control* k : c.Children()) {
            if (auto* l = dynamic_cast<platform::Label*>(k)) s += l->Caption() + " ";
            s += Text(*k);
        }
        return s;
    }

    bool Click(platform::Control& c) {
        if (!c.Visible() || !c.EffectivelyEnabled()) return false;
        backend_.Click(c);
        return true;
    }

    // A click on the form itself, where no control covers it.
    bool ClickBare(platform::Form& f) {
        for (const platform::Point p : {platform::Point{2, 2}, platform::Point{f.Width() - 3, 2},
                                        platform::Point{2, f.Height() - 3}, platform::Point{f.Width() - 3, f.Height() - 3}}) {
            bool covered = false;
            for (platform::Control* k : f.Children())
                covered = covered || (k->Visible() && p.x >= k->Left() && p.x < k->Left() + k->Width() &&
                                      p.y >= k->Top() && p.y < k->Top() + k->Height());
            if (covered) continue;
            backend_.ClickAt(f, p.x, p.y);
            return true;
        }
        return false;
    }

    platform::HeadlessBackend& backend_;
    platform::ScriptedClock& clock_;
    std::string campaign_;
    Mode mode_;
    bool started_ = false;
    bool leftForLoad_ = false;
    bool afterLoadSeen_ = false;
    std::uint32_t openedSerial_ = 0;
    std::uint32_t introSerial_ = 0;
    std::uint32_t boughtSerial_ = 0;
    std::map<int, int> defeats_;  // by mission code
    enum class Visit { None, Round, Done };
    Visit headquarters_ = Visit::None;
    bool leaving_ = false;
    bool quitting_ = false;
    bool forced_ = false;
    ScriptedPlayer planner_;
    std::vector<int> toBuy_;
    int idle_ = 0;
    int same_ = 0;
    int boardFaults_ = 0;
    std::string signature_;
    int scrolls_ = 0;
};
