/*
 * Shows one of three score tables at a time in a modal window. ReadShownTable copies the table
 * chosen by ScoreTableShown, with its rank names, into the form, and painting works from that copy
 * without going back to the file. Showing the window, choosing a table and clearing one therefore
 * each end in a fresh read, which also asks for the repaint. Code that changes ScoreTableShown
 * must do so before that read.
 */
#include "screens/hall_of_fame.h"

#include <string>

#include "forms/hall_of_fame_layout.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/widgets.h"
#include "screens/score_tables.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/random.h"
#include "view/sprite_sheets.h"

using namespace platform;

const char* ScoreTableName(int n) {
    switch (n) {
        case 1: return "DEATH MATCH";
        case 2: return "MISSION";
        case 3: return "CAMPAIGN";
        default: return "";
    }
}

TF88_SKOR::TF88_SKOR() {
    SetName("TF88_SKOR");
    SetMaximised(true);
    platform::Font f;
    f.name = "Arial";
    SetFont(f);
    layout.Build(*this, forms::HallOfFameLayout());
    OnActivate = [this](Form&) { FormActivate(); };
    OnPaint = [this](Control&) { FormPaint(); };
    OnShow = [this](Form&) {
        files_.NewShowing();
        // The medal images are loaded again at the first paint of each showing, then kept for the
        // later paints.
        medalsLoaded_ = false;
        ReadShownTable();
    };
    OnHide = [this](Form&) { files_.EndShowing(); };
    auto click = [this](const char* name, std::function<void()> action) {
        layout.Get<Control>(name).OnClick = [action](Control&) { action(); };
    };
    click("btOK", [this] {
        hooks::PlayEffect(253);
        Close();
    });
    click("btCLEAN", [this] { btCLEANClick(); });
    click("btDM", [this] { ShowTable(1); });
    click("ctMIS", [this] { ShowTable(2); });
    click("btCAM", [this] { ShowTable(3); });
    click("btSUBMIT", [] { hooks::ShowScoreSubmission(); });
}

void TF88_SKOR::FormActivate() { layout.Get<Control>("btCLEAN").SetVisible(true); }

void TF88_SKOR::ReadShownTable() {
    ReadScoreTable(ScoreTableShown);
    shown_ = ScoreTable;
    // A gameType of 0 marks an empty row; its rank name stays empty and DrawScoreTable prints just
    // the row number.
    for (int i = 1; i <= ScoreTableSize; ++i)
        ranks_[i] = shown_[i].gameType == 0 ? std::string() : RankName(shown_[i].nation, shown_[i].rank);
    Invalidate();
}

void TF88_SKOR::FormPaint() {
    platform::Canvas& c = Canvas();
    int nation = PlayerNation;
    // Outside the nations 1 to 4 a background is drawn by lot at each paint; PlayerNation itself
    // stays as it is.
    if (nation < 1 || nation > 4) {
        Randomize();
        nation = 1 + static_cast<int>(Random(4));
    }
    c.Draw(2, 4, files_.Picture(screen::NationPicture(nation), 796, 596));
    c.StretchDraw({10, 5, 78, 54}, files_.Picture("BMP/MENI/ZNAK.BMP", 124, 90, true));
    layout.Get<Label>("lbIME").SetCaption(ScoreTableName(ScoreTableShown));
    if (!medalsLoaded_) {
        LoadMedalImages(MedalPictureList, files_.Picture(MedalSheetPath, MedalSheetWidth, MedalSheetHeight));
        medalsLoaded_ = true;
    }
    DrawScoreTable();
}

void TF88_SKOR::DrawScoreTable() {
    platform::Canvas& c = Canvas();
    // Band 0 carries the headings and entry i lies 34 * i pixels below it: entry 3 has its band
    // from 168 to 185 and its text at 170.
    for (int i = 0; i <= ScoreTableSize; ++i) screen::Box(c, colors::kSilver, 2, 66 + 34 * i, 798, 83 + 34 * i);

    c.GetBrush().style = BrushStyle::kClear;
    screen::UseFont(c, "Arial", 9, true, colors::kRed);
    c.TextOut(22, 66, "NAME");
    c.TextOut(150, 66, "MISSION");
    c.TextOut(283, 66, "MEDAILS");
    c.TextOut(625, 66, "SCORE");
    c.TextOut(683, 66, "RANK");

    screen::UseFont(c, "TIMES NEW ROMAN", 10, false, colors::kRed);
    for (int i = 1; i <= ScoreTableSize; ++i) c.TextOut(3, 68 + 34 * i, std::to_string(i));

    for (int i = 1; i <= ScoreTableSize; ++i) {
        const ScoreEntry& e = shown_[i];
        if (e.gameType == 0) continue;
        const int y = 68 + 34 * i;
        platform::Font& f = c.GetFont();
        f.color = colors::kNavy;
        f.bold = false;
        c.TextOut(17, y, e.name.View());
        c.TextOut(150, y, e.title.View());
        f.color = colors::kRed;
        f.bold = true;
        c.TextOut(635, y, std::to_string(e.score));
        const std::string& rank = ranks_[i];
        f.color = colors::kBlack;
        // A rank of more than 15 characters gets the smaller size; the size goes back to 10
        // afterwards for the next row.
        f.SetSize(rank.size() > 15 ? ScaledPoints(9) : ScaledPoints(10));
        c.TextOut(680, y, rank);
        f.SetSize(ScaledPoints(10));

        if (e.nation < 1 || e.nation > 4) continue;  // no flag, no medals of a nation
        if (const Bitmap* flag = FlagList.Image(e.nation - 1)) {
            Bitmap work(52, 33);
            work.GetCanvas().Draw(0, 0, *flag);
            c.StretchDraw({120, 65 + 34 * i, 146, 82 + 34 * i}, work);
        }
        // k runs on through the three kinds, so the medals stand in one line, major victories
        // first. One major and two ordinary victories give k 1 to 3, with left edges at 284, 308
        // and 332, and MedalIndex is asked for 3, 2 and 2.
        int k = 0;
        const int counts[] = {e.majorVictories, e.victories, e.minorVictories};
        for (int kind = 0; kind < 3; ++kind) {
            for (int m = 0; m < counts[kind]; ++m) {
                ++k;
                Bitmap work(70, 100, colors::kWhite);
                MedalPictureList.Draw(work.GetCanvas(), 0, 0, MedalIndex(e.nation, 3 - kind));
                c.StretchDraw({260 + 24 * k, 61 + 34 * i, 282 + 24 * k, 92 + 34 * i}, work);
            }
        }
    }
}

void TF88_SKOR::ShowTable(int n) {
    hooks::PlayEffect(253);
    layout.Get<Label>("lbIME").SetCaption(ScoreTableName(n));
    ScoreTableShown = static_cast<std::uint8_t>(n);
    ReadShownTable();
}

void TF88_SKOR::btCLEANClick() {
    static const char* const kNames[] = {"Death Match", "Mission", "Campaign"};
    // Keeps the index into kNames in range when ScoreTableShown is not 1 to 3; it affects just the
    // wording of the question.
    const int n = ScoreTableShown >= 1 && ScoreTableShown <= 3 ? ScoreTableShown : 1;
    const std::string question =
        std::string("Are you sure you want to delete ") + kNames[n - 1] + " Score Table?";
    if (MessageBox(question, "", MessageButtons::YesNo, MessageIcon::Question) != mrYes) return;
    ClearScoreTable();
    // The form still holds its copy of the old rows, so the table must be read again after the
    // clearing.
    ReadShownTable();
}

TF88_SKOR& F88_SKOR() {
    static TF88_SKOR* form = new TF88_SKOR;
    return *form;
}

// The table number is set before ShowModal because OnShow reads the table by it.
void ShowHallOfFame(std::uint8_t table) {
    ScoreTableShown = table;
    ResetScoreReports();
    F88_SKOR().ShowModal();
}
