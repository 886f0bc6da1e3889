/*
 * Paints the whole map at a few pixels per cell, marks ports and units on it, and frames the part
 * the main view shows. LayoutMiniMap must run first for a map, because it sets the cell size and
 * the box that the drawing relies on. DrawMiniMap then repaints from scratch, using
 * DrawMiniMapStep for the terrain; the same method can update the two cells of a single move. The
 * box canvas carries its pen and brush from one call to the next, so the frame puts back the
 * settings it changes.
 */
#include "view/mini_map.h"

#include "state/game_state.h"
#include "state/map_layers.h"
#include "state/objects.h"
#include "state/map_file.h"
#include "state/rounding.h"
#include "view/map_views.h"

platform::Rect MiniMapBox;

namespace {

using namespace platform::colors;

constexpr int kPanel = 200;

platform::Bitmap offscreenWindow;
platform::Control* windowControl = nullptr;
platform::Control* boxControl = nullptr;
platform::Canvas offscreenBox;

// Cells count from 1: with 4 pixels per cell, cell (3, 1) spans x from 8 to 12. Colours, brush
// style and pen mode are those the caller left on the canvas.
void Square(platform::Canvas& box, int x, int y) {
    const int s = MiniCellSize;
    box.Rectangle(s * (x - 1), s * (y - 1), s * x, s * y);
}

void SetColours(platform::Canvas& c, platform::Color pen, platform::Color brush) {
    c.GetPen().color = pen;
    c.GetBrush().color = brush;
}

void NavyPanel(int right) {
    platform::Canvas& w = MiniMapWindowCanvas();
    SetColours(w, kNavy, kNavy);
    w.GetBrush().style = platform::BrushStyle::kSolid;
    w.GetPen().mode = platform::PenMode::kCopy;
    w.Rectangle(591, 3, right, 203);
}

}  // namespace

// The table wins over the size in force. Outside it that size matters: for n = 40 a current 4
// stays, since 160 fits in 200, while 0 gives 200 / 40 = 5; for n = 100 a current 4 does not fit
// and becomes 2.
int MiniCellSizeFor(int n, int current) {
    if ((n >= 18 && n <= 36) || (n >= 42 && n <= 48)) return 4;
    if (n >= 54 && n <= 66) return 3;
    if (n >= 72 && n <= 96) return 2;
    // An empty map keeps the size in force and does not reach the division by n.
    if (n < 1) return current;
    if (current == 0 || current * n > kPanel) return kPanel / n;
    return current;
}

platform::Bitmap& OffscreenMainWindow() {
    if (offscreenWindow.IsEmpty()) offscreenWindow = platform::Bitmap(800, 600);
    return offscreenWindow;
}

// The pointers are kept, not owned, so a control must outlive its use here or be replaced by null.
// LayoutMiniMap has to follow, as it places the box.
void SetMiniMapControls(platform::Control* window, platform::Control* box) {
    windowControl = window;
    boxControl = box;
}

platform::Canvas& MiniMapWindowCanvas() {
    return windowControl ? windowControl->Canvas() : OffscreenMainWindow().GetCanvas();
}

platform::Canvas& MiniMapBoxCanvas() {
    if (boxControl) return boxControl->Canvas();
    // The origin and clip set by LayoutMiniMap let callers count pixels from the box's corner with
    // or without a control.
    offscreenBox.SetTarget(&OffscreenMainWindow());
    return offscreenBox;
}

void LayoutMiniMap() {
    NavyPanel(794);
    const int n = MapWidth > MapHeight ? MapWidth : MapHeight;
    MiniCellSize = static_cast<std::uint8_t>(MiniCellSizeFor(n, MiniCellSize));
    const int s = MiniCellSize;
    // A 48 x 24 map gets 4 pixels per cell: the offsets are (200 - 192) / 2 = 4 and (200 - 96) / 2
    // = 52, so the box lies at (596, 55) and measures 192 x 96.
    MiniOffsetX = static_cast<std::uint8_t>((kPanel - s * MapWidth) / 2);
    MiniOffsetY = static_cast<std::uint8_t>((kPanel - s * MapHeight) / 2);
    MiniMapBox = platform::Rect::FromSize(592 + MiniOffsetX, 3 + MiniOffsetY, MapWidth * s,
                                          MapHeight * s);
    if (boxControl) {
        boxControl->SetBounds(MiniMapBox.left, MiniMapBox.top, MiniMapBox.Width(), MiniMapBox.Height());
    } else {
        offscreenBox.SetOrigin({MiniMapBox.left, MiniMapBox.top});
        offscreenBox.SetClipRect(MiniMapBox);
    }
}

void DrawMiniMap() {
    NavyPanel(792);
    const int s = MiniCellSize;
    platform::Canvas& box = MiniMapBoxCanvas();
    SetColours(box, kBlue, kBlue);
    box.GetBrush().style = platform::BrushStyle::kSolid;
    box.Rectangle(0, 0, MapWidth * s, MapHeight * s);

    for (int x = 1; x <= MapWidth; ++x)
        for (int y = 1; y <= MapHeight; ++y)
            if (MapObjectLayer[x][y] != 0) DrawMiniMapStep(x, y, 0, 0);

    const int ports = PortCount();
    // Cells of value 0 were skipped above, so below 4 pixels the block around each port is drawn
    // again to give them its mark colour. At 4 pixels the port's own outline carries the mark.
    if (s != 4)
        for (int p = 1; p <= ports; ++p)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    DrawMiniMapStep(PortList[p].x + dx, PortList[p].y + dy, 0, 0);

    for (int x = 1; x <= MapWidth; ++x)
        for (int y = 1; y <= MapHeight; ++y) {
            // Units go over the finished terrain: 60095 is marked yellow, 60150 navy, and a number
            // above 60200 gets no mark in this pass.
            const int v = MapObjectLayer[x][y];
            if (v <= PlayerObjectBase) continue;
            if ((v >= 60001 && v <= 60090) || (v >= 60100 && v <= 60200))
                SetColours(box, kNavy, kNavy);
            else if (v >= 60091 && v <= 60099)
                SetColours(box, kYellow, kYellow);
            else
                continue;
            Square(box, x, y);
        }

    box.GetPen().color = kBlue;
    // The box has just been repainted, so a single not-xor drawing makes the frame visible.
    DrawMiniMapFrame(ViewX, ViewY);
}

void DrawMiniMapStep(int ox, int oy, int nx, int ny) {
    platform::Canvas& box = MiniMapBoxCanvas();
    const int s = MiniCellSize;
    // Cells beside the map's last column or row may lie past the layers: they show nothing.
    if (ox != 0 && oy != 0 && InLayers(ox, oy)) {
        box.GetBrush().style = platform::BrushStyle::kSolid;
        box.GetPen().mode = platform::PenMode::kCopy;
        // CellInfo is shared, and the neighbour scan below overwrites it. The cell's own fill is
        // therefore settled before that scan.
        DecodeCell(ox, oy);
        const int kind = CellInfo.portKind;
        platform::Color fill = kBlue;
        if (CellInfo.land) fill = kGreen;
        if (kind == 1 || kind == 3) fill = kNavy;
        if (kind == 2 || kind == 4) fill = kRed;
        platform::Color outline = fill;
        if (s == 4) {
            if (kind == 1 || kind == 2) outline = kYellow;
            if (kind == 3 || kind == 4) outline = kSilver;
        } else if (s < 4) {
            // Sea around a port takes the port's mark colour; the last port neighbour decides.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) {
                    if ((dx == 0 && dy == 0) || !OnMap(ox + dx, oy + dy)) continue;
                    DecodeCell(ox + dx, oy + dy);
                    const int k = CellInfo.portKind;
                    // The scan ends at the lower right, so with a kind 1 port on the left and a
                    // kind 4 port on the right the cell turns silver.
                    if (k == 1 || k == 2) fill = outline = kYellow;
                    if (k == 3 || k == 4) fill = outline = kSilver;
                }
        }
        SetColours(box, outline, fill);
        Square(box, ox, oy);
    }
    if ((nx != 0 || ny != 0) && InLayers(nx, ny)) {
        const int v = MapObjectLayer[nx][ny];
        // Just the colours are set here; solid brush and copy pen must already be in force. From
        // ComputerObjectBase up, an object sets red once it is seen.
        if (v < ComputerObjectBase)
            SetColours(box, kNavy, kNavy);
        else if (v <= LastObject && ObjectTable[v].seen != 0)
            SetColours(box, kRed, kRed);
        Square(box, nx, ny);
    }
}

// To erase the frame, repeat the call with the same origin, view and cell size over unchanged
// pixels. At 4 pixels per cell the tactical frame is 4 * 14 = 56 pixels wide, the strategic one
// 112 at factor 2.0.
void DrawMiniMapFrame(int x, int y) {
    double f = 1.0;
    if (StrategicViewShown) f = CurrentStrategicScale().factor;
    const int s = MiniCellSize;
    platform::Canvas& box = MiniMapBoxCanvas();
    const platform::Pen pen = box.GetPen();
    const platform::BrushStyle style = box.GetBrush().style;
    box.GetPen().mode = platform::PenMode::kNotXor;
    box.GetPen().color = kRed;
    box.GetBrush().style = platform::BrushStyle::kClear;
    box.Rectangle(s * x, s * y, s * x + static_cast<int>(RoundHalfEven(f * s * ViewCols)),
                  s * y + static_cast<int>(RoundHalfEven(f * s * ViewRows)));
    box.GetPen().mode = pen.mode;
    box.GetPen().color = pen.color;
    box.GetBrush().style = style;
}
