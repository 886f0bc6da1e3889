/*
 * Draws and drives the window in which the player spends points on units. Selecting a row builds
 * the information panel in the off-screen panel_, while DG1DrawCell reads values and pending icons
 * straight from the unit types and PurchaseSlots. The buy and hand-back buttons leave the rules to
 * BuyOrRemoveUnit, then refresh the points label and the grid, since neither follows the list by
 * itself. BTfinishClick turns the list into units and moves on only if it finds a living unit of
 * the player. FormShow must come first: it empties the list, sizes the grid and prepares the range
 * masks.
 */
#include "screens/purchase_screen.h"

#include <string>

#include "forms/purchase_layout.h"
#include "platform/app.h"
#include "platform/image_files.h"
#include "screens/headquarters.h"
#include "screens/introduction.h"
#include "screens/purchase_rules.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"
#include "state/range_masks.h"
#include "state/scenario.h"
#include "state/unit_types.h"
#include "view/object_drawing.h"
#include "view/sprite_sheets.h"

using namespace platform;
using namespace platform::colors;
using screen::Box;
using screen::Shadowed;
using screen::UseFont;

namespace {

constexpr int kPanelWidth = 205;
constexpr int kPanelHeight = 145;
// The paint box is cut to 132 of the bitmap's 145 rows. The drawing fits: the frame line lies at
// row 130 and the lowest footprint square ends at 96 + 8 * 3 + 7 = 127.
constexpr int kPanelShown = 132;

}  // namespace

// The control references are declared after layout_ and look their controls up in it, so layout_
// has to stay ahead of them in the class. All are bound by the time the body attaches the
// handlers.
TF6_KUPI::TF6_KUPI() : layout_(*this, forms::PurchaseScreenLayout()) {
    OnShow = [this](Form&) { FormShow(); };
    OnActivate = [this](Form&) { FormActivate(); };
    OnPaint = [this](Control&) { FormPaint(); };
    OnClose = [this](Form&, CloseAction&) { FormClose(); };
    OnHide = [this](Form&) { files_.EndShowing(); };
    DG1.OnDrawCell = [this](Control&, int col, int row, const Rect& cell, GridCellState) {
        DG1DrawCell(col, row, cell);
    };
    DG1.OnSelectCell = [this](Control&, int col, int row, bool&) { DG1SelectCell(col, row); };
    btKUPI.OnClick = [this](Control&) { btKUPIClick(); };
    btVRATI.OnClick = [this](Control&) { btVRATIClick(); };
    BTfinish.OnClick = [this](Control&) { BTfinishClick(); };
}

void TF6_KUPI::FormShow() {
    files_.NewShowing();
    panel_ = std::make_unique<Bitmap>(kPanelWidth, kPanelHeight);
    DG1.SetColCount(28);
    // One row more than there are types, for the heading. Columns 0 and 1 take picture and name, 2
    // to 7 the values, 8 to 27 twenty icon entries.
    DG1.SetRowCount(PurchasableTypeCount + 1);
    DG1.SetFixedRows(1);
    DG1.SetFixedCols(0);
    DG1.SetRowHeight(0, 20);
    for (int r = 1; r <= PurchasableTypeCount; ++r) DG1.SetRowHeight(r, 42);
    DG1.SetColWidth(0, 120);
    DG1.SetColWidth(1, 120);
    DG1.SetColWidth(2, 35);
    for (int c = 3; c <= 7; ++c) DG1.SetColWidth(c, 40);
    for (int c = 8; c <= 27; ++c) DG1.SetColWidth(c, 42);
    DG1.SetRow(1);
    DG1.SetTopRow(1);
    DG1.SetLeftCol(0);
    // Emptied when the screen opens, never when one of its messages closes over it: the points
    // of the pending units are paid already.
    ClearPurchaseList();
    const auto [first, second] = RestrictionText(MissionRecord.purchaseRestriction);
    lbREST1.SetCaption(first);
    lbREST2.SetCaption(second);
    LbLOVA.SetCaption(std::to_string(PlayerMoney));
    InitRangeMasks();
    panelShown_ = false;  // blank until a row is selected
    DG1.Invalidate();
}

void TF6_KUPI::FormActivate() {
    // The points may have changed under a message closed over the screen.
    LbLOVA.SetCaption(std::to_string(PlayerMoney));
}

void TF6_KUPI::FormPaint() {
    BTfinish.SetCaption("FINISH");
    platform::Canvas& c = Canvas();
    c.Draw(1, 368, files_.Picture("\\BMP\\MENI\\KRATKITIRP.BMP", 799, 232));
    screen::ShowFlag(IMzastava, PlayerNation);
    if (panelShown_) CopyPanel();
}

// Uses panel_ unchecked. FormPaint may call this only while panelShown_ is set, and that implies a
// bitmap: DrawUnitInfo sets the flag after making one, and FormClose drops both together.
void TF6_KUPI::CopyPanel() {
    pbISPIS.Canvas().CopyRect({0, 0, kPanelWidth, kPanelHeight}, *panel_, panel_->Bounds());
}

void TF6_KUPI::FormClose() {
    panel_.reset();
    panelShown_ = false;
}

void TF6_KUPI::DG1DrawCell(int col, int row, const Rect& cell) {
    platform::Canvas& c = DG1.Canvas();
    const int L = cell.left, T = cell.top;
    // A copy, because DrawValuePips turns the canvas font bold in place; without the restore at
    // the end the cells drawn next would come out bold too.
    const platform::Font gridFont = c.GetFont();
    c.GetBrush().style = BrushStyle::kClear;
    if (row == 0) {
        static const char* const kHeadings[] = {"", "Type", "Fire", "Armor", "Speed", "Range", "Sonar", "Price"};
        if (col >= 1 && col <= 7) c.TextOut(L + 1, T, kHeadings[col]);
    }
    c.SetPen({kNavy, 1});
    c.MoveTo(L, T + 32);
    c.LineTo(L + 120, T + 32);
    // The heading row stops here: RowToType knows only rows 1 to 41.
    if (row < 1 || row > PurchasableTypeCount) return;
    const int type = RowToType(row);
    const UnitTypeRecord& t = UnitType(type);
    switch (col) {
        case 0:
            UnitPictureList.Draw(c, L, T, TypeToPictureIndex(type, 0));
            UnitBadgeList.Draw(c, L + 2, T + 2, t.badge);
            break;
        case 1: c.TextOut(L + 1, T + 3, t.name.Str()); break;
        case 2: DrawValuePips(t.shots, col, cell); break;
        case 3: DrawValuePips(t.armour, col, cell); break;
        case 4: DrawValuePips(t.speed, col, cell); break;
        case 5: DrawValuePips(t.rangeClass, col, cell); break;
        case 6:
            if (SonarTypes.Contains(type)) c.TextOut(L + 1, T + 4, "YES");
            break;
        case 7: c.TextOut(L + 10, T + 4, std::to_string(t.price)); break;
        default:
            if (col >= 8 && col <= 27) {
                // Column 8 shows entry 1 and column 27 entry 20. The third ship of a two-cell type
                // has entries 5 and 6, so its stern appears in column 12 and its bow in column 13.
                const std::uint16_t icon = PurchaseSlots[row][col - 7];
                if (icon != EmptyIconEntry) UnitIconList.Draw(c, L, T, icon);
            }
    }
    c.SetFont(gridFont);
}

// Writes the number and under it one bar per point, each 3 pixels wide with a gap of 1: a value of
// 3 gives bars at left + 2, + 6 and + 10. Columns 2 to 5 pick black, red, blue and aqua; a value
// of 0 leaves just the digit.
void TF6_KUPI::DrawValuePips(int value, int column, const Rect& cell) {
    platform::Canvas& c = DG1.Canvas();
    c.GetFont().bold = true;
    c.GetBrush().style = BrushStyle::kClear;
    c.TextOut(cell.left + 2, cell.top + 4, std::to_string(value));
    static const platform::Color kColours[] = {kBlack, kRed, kBlue, kAqua};
    const platform::Color colour = kColours[(column - 2) & 3];
    for (int b = 0; b < value; ++b)
        Box(c, colour, cell.left + 2 + 4 * b, cell.top + 21, cell.left + 5 + 4 * b, cell.top + 27);
}

void TF6_KUPI::DG1SelectCell(int /*col*/, int row) {
    if (row >= 1 && row <= PurchasableTypeCount) DrawUnitInfo(RowToType(row));
}

// Composes the whole panel in the bitmap and copies it at the end, so that later repaints need no
// redrawing. The bitmap is made here if a selection comes while there is none.
void TF6_KUPI::DrawUnitInfo(int type) {
    if (!panel_) panel_ = std::make_unique<Bitmap>(kPanelWidth, kPanelHeight);
    pbISPIS.SetSize(kPanelWidth, kPanelShown);
    platform::Canvas& c = panel_->GetCanvas();
    const UnitTypeRecord& t = UnitType(type);
    Box(c, kGray, 0, 0, kPanelWidth, kPanelShown);
    c.SetPen({kBlack, 3});
    c.MoveTo(0, 130);
    c.LineTo(203, 130);
    c.LineTo(203, 0);
    c.SetPen({kBlack, 1});
    Box(c, kSilver, 3, 34, 143, 67);
    UnitPictureList.Draw(c, 12, 34, TypeToPictureIndex(type, 0));
    c.SetPen({kNavy, 1});
    // The clear brush lets the frame go over the unit picture without filling it in.
    c.SetBrush({kNavy, BrushStyle::kClear});
    c.Rectangle(3, 34, 143, 67);
    Box(c, kBlue, 6, 37, 22, 49);
    UnitBadgeList.Draw(c, 7, 38, t.badge);
    // Nations count from 1 and flag pictures from 0; nation 0 has no flag to draw.
    if (PlayerNation >= 1) FlagList.Draw(c, 148, 34, PlayerNation - 1);
    c.SetBrush({kGray, BrushStyle::kClear});
    UseFont(c, "ARIAL", 9, true, kBlack);
    Shadowed(c, 2, 1, t.classCode.Str(), kBlack, kYellow);
    Shadowed(c, 30, 1, t.name.Str(), kBlack, kYellow);
    UseFont(c, "ARIAL", 9, false, kNavy);
    static const char* const kNames[] = {"FIRE", "ARMOR", "SPEED", "SONAR"};
    for (int k = 0; k < 4; ++k) Shadowed(c, 2, 70 + 15 * k, kNames[k], kNavy, kYellow);
    for (int k = 1; k <= 4; ++k) DrawInfoValue(type, k);
    DrawTypeFootprint(type);
    panelShown_ = true;
    CopyPanel();
}

// Kinds 1 to 4 sit 15 pixels apart, level with the names written by DrawUnitInfo: kind 2 has y =
// 90. Pip k starts at 68 + 7 * k, so pip 1 at 75 and pip 10 at 138 cover the ten silver places of
// DrawPipBackground exactly.
void TF6_KUPI::DrawInfoValue(int type, int kind) {
    platform::Canvas& c = panel_->GetCanvas();
    const UnitTypeRecord& t = UnitType(type);
    const int y = 75 + 15 * (kind - 1);
    UseFont(c, "CURIER NEW", 9, true, kBlack);
    c.GetBrush().style = BrushStyle::kClear;
    if (kind == 4) {
        Shadowed(c, 56, y - 7, SonarTypes.Contains(type) ? "YES" : "NO  ", kBlack, kYellow);
        return;
    }
    DrawPipBackground(kind, y);
    const int value = kind == 1 ? t.shots : kind == 2 ? t.armour : t.speed;
    const platform::Color colour = kind == 1 ? kRed : kind == 2 ? kBlack : kBlue;
    for (int k = 1; k <= value; ++k) Box(c, colour, 68 + 7 * k, y, 68 + 7 * k + 5, y + 6);
    if (value > 0) {
        Box(c, kGray, 57, y - 4, 72, y + 8);
        c.GetBrush().style = BrushStyle::kClear;
        Shadowed(c, 58, y - 6, std::to_string(value), kBlack, kYellow);
    }
}

void TF6_KUPI::DrawPipBackground(int /*kind*/, int y) {
    platform::Canvas& c = panel_->GetCanvas();
    for (int x = 75; x <= 138; x += 7) Box(c, kSilver, x, y, x + 5, y + 6);
}

// Draws a 7 by 7 chart of squares 8 pixels apart, x from 146 to 194 and y from 72 to 120, and
// marks those in the mask of the type's range class. Sonar types get solid aqua, others the brush
// pattern; transporters and auxiliaries stay plain blue.
void TF6_KUPI::DrawTypeFootprint(int type) {
    platform::Canvas& c = panel_->GetCanvas();
    const UnitTypeRecord& t = UnitType(type);
    const bool pattern = !IsTransporterType(type) && !IsAuxiliaryType(type);
    for (int dx = -3; dx <= 3; ++dx) {
        for (int dy = -3; dy <= 3; ++dy) {
            const int x = 170 + 8 * dx, y = 96 + 8 * dy;
            Box(c, kBlue, x, y, x + 7, y + 7);
            if (!pattern || !RangeMasks[t.rangeClass][dx][dy]) continue;
            if (SonarTypes.Contains(type)) {
                c.SetBrush({kAqua, BrushStyle::kSolid});
                c.FillRect({x, y, x + 7, y + 7});
            } else {
                c.Draw(x, y, BrushBitmap);
            }
        }
    }
    // The unit's own square comes last, so that a mask covering the centre cannot hide it.
    Box(c, kNavy, 170, 96, 177, 103);
}

// FormShow puts the selection on row 1, so there is a type to buy even before a row is clicked.
// The refresh runs after a refusal too, where it changes nothing.
void TF6_KUPI::btKUPIClick() {
    hooks::PlayEffect(254);
    BuyOrRemoveUnit(RowToType(DG1.Row()), true);
    LbLOVA.SetCaption(std::to_string(PlayerMoney));
    DG1.Invalidate();
}

void TF6_KUPI::btVRATIClick() {
    hooks::PlayEffect(254);
    BuyOrRemoveUnit(RowToType(DG1.Row()), false);
    LbLOVA.SetCaption(std::to_string(PlayerMoney));
    DG1.Invalidate();
}

void TF6_KUPI::BTfinishClick() {
    hooks::PlayEffect(253);
    // The caption has to reach the screen before CommitPurchases starts, because the work runs
    // inside this handler; without Repaint and PresentNow it would be back to FINISH before it was
    // seen.
    BTfinish.SetCaption("GENERATING NAMES...");
    BTfinish.Repaint();
    PresentNow();
    CommitPurchases();
    BTfinish.SetCaption("FINISH");
    // Units that could not be created have been refunded, so the points may have risen.
    LbLOVA.SetCaption(std::to_string(PlayerMoney));
    DG1.Invalidate();
    // Living units count here, not purchases: a player who already has some can finish without
    // buying.
    bool any = false;
    for (int i = 1; i <= 50 && !any; ++i) any = PlayerSlotAlive(i);
    if (!any) {
        hooks::ShowMessage(NothingBoughtText);
        return;
    }
    Close();
    if (GameTime == 0 || LoadedGame) {
        F08_UVOD().Show();
    } else {
        // The headquarters is still open behind the purchase screen.
        F95_HQ().Show();
    }
}

// Made at the first call and kept for the whole run; every caller gets the same form.
TF6_KUPI& F6_KUPI() {
    static TF6_KUPI* form = new TF6_KUPI;
    return *form;
}

void ShowPurchaseScreen() { F6_KUPI().Show(); }
