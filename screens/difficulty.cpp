/*
 * Runs one screen in two roles chosen by Tag(): 1 shows a nation's briefing text, 0 offers three
 * difficulty levels. Showing the form runs FormShow, which reads the text or the panel entries,
 * and then FormActivate, which decides what is visible; FormPaint later draws the entries that
 * were read. Tag() therefore has to be set before the form is shown. The choice goes into
 * DifficultyLevel, and Button1Click leads on to the next screen.
 */
#include "screens/difficulty.h"

#include "screens/introduction.h"
#include "screens/scenario_choice.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/text_reader.h"
#include "state/unit_types.h"
#include "view/sprite_sheets.h"

namespace {

using platform::colors::kRed;
using platform::colors::kYellow;

constexpr platform::Color kItemGrey = platform::Rgb(128, 128, 128);

// Panels start 6 cells apart, the first one cell from the left: n = 1, 2, 3 give 1, 7 and 13 times
// CellSize.
int PanelLeft(int n) { return CellSize * (6 * n - 5); }
constexpr int kPanelTop = 88;

void MarkButton(platform::SpeedButton& button, bool chosen) {
    platform::Font f = button.Font();
    f.SetSize(chosen ? 14 : 10);
    f.color = chosen ? kYellow : kRed;
    button.SetFont(f);
}

}  // namespace

TF130_TEKST::TF130_TEKST() {
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    OnShow = [this](platform::Form&) { FormShow(); };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    Button1.OnClick = [this](platform::Control&) { Button1Click(); };
    SBtCAD.OnClick = [this](platform::Control&) { SBtCADClick(); };
    SBtCAP.OnClick = [this](platform::Control&) { SBtCAPClick(); };
    SBtADM.OnClick = [this](platform::Control&) { SBtADMClick(); };
}

TF130_TEKST& F130_TEKST() {
    static TF130_TEKST form;
    return form;
}

std::string BriefingFilePath(int nation) {
    switch (nation) {
        case 1: return "BAZE\\TXT\\USA.TXT";
        case 2: return "BAZE\\TXT\\ger.TXT";
        case 3: return "BAZE\\TXT\\GB.TXT";
        case 4: return "BAZE\\TXT\\JAP.TXT";
        default: return "";
    }
}

void TF130_TEKST::FormShow() {
    files_.NewShowing();
    if (Tag() == 1) {
        const std::string path = BriefingFilePath(PlayerNation);
        if (!path.empty()) files_.Read([&] { Memo.LoadFromFile(GamePath(path)); });
        return;
    }
    // Emptied first, or entries of an earlier showing would be drawn along with the new ones.
    levelItems_.clear();
    levelRead_ = files_.Read([&] {
        TextReader reader = TextReader::FromFile(GamePath(LevelPanelFilePath));
        while (reader.SkipBlanks()) {  // the file ends after its last entry
            const long long n = reader.ReadInt();
            const long long a = reader.ReadInt(), b = reader.ReadInt(), c = reader.ReadInt();
            reader.SkipLine();
            // Keeps the low byte of each number, so 300 is stored as 44 and -1 as 255.
            levelItems_.push_back({int(n & 0xFF), int(a & 0xFF), int(b & 0xFF), int(c & 0xFF)});
        }
    });
}

void TF130_TEKST::FormActivate() {
    const bool briefing = Tag() == 1;
    Memo.SetVisible(false);
    // The briefing keeps the level the player chose for the campaign.
    if (!briefing) DifficultyLevel = 2;
    MarkButton(SBtCAD, false);
    MarkButton(SBtCAP, true);
    MarkButton(SBtADM, false);
    // The level buttons and the prompt belong to the difficulty choice alone.
    for (platform::Control* c : {static_cast<platform::Control*>(&SBtCAD), static_cast<platform::Control*>(&SBtCAP),
                                 static_cast<platform::Control*>(&SBtADM), static_cast<platform::Control*>(&LbTEZINA)})
        c->SetVisible(!briefing);
    if (!briefing) return;
    Memo.SetVisible(true);
    platform::Font f = Memo.Font();
    f.SetSize(ScaledPoints(PlayerNation == 2 ? 10 : 12));
    Memo.SetFont(f);
}

void TF130_TEKST::FormPaint() {
    if (Tag() != 0) return;
    BuildInsigniaList();
    platform::Canvas& c = Canvas();
    c.Draw(0, 0, files_.Picture("BMP\\MENI\\TIRP.BMP", 800, 600));
    DrawLevelPanels();
    // Drawn before the portraits and set 3 pixels right of and below them: the first box spans 26
    // to 102, its picture 23 to 99, which leaves a grey edge.
    for (int left : {26, 274, 524}) screen::Box(c, kItemGrey, left, 75, left + 76, 168);
    const int portraitLeft[] = {23, 271, 521};
    for (int i = 0; i < 3; ++i)
        c.Draw(portraitLeft[i], 72, files_.Picture("BMP\\1\\LV" + std::to_string(i + 1) + ".JPG", 76, 93));
}

void TF130_TEKST::DrawLevelPanels() {
    auto panels = [this](platform::Color color) {
        for (int n = 1; n <= 3; ++n) screen::Box(Canvas(), color, PanelLeft(n) - 3, 85, 252 * n + 3, 301);
    };
    // Without the panel file the panels stay black.
    if (!levelRead_) {
        panels(platform::colors::kBlack);
        return;
    }
    panels(platform::colors::kBlue);
    for (const auto& [n, a, b, c] : levelItems_) DrawLevelItem(n, a, b, c);
}

// The value of n selects the kind of entry: 1 to 3 is a unit of type c in that panel, with a and b
// as cell numbers from 1; 10 and up is an insignia or a frame; the rest draw nothing.
void TF130_TEKST::DrawLevelItem(int n, int a, int b, int c) {
    platform::Canvas& canvas = Canvas();
    if (n >= 1 && n <= 3) {
        const int x = PanelLeft(n) + CellSize * (a - 1);
        const int y = kPanelTop + CellSize * (b - 1);
        const int row = UnitType(c).iconRow;
        // Icons are numbered 8 to a row: iconRow 2 gives image 22, and the lower cell of a
        // two-cell type gives image 30.
        UnitIconList.Draw(canvas, x, y, row * 8 + 6);
        if (IsTwoCellType(c)) UnitIconList.Draw(canvas, x, y + CellSize, (row + 1) * 8 + 6);
        return;
    }
    if (n < 10) return;
    // The tens pick the panel, so 23 means panel 2. Here a and b are pixels, a from the panel's
    // left edge and b from 14 below the window's top.
    const int x = PanelLeft(n / 10) + a;
    const int y = b + 14;
    if (c == 10) {
        canvas.SetPen({kItemGrey, 3});
        canvas.SetBrush({kItemGrey, platform::BrushStyle::kClear});
        canvas.Rectangle(x, y, x + 51, y + 15);
    } else {
        InsigniaList.Draw(canvas, x, y, c);
    }
}

void TF130_TEKST::BuildInsigniaList() {
    InsigniaList = platform::ImageList(51, 15, false);
    const platform::Bitmap& sheet = files_.Picture("BMP\\MR_CIN.BMP", 51, 130);
    // Strips are 15 high and start every 16 pixels; the last runs from 112 to 127, within the
    // sheet's 130.
    for (int j = 0; j < 8; ++j) InsigniaList.AddFromSheet(sheet, 0, 16 * j);
}

void TF130_TEKST::ChooseLevel(std::uint8_t level) {
    hooks::PlayEffect(253);
    DifficultyLevel = level;
    MarkButton(SBtCAD, level == 1);
    MarkButton(SBtCAP, level == 2);
    MarkButton(SBtADM, level == 3);
}

void TF130_TEKST::SBtCADClick() { ChooseLevel(1); }
void TF130_TEKST::SBtCAPClick() { ChooseLevel(2); }
void TF130_TEKST::SBtADMClick() { ChooseLevel(3); }

void TF130_TEKST::Button1Click() {
    hooks::PlayEffect(253);
    Memo.Clear();
    const bool briefing = Tag() == 1;
    if (!briefing) InsigniaList.Clear();
    // Closing comes first because ShowModal does not return until the next screen ends, and this
    // window would stay visible meanwhile.
    Close();
    if (briefing) {
        F08_UVOD().ShowModal();
    } else {
        ResetScenarioList();
        F04_SIDE().ShowModal();
    }
}
