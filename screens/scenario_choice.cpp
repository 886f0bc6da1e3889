/*
 * Scenario records whose kind equals GameType are copied into shared grid arrays, and picking a
 * grid row turns that row into game state: nations, map number, starting points or the campaign's
 * first mission. GameType therefore has to be set before the list is filled. Grid row n stands for
 * the nth matching record, not for a position in the file, so later lookups go by the scenario
 * code kept in the row. For a mission or death match the pick also loads the map, which the
 * preview then reads from the map layers. The button for going on stays disabled until a row has
 * been picked.
 */
#include "screens/scenario_choice.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/app.h"
#include "screens/difficulty.h"
#include "screens/introduction.h"
#include "screens/mission_setup.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/scenario.h"
#include "view/sprite_sheets.h"

namespace {

using platform::colors::kBlack;
using platform::colors::kYellow;

constexpr int kPreviewSize = 300;
constexpr int kPreviewLeft = 446, kPreviewTop = 19;

// A listed record into its row of the grid.
void FillRow(int row, const ScenarioRecord& r) {
    GridColumns[10][row] = r.code;
    GridColumns[1][row] = r.number;
    // The title is cut to 19 characters, the capacity of a GridNames entry.
    GridNames[row] = r.title.View().substr(0, 19);
    GridColumns[6][row] = r.playerNation;
    GridColumns[7][row] = r.computerNation;
    // A campaign fills column 4 and the other game types fill 5, 8, 9 and 11. The columns passed
    // over keep the 0 that ResetScenarioList gave them.
    if (GameType == 3) {
        GridColumns[4][row] = r.missionCodes[0];
    } else {
        GridColumns[5][row] = r.mapNumber;
        GridColumns[8][row] = r.objectives[0].unitType;
        GridColumns[9][row] = r.objectives[0].unitCount;
        GridColumns[11][row] = r.startPoints;
    }
}

}  // namespace

TF04_SIDE::TF04_SIDE() {
    OnShow = [this](platform::Form&) {
        files_.NewShowing();
        FormShow();
    };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    OnActivate = [this](platform::Form&) { FormActivate(); };
    OnPaint = [this](platform::Control&) { FormPaint(); };
    dg1.OnDrawCell = [this](platform::Control&, int col, int row, const platform::Rect& r, platform::GridCellState) {
        dg1DrawCell(col, row, r);
    };
    dg1.OnSelectCell = [this](platform::Control&, int col, int row, bool&) { dg1SelectCell(col, row); };
    SBtNEXT.OnClick = [this](platform::Control&) { SBtNEXTClick(); };
    SBtBACK.OnClick = [this](platform::Control&) { SBtBACKClick(); };
}

TF04_SIDE& F04_SIDE() {
    static TF04_SIDE form;
    return form;
}

// The arrays are emptied first because LoadScenarioList writes just the rows it finds; without
// this, a shorter list would leave titles of the previous game type behind it.
void ResetScenarioList() {
    GridNames.Fill({});
    GridResNames.Fill({});
    for (int c = 0; c < ScenarioGridColumns; ++c) GridColumns[c].Fill(0);
    F04_SIDE().dg1.Invalidate();
    LoadScenarioList();
    GridNames[0] = "Name";
    GridResNames[0] = "Res.";
}

void LoadScenarioList() {
    const std::vector<std::uint8_t> file = ReadScenarioFile();
    int row = 0;
    // An incomplete record at the end of the file is not decoded, and the row test keeps the
    // increment below from passing row 56. With GameType 2 and records of kinds 2, 1, 2, the first
    // and third go to rows 1 and 2, and the row count becomes 3.
    for (std::size_t at = 0; at + ScenarioRecordSize <= file.size() && row < ScenarioGridRows;
         at += ScenarioRecordSize) {
        const ScenarioRecord r = DecodeScenarioRecord(std::span(file).subspan(at, ScenarioRecordSize));
        if (r.kind != GameType) continue;
        FillRow(++row, r);
    }
    // The extra row is the header. A count of 1 thus means an empty list, which is what the
    // RowCount tests in the form's handlers look for.
    F04_SIDE().dg1.SetRowCount(row + 1);
}

// The scale keeps the map's width inside the 300-pixel preview: 60 cells at 5 give exactly 300,
// and 96 at 3 give 288. Widths between the bands, such as 40 or 63, return 0.
int PreviewScaleFor(int w) {
    if ((w >= 18 && w <= 36) || (w >= 42 && w <= 48) || (w >= 54 && w <= 60)) return 5;
    if (w >= 66 && w <= 96) return 3;
    return 0;
}

void TF04_SIDE::FormShow() {
    SBtNEXT.SetEnabled(false);
    PlayerNation = 1;
    ComputerNation = 2;
}

// The button is disabled before the row is set, because dg1SelectCell enables it and a later
// disabling would undo that. With the header alone in the grid no row is set.
void TF04_SIDE::FormActivate() {
    SBtNEXT.SetEnabled(false);
    if (dg1.RowCount() > 1) dg1.SetRow(1);
}

// The background goes first since it would cover the preview. The preview is drawn straight onto
// the form's canvas, so it has to be drawn again at each paint.
void TF04_SIDE::FormPaint() {
    platform::Canvas& c = Canvas();
    c.Draw(0, 0, files_.Picture(GameType == 3 ? "BMP\\MENI\\GOTOVnos.BMP" : "BMP\\MENI\\TIRP.BMP", 800, 600));
    SetupSideGrid();
    DrawMapPreview();
    LBtipIGRE.SetCaption(GameType == 1 ? "DEATH MATCH:" : GameType == 2 ? "MISSION:" : "CAMPAIGN:");
}

void TF04_SIDE::SetupSideGrid() {
    dg1.SetRowHeight(0, 1);
    const int widths[] = {25, 0, 0, 250, 0};
    for (int i = 0; i < 5; ++i) dg1.SetColWidth(i, widths[i]);
}

void TF04_SIDE::dg1DrawCell(int col, int row, const platform::Rect& rect) {
    std::string text;
    switch (col) {
        case 0: text = std::to_string(row); break;
        case 1:
        case 2: text = std::to_string(GridColumns[col][row]); break;
        case 3: text = GridNames[row].Str(); break;
        case 4: text = GridResNames[row].Str(); break;
        default: return;
    }
    platform::Canvas& c = dg1.Canvas();
    c.SetFont(dg1.Font());
    // The clear brush leaves the cell's background showing behind the text.
    c.SetBrush({kBlack, platform::BrushStyle::kClear});
    c.TextOut(rect.left + 5, rect.top + 2, text);
}

// The header and rows beyond the arrays are ignored, leaving the game state and the button as they
// were.
void TF04_SIDE::dg1SelectCell(int, int row) {
    if (row < 1 || row > ScenarioGridRows) return;
    if (GameType == 3) {
        // In a campaign ScenarioIndex takes the code of the first mission; in the other branch it
        // takes the scenario's own code.
        ScenarioIndex = static_cast<std::uint8_t>(GridColumns[4][row]);
        PlayerNation = static_cast<std::uint8_t>(GridColumns[6][row]);
        screen::ShowFlag(IM1zastava, PlayerNation);
        CampaignState.title = GridNames[row].View().substr(0, 15);
        CampaignState.missionIndex = 1;
        CampaignState.campaignRecord = static_cast<std::uint8_t>(GridColumns[1][row]);
        CampaignState.campaignCode = GridColumns[10][row];
    } else {
        const auto code = static_cast<std::uint8_t>(GridColumns[10][row]);
        ScenarioIndex = code;
        ScenarioNumber = static_cast<std::uint8_t>(GridColumns[1][row]);
        MapNumber = GridColumns[5][row];
        PlayerNation = static_cast<std::uint8_t>(GridColumns[6][row]);
        ComputerNation = static_cast<std::uint8_t>(GridColumns[7][row]);
        PlayerMoney = GridColumns[11][row];
        ShowSideFlags(PlayerNation, ComputerNation);
        // Emptying the layers before the load keeps cells of the previously picked map out of the
        // new one.
        ClearMapLayers();
        LoadMapFile(MapNumber);
        DrawMapPreview();
        // The exception is handled here so that it does not leave the grid's handler. Nations,
        // points and map number are already set by then.
        try {
            ShowScenarioLabels(FindScenarioByCode(code));
        } catch (const std::exception& e) {
            platform::App().HandleException(e);
        }
    }
    SBtNEXT.SetEnabled(true);
}

// The parameter is the record position that FindScenarioByCode returns, not a grid row. The record
// is loaded before the objective captions and the turn count are made from it.
void TF04_SIDE::ShowScenarioLabels(int n) {
    LoadScenarioRecord(n);
    lbPARE.SetCaption(std::to_string(PlayerMoney) + " PP");
    lbOBJ2.SetCaption("");
    LbVS.SetVisible(true);
    lbTIME.SetVisible(true);
    lbCILJ1.SetCaption(ObjectiveText(1));
    lbCILJ2.SetCaption(ObjectiveText(2));
    const ObjectiveRecord& first = MissionObjectives[1];
    // These three objective types show turnLimit as their number of turns, the others threshold2.
    // An escort with a turnLimit of 20 reads "20 TURNS".
    const bool byLimit = first.type == ObjectiveHoldPorts || first.type == ObjectiveEscort ||
                         first.type == ObjectiveDestroyTransporters;
    lbVREME.SetCaption(std::to_string(byLimit ? first.turnLimit : first.threshold2) + " TURNS");
}

void TF04_SIDE::ShowSideFlags(int player, int computer) {
    // The visibility of LbVS serves as the sign that the mission block is showing; while it is
    // hidden, or the header is the current row, the flags are left alone.
    if (dg1.Row() == 0 || !LbVS.Visible()) return;
    screen::ShowFlag(IM1zastava, player);
    screen::ShowFlag(IM2zastava, computer);
}

// IM1zastava is left out of the list because a campaign shows the player's flag too.
void TF04_SIDE::ShowMissionLabels(bool shown) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &lbOBJ1, &lbOBJ2, &lbCILJ1, &lbCILJ2, &lbTIME, &Label1, &lbVREME, &lbPARE, &LbVS, &lbPC, &IM2zastava,
             &lbHUMAN})
        c->SetVisible(shown);
}

void TF04_SIDE::DrawMapPreview() {
    if (GameType == 3) return;
    // A width outside the bands keeps the scale of the map drawn before it.
    if (const int s = PreviewScaleFor(MapWidth); s != 0) PreviewScale = s;
    const int s = PreviewScale;
    // The map is centred in the square: 30 by 20 cells at scale 5 take 150 by 100 pixels, so ox is
    // 75 and oy is 100.
    const int ox = (kPreviewSize - MapWidth * s) / 2;
    const int oy = (kPreviewSize - MapHeight * s) / 2;
    platform::Bitmap preview(kPreviewSize, kPreviewSize, kBlack);
    platform::Canvas& c = preview.GetCanvas();
    c.SetPen({platform::colors::kBlue, 1});
    c.SetBrush({platform::colors::kBlue, platform::BrushStyle::kSolid});
    c.Rectangle(ox, oy, ox + MapWidth * s, oy + MapHeight * s);
    for (int x = 1; x <= MapWidth; ++x) {
        for (int y = 1; y <= MapHeight; ++y) {
            // Map cells count from 1 and are shifted by ViewX and ViewY to reach their place in
            // the layers. InLayers has to be tested before the array is indexed.
            const int cx = x + ViewX, cy = y + ViewY;
            if (!InLayers(cx, cy) || MapObjectLayer[cx][cy] == 0) continue;
            const CellInfoRecord& cell = DecodeCell(cx, cy);
            platform::Color fill, pen;
            // Land is tested before the port kind, so a land cell is green whatever its portKind.
            // Cells that are neither keep the blue already painted.
            if (cell.land) {
                fill = pen = platform::colors::kGreen;
            } else if (cell.portKind == 1 || cell.portKind == 3) {
                fill = platform::colors::kNavy;
                pen = kYellow;
            } else if (cell.portKind == 2 || cell.portKind == 4) {
                fill = platform::colors::kRed;
                pen = kYellow;
            } else {
                continue;
            }
            c.SetPen({pen, 1});
            c.SetBrush({fill, platform::BrushStyle::kSolid});
            c.Rectangle(ox + (x - 1) * s, oy + (y - 1) * s, ox + x * s, oy + y * s);
        }
    }
    platform::Font font = c.GetFont();
    font.SetSize(ScaledPoints(11));
    font.color = kYellow;
    c.SetFont(font);
    c.SetBrush({kBlack, platform::BrushStyle::kSolid});
    // The size is written after the cells so that none of them covers it.
    c.TextOut(240, 280, std::to_string(MapWidth) + "x" + std::to_string(MapHeight));
    Canvas().Draw(kPreviewLeft, kPreviewTop, preview);
}

void TF04_SIDE::SBtNEXTClick() {
    hooks::PlayEffect(253);
    Close();
    if (GameType == 3) {
        TF130_TEKST& briefing = F130_TEKST();
        briefing.SetTag(1);
        briefing.Show();
    } else {
        F08_UVOD().ShowModal();
    }
}

// The grid returns to the first scenario before closing; a list with no scenarios has no row 1 to
// set.
void TF04_SIDE::SBtBACKClick() {
    hooks::PlayEffect(253);
    if (dg1.RowCount() > 1) dg1.SetRow(1);
    Close();
}
