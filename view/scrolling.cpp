/*
 * Moves the visible part of the map by edge scrolling, by a click on the mini-map and by switching
 * between the tactical and strategic views. ViewX and ViewY, the zero-based origin, are shared by
 * all three. An edge strip only sets ScrollDirection and starts T1SKROL; each tick then shifts the
 * picture and afterwards the origin. Each change of origin here stands between two
 * DrawMiniMapFrame calls, one with the old origin and one with the new, and that pairing must be
 * kept. The blink timer at the end redraws the selected unit in the tactical view.
 */
#include "view/scrolling.h"

#include <cstdlib>

#include "state/game_state.h"
#include "state/objects.h"
#include "state/rounding.h"
#include "state/unit_types.h"
#include "view/map_views.h"
#include "view/mini_map.h"
#include "view/play_window.h"
#include "view/sound_effects.h"
#include "view/sprite_sheets.h"
#include "view/unit_card.h"

namespace {

// Serves as width and height alike, so the scrolling relies on a view with as many rows as
// columns.
constexpr int kView = CellSize * ViewCols;  // 588
constexpr int kKept = kView - CellSize;     // 546

// The view's factor: 1 in the tactical view, else the strategic one.
double ShownFactor() { return StrategicViewShown ? CurrentStrategicScale().factor : 1.0; }

// Clamps a view origin into 0 .. side - cells (never before the map's first column or row).
int ClampOrigin(int v, int side, int cells) {
    // The lower bound is applied last: side 18 with 20 cells gives -2, which becomes 0.
    if (v > side - cells) v = side - cells;
    return v < 0 ? 0 : v;
}

}  // namespace

// Rounded before the cast, since a product just under 20 would otherwise be cut to 19.
int ViewCells(double f) { return static_cast<int>(RoundHalfEven(f * ViewCols)); }
int HalfViewCells(double f) { return static_cast<int>(RoundHalfEven(f * ViewCols * 0.5)); }

// Assembles the new picture in ViewBuffer and shows it in one draw. The kept block is read from
// the screen, so the screen must still show the view at (x, y).
void ScrollMapOneTile(int x, int y, int dx, int dy) {
    platform::Canvas& ekr = MapViewCanvas();
    platform::Canvas& buffer = ViewBuffer.GetCanvas();
    // What stays visible moves one cell against the scroll.
    if (dx < 0) buffer.CopyRect({CellSize, 0, kView, kView}, ekr, {0, 0, kKept, kView});
    if (dx > 0) buffer.CopyRect({0, 0, kKept, kView}, ekr, {CellSize, 0, kView, kView});
    if (dy < 0) buffer.CopyRect({0, CellSize, kView, kView}, ekr, {0, 0, kView, kKept});
    if (dy > 0) buffer.CopyRect({0, 0, kView, kKept}, ekr, {0, CellSize, kView, kView});

    // The origin moves by one cell whatever the size of dx: 14 gives x + 1. The circle's box uses
    // this new origin because the copied pixels have already moved; an empty box stands for no
    // circle.
    const int nx = x + (dx < 0 ? -1 : dx > 0 ? 1 : 0);
    const int ny = y + (dy < 0 ? -1 : dy > 0 ? 1 : 0);
    platform::Rect circle;
    if (RangeCircleShown && MarkedObject != 0) circle = RangeCircleBox(MarkedObject, nx, ny);
    // The copied circle is taken off, and drawn whole again over the new cells.
    DrawRangeCircleOn(buffer, circle);

    const int d = dx != 0 ? std::abs(dx) : std::abs(dy);
    // A step of 14 gives 14 - 27 / 14 = 13, the last column or row; a step of 1 gives 1 - 14 / 14
    // = 0, the first.
    const int index = d - (d + ViewCols - 1) / ViewCols;  // 0 for a step left or up, 13 else
    for (int k = 1; k <= ViewCols; ++k) {
        // Map cells count from 1, the origin from 0. With x = 5 and dx = 14 the new column is 20,
        // the last of cells 7 to 20 seen from origin 6.
        const int column = dx != 0 ? x + dx + 1 : x + k;
        const int row = dx != 0 ? y + k : y + dy + 1;
        if (!ComposeViewCell(column, row)) continue;
        const int px = dx != 0 ? index * CellSize : (k - 1) * CellSize;
        const int py = dx != 0 ? (k - 1) * CellSize : index * CellSize;
        buffer.Draw(px, py, CellBitmap);
    }
    DrawRangeCircleOn(buffer, circle);
    ekr.Draw(0, 0, ViewBuffer);

    // Done after the picture is on the screen, so this wipes only the buffer, leaving it white
    // with a black edge and plain drawing tools.
    buffer.GetPen() = {platform::colors::kBlack, 1, platform::PenMode::kCopy};
    buffer.GetBrush() = {platform::colors::kWhite, platform::BrushStyle::kSolid};
    buffer.Rectangle(ViewBuffer.Bounds());
}

void TForm1::StopScrolling() { T1SKROL.SetEnabled(false); }

void TForm1::PleviMouseMove() {
    // Stopping first ends a scroll begun on another strip even when this edge is already reached.
    StopScrolling();
    if (ViewX > 0) {
        ScrollDirection = 1;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PdesniMouseMove() {
    // A scroll running from the strip above or below goes on at the corner.
    if (ViewX < MapWidth - ViewCols) {
        ScrollDirection = 2;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PgoreMouseMove() {
    StopScrolling();
    if (ViewY > 0) {
        ScrollDirection = 3;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::PdoleMouseMove() {
    StopScrolling();
    if (ViewY < MapHeight - ViewRows) {
        ScrollDirection = 4;
        T1SKROL.SetEnabled(true);
    }
}

void TForm1::T1SKROLTimer() {
    // The timer may still be running after a switch of view; its ticks then change nothing.
    if (StrategicViewShown) return;
    DrawMiniMapFrame(ViewX, ViewY);
    switch (ScrollDirection) {
        case 1:
            // The limit is tested at each tick because the mouse may rest on the strip. The scroll
            // takes the old origin, so ViewX changes only after it.
            if (ViewX > 0) {
                ScrollMapOneTile(ViewX, ViewY, -1, 0);
                --ViewX;
            }
            break;
        case 2:
            if (ViewX < MapWidth - ViewCols) {
                ScrollMapOneTile(ViewX, ViewY, ViewCols, 0);
                ++ViewX;
            }
            break;
        case 3:
            if (ViewY > 0) {
                ScrollMapOneTile(ViewX, ViewY, 0, -1);
                --ViewY;
            }
            break;
        case 4:
            if (ViewY < MapHeight - ViewRows) {
                ScrollMapOneTile(ViewX, ViewY, 0, ViewRows);
                ++ViewY;
            }
            break;
        default:
            break;
    }
    DrawMiniMapFrame(ViewX, ViewY);
}

void TForm1::SMPBoxMouseDown(int x, int y) {
    // Without this a mini-map not yet measured would cause a division by zero.
    if (MiniCellSize == 0) return;
    const double f = ShownFactor();
    const int c = x / MiniCellSize, r = y / MiniCellSize;
    DrawMiniMapFrame(ViewX, ViewY);
    // Centres the view on the clicked cell: on a map 24 wide in the tactical view, column 12 gives
    // 12 - 7 = 5, and column 22 gives 15, clamped to 10.
    ViewX = ClampOrigin(c - HalfViewCells(f), MapWidth, ViewCells(f));
    ViewY = ClampOrigin(r - HalfViewCells(f), MapHeight, ViewCells(f));
    DrawShownView();
    DrawMiniMapFrame(ViewX, ViewY);
}

void TForm1::sbtSTRClick() {
    PlayEffect(253);
    DrawMiniMapFrame(ViewX, ViewY);
    const double f = CurrentStrategicScale().factor;
    const int n = ViewCells(f);
    // Half the difference in size keeps the centre in place: 20 cells against 14 shift the origin
    // by 3. Clamping can break the round trip: on a side of 24, origin 10 becomes 7, then 4, and
    // returns as 7.
    const int shift = (n - ViewCols) / 2;
    if (!StrategicViewShown) {
        auto toStrategic = [&](std::int32_t& v, int side) {
            v -= shift;
            if (v < 0) v = 0;
            if (v > side - f * ViewCols) v = side - n;
            // A map side below the strategic view's starts at its first column or row.
            if (v < 0) v = 0;
        };
        toStrategic(ViewX, MapWidth);
        toStrategic(ViewY, MapHeight);
        btSTAND.SetEnabled(false);
        sbtSTR.SetCaption("TAC");
        StrategicViewShown = true;
        DrawStrategicMap();
    } else {
        sbtSTR.SetCaption("STR");
        StrategicViewShown = false;
        btSTAND.SetEnabled(true);
        ViewX = ClampOrigin(ViewX + shift, MapWidth, ViewCols);
        ViewY = ClampOrigin(ViewY + shift, MapHeight, ViewRows);
        DrawMapView();
    }
    DrawMiniMapFrame(ViewX, ViewY);
}

void TForm1::TblinkTimer() {
    // IsPlayerObject is asked before MarkedObject is used as an index into ObjectTable.
    if (UnitActive == 0 || !IsPlayerObject(MarkedObject) || GroupMode != 0 || !Active() ||
        ComputerMoving != 0 || StrategicViewShown)
        return;
    ObjectRecord& o = ObjectTable[MarkedObject];
    if (!o.alive) return;
    BlinkPhase = BlinkPhase == 0 ? 1 : 0;
    // The mark is cleared only for this one redraw and set again below, so other code keeps seeing
    // the unit as selected.
    if (BlinkPhase == 1) o.selected = 0;
    RedrawObject(MarkedObject);
    o.selected = 1;
}
