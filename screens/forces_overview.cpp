/*
 * Paints either the player's living units sorted into eight boxes by class or both sides' loss
 * tables, as ForceViewMode tells at each paint. The table kBoxes gives the fixed measures of the
 * boxes, while the shared ClassBoxes holds their corners and a count of the slots filled. A paint
 * of the units must therefore place the boxes first, then draw the empty slots, then the icons
 * that go over them.
 */
#include "screens/forces_overview.h"

#include <string>

#include "forms/forces_layout.h"
#include "screens/screen_drawing.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "view/sprite_sheets.h"

using namespace platform::colors;
using screen::Box;
using screen::UseFont;

namespace {

struct BoxSpec {
    int x, y;
    const char* title;
    int titleX, titleY;
    int slots, perRow, cells;
};

constexpr BoxSpec kBoxes[8] = {
    {41, 70, "CARRIERS", 119, 40, 15, 5, 2},
    {294, 70, "BATTLESHIPS", 358, 40, 15, 5, 2},
    {547, 70, "CRUISERS", 627, 40, 15, 5, 2},
    {41, 376, "DESTROYERS", 109, 346, 15, 5, 1},
    {294, 376, "FREGATES/CORVETES/BOATS", 308, 346, 15, 5, 1},
    {547, 376, "SUBMARINES", 614, 346, 15, 5, 1},
    {41, 547, "AIR FORCE", 174, 517, 8, 8, 1},
    {420, 547, "TRANSPORTERS", 532, 517, 8, 8, 1},
};

}  // namespace

int ClassBoxOf(int type) { return UnitClassOf(type); }

// These three take b from 1 to 8 and read kBoxes at b - 1; a 0 from ClassBoxOf must be caught
// before the call.
int ClassBoxSlots(int b) { return kBoxes[b - 1].slots; }
int ClassBoxPerRow(int b) { return kBoxes[b - 1].perRow; }
int ClassBoxSlotCells(int b) { return kBoxes[b - 1].cells; }

// Slots fill row by row from the left. In box 1, with 5 to a row and slots 2 cells high, slot 7 is
// column 2 of row 1: 2 cells right of the corner and 2 cells down.
platform::Point ClassBoxSlot(int b, int k) {
    const ClassBox& box = ClassBoxes[b];
    const int perRow = ClassBoxPerRow(b);
    return {box.x + (k % perRow) * CellSize, box.y + (k / perRow) * CellSize * ClassBoxSlotCells(b)};
}

TF90_FLOTA::TF90_FLOTA() : layout_(*this, forms::ForcesOverviewLayout()) {
    OnPaint = [this](Control&) { FormPaint(); };
    OnShow = [this](Form&) { files_.NewShowing(); };
    OnHide = [this](Form&) { files_.EndShowing(); };
    btOK.OnClick = [this](Control&) { btOKClick(); };
}

void TF90_FLOTA::FormPaint() {
    platform::Canvas& c = Canvas();
    if (ForceViewMode == 1) {
        if (const char* picture = screen::NationPicture(PlayerNation)) c.Draw(2, 4, files_.Picture(picture, 796, 596));
        SetClassBoxPositions();
        DrawEmptySlots();
        DrawForceUnits();
    } else if (ForceViewMode == 2) {
        // The losses are drawn into a copy of the picture.
        platform::Bitmap work = files_.Picture("\\BMP\\MENI\\LEX.BMP", 798, 596);
        DrawLossTables(work);
        // The picture sits at (2, 4), so the flag that DrawLossTables puts at (102, 260) appears
        // at (104, 264) in the window.
        c.Draw(2, 4, work);
        c.StretchDraw({57, 70, 119, 115}, files_.Picture("\\BMP\\MENI\\ZNAK.BMP", 124, 90, true));
    }
}

void TF90_FLOTA::SetClassBoxPositions() {
    for (int b = 1; b <= 8; ++b) ClassBoxes[b] = {kBoxes[b - 1].x, kBoxes[b - 1].y, 0};
}

void TF90_FLOTA::DrawClassTitles() {
    platform::Canvas& c = Canvas();
    UseFont(c, "Arial", 9, true, kYellow);
    c.SetBrush({kNavy, platform::BrushStyle::kSolid});
    for (const BoxSpec& b : kBoxes) c.TextOut(b.titleX, b.titleY, b.title);
    c.SetPen({kBlack, 1});
    auto line = [&](int x1, int y1, int x2, int y2) {
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    line(399, 25, 399, 530);
    line(146, 55, 652, 55);
    line(146, 55, 146, 69);
    line(652, 55, 652, 69);
    line(146, 361, 652, 361);
    line(146, 361, 146, 376);
    line(652, 361, 652, 376);
    line(146, 532, 652, 532);
}

void TF90_FLOTA::DrawEmptySlots() {
    DrawClassTitles();
    platform::Canvas& c = Canvas();
    for (int b = 1; b <= 8; ++b) {
        const int bottom = ClassBoxSlotCells(b) == 2 ? 81 : 39;
        for (int k = 0; k < ClassBoxSlots(b); ++k) {
            const platform::Point p = ClassBoxSlot(b, k);
            Box(c, kBlue, p.x + 5, p.y + 3, p.x + 37, p.y + bottom);
        }
    }
}

void TF90_FLOTA::DrawForceUnits() {
    platform::Canvas& c = Canvas();
    if (PlayerNation >= 1) FlagList.Draw(c, 372, 5, PlayerNation - 1);
    // Each paint fills the boxes from slot 0 again; with the old counts kept, a repaint would go
    // on behind the last icon and soon find the boxes full.
    for (ClassBox& b : ClassBoxes) b.count = 0;
    for (int i = 1; i <= PlayerSlotCount; ++i) {
        const ObjectRecord& o = ObjectTable[PlayerObjectBase + i];
        if (!o.alive) continue;
        const int b = ClassBoxOf(o.type);
        // The 0 is tested first because ClassBoxSlots(0) would read before the table. Units beyond
        // the last slot of a box are left out of the drawing.
        if (b == 0 || ClassBoxes[b].count >= ClassBoxSlots(b)) continue;
        const platform::Point p = ClassBoxSlot(b, ClassBoxes[b].count++);
        UnitIconList.Draw(c, p.x, p.y, o.iconRow * 8 + 6);
        UnitBadgeList2.Draw(c, p.x + 27, p.y + 3, UnitType(o.type).badge);
        // Boxes 1 to 3 hold two-cell ships, whose other half is in the next icon row: with iconRow
        // 4 the images are 38 and 46.
        if (b <= 3) UnitIconList.Draw(c, p.x, p.y + 42, (o.iconRow + 1) * 8 + 6);
    }
}

void TF90_FLOTA::DrawLossTables(platform::Bitmap& work) {
    platform::Canvas& c = work.GetCanvas();
    if (PlayerNation >= 1) FlagList.Draw(c, 102, 260, PlayerNation - 1);
    if (ComputerNation >= 1) FlagList.Draw(c, 500, 260, ComputerNation - 1);
    screen::DrawLossTables(c, 2, false);
}

void TF90_FLOTA::btOKClick() {
    hooks::PlayEffect(253);
    Close();
}

TF90_FLOTA& F90_FLOTA() {
    static TF90_FLOTA* form = new TF90_FLOTA;
    return *form;
}
