/*
 * Lays out, paints and drives a scrolling grid whose sizes are kept as one width per column and
 * one height per row. Visible counts, cell rectangles, hit tests and scroll bars are worked out
 * afresh from those sizes and the first scrolled row and column, so nothing has to be kept in step
 * after a change. Clicks and keys that pick a cell pass through TrySelect, where a handler can
 * refuse; the setters skip that question. Fixed rows and columns stay put, and scroll positions
 * are counted from the first one after them.
 */
#include "platform/draw_grid.h"

#include <algorithm>

namespace platform {

namespace {
// Room for the edge on each side: cells start this far in, and the client sizes take it off twice.
constexpr int kBorder = 2;

// A horizontal scroll bar along the bottom of r.
void HScrollBar(platform::Canvas& c, const Rect& r, const ScrollState& s) {
    Rect bar{r.left, r.bottom - kScrollBarWidth, r.right, r.bottom};
    c.SetBrush({Rgb(224, 224, 224), BrushStyle::kSolid});
    c.FillRect(bar);
    Rect left{bar.left, bar.top, bar.left + kScrollBarWidth, bar.bottom};
    Rect right{bar.right - kScrollBarWidth, bar.top, bar.right, bar.bottom};
    for (const Rect& b : {left, right}) {
        c.SetBrush({look::kFace, BrushStyle::kSolid});
        c.FillRect(b);
        look::Edge(c, b, true);
    }
    // Each arrow is four one-pixel columns, 1, 3, 5 and 7 pixels high, growing away from the tip.
    c.SetBrush({look::kDark, BrushStyle::kSolid});
    int cy = bar.top + kScrollBarWidth / 2;
    for (int i = 0; i < 4; ++i) {
        c.FillRect({left.left + 5 + i, cy - i, left.left + 6 + i, cy + i + 1});
        c.FillRect({right.right - 6 - i, cy - i, right.right - 5 - i, cy + i + 1});
    }
    int track = bar.Width() - 2 * kScrollBarWidth;
    if (s.Needed() && track > 8) {
        // The thumb's share of the track is the page's share of the range, but at least 8 pixels:
        // a track of 200 with 5 of 20 columns showing gives 50. It then travels over the 150
        // pixels left.
        int thumb = std::max(8, track * s.page / std::max(s.range, 1));
        int x = left.right + (track - thumb) * s.position / std::max(s.Max(), 1);
        Rect t{x, bar.top, x + thumb, bar.bottom};
        c.SetBrush({look::kFace, BrushStyle::kSolid});
        c.FillRect(t);
        look::Edge(c, t, true);
    }
}
}  // namespace

DrawGrid::DrawGrid(Control* parent) : Control(parent) {
    SetColor(colors::kWhite);
    SetBounds(0, 0, 320, 120);
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
}

// Kept columns hold their widths and new ones get the default. The grid never has fewer than one
// column.
void DrawGrid::SetColCount(int n) {
    n = std::max(n, 1);
    colWidths_.resize(std::size_t(n), defaultColWidth_);
    // The lower bound is itself capped at the last column, because std::clamp needs its bounds in
    // order: with one fixed column and n = 1 both bounds are 0.
    col_ = std::clamp(col_, std::min(fixedCols_, n - 1), n - 1);
    leftCol_ = std::clamp(leftCol_, std::min(fixedCols_, n - 1), n - 1);
    Invalidate();
}

void DrawGrid::SetRowCount(int n) {
    n = std::max(n, 1);
    rowHeights_.resize(std::size_t(n), defaultRowHeight_);
    row_ = std::clamp(row_, std::min(fixedRows_, n - 1), n - 1);
    topRow_ = std::clamp(topRow_, std::min(fixedRows_, n - 1), n - 1);
    Invalidate();
}

// At least one row is left to scroll. The current row is pushed out of the fixed part, and the
// rows scroll back to the start.
void DrawGrid::SetFixedRows(int n) {
    fixedRows_ = std::clamp(n, 0, RowCount() - 1);
    row_ = std::max(row_, fixedRows_);
    topRow_ = fixedRows_;
    Invalidate();
}

void DrawGrid::SetFixedCols(int n) {
    fixedCols_ = std::clamp(n, 0, ColCount() - 1);
    col_ = std::max(col_, fixedCols_);
    leftCol_ = fixedCols_;
    Invalidate();
}

// Overwrites widths set for single columns too, so call it before SetColWidth.
void DrawGrid::SetDefaultColWidth(int w) {
    defaultColWidth_ = w;
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    Invalidate();
}

void DrawGrid::SetDefaultRowHeight(int h) {
    defaultRowHeight_ = h;
    std::fill(rowHeights_.begin(), rowHeights_.end(), h);
    Invalidate();
}

// A negative width counts as 0, which hides the column; an index outside the grid throws
// std::out_of_range.
void DrawGrid::SetColWidth(int c, int w) {
    Assign(colWidths_.at(std::size_t(c)), std::max(w, 0));
}

void DrawGrid::SetRowHeight(int r, int h) {
    Assign(rowHeights_.at(std::size_t(r)), std::max(h, 0));
}

// The line is added after each cell's own size, so a new width shifts all cells after the first; 0
// draws no lines.
void DrawGrid::SetGridLineWidth(int w) {
    gridLine_ = std::max(w, 0);
    Invalidate();
}

void DrawGrid::SetFixedColor(platform::Color c) {
    fixedColor_ = c;
    Invalidate();
}

void DrawGrid::SetRowSelect(bool v) {
    Assign(rowSelect_, v);
}

// Only permits the bars: one still appears just when the cells outgrow the room.
void DrawGrid::SetScrollBars(bool horizontal, bool vertical) {
    hScroll_ = horizontal;
    vScroll_ = vertical;
    Invalidate();
}

// Fixed rows and rows outside the grid are ignored, not clamped to the nearest valid one.
void DrawGrid::SetRow(int r) {
    if (r < fixedRows_ || r >= RowCount() || r == row_) return;
    row_ = r;
    ScrollInView();
    Invalidate();
}

void DrawGrid::SetCol(int c) {
    if (c < fixedCols_ || c >= ColCount() || c == col_) return;
    col_ = c;
    ScrollInView();
    Invalidate();
}

// The last row may become the top one, leaving empty space below it; the wheel stops earlier.
void DrawGrid::SetTopRow(int r) {
    r = std::clamp(r, fixedRows_, std::max(fixedRows_, RowCount() - 1));
    if (r == topRow_) return;
    topRow_ = r;
    Invalidate();
}

void DrawGrid::SetLeftCol(int c) {
    c = std::clamp(c, fixedCols_, std::max(fixedCols_, ColCount() - 1));
    if (c == leftCol_) return;
    leftCol_ = c;
    Invalidate();
}

int DrawGrid::FixedWidth() const {
    int w = 0;
    for (int c = 0; c < fixedCols_; ++c) w += ColWidth(c) + gridLine_;
    return w;
}

int DrawGrid::FixedHeight() const {
    int h = 0;
    for (int r = 0; r < fixedRows_; ++r) h += RowHeight(r) + gridLine_;
    return h;
}

// The width left for cells inside the edge and beside the vertical bar. The two bars depend on
// each other, since a horizontal bar takes height and can make the vertical one necessary. A new
// grid of 320 x 120 has 5 columns of 64 + 1 = 325 pixels against 316, and rows of 125 against at
// most 116, so it needs both.
int DrawGrid::ClientWidth() const {
    int w = Width() - 2 * kBorder;
    int total = 0;
    for (int c = 0; c < ColCount(); ++c) total += ColWidth(c) + gridLine_;
    int totalH = 0;
    for (int r = 0; r < RowCount(); ++r) totalH += RowHeight(r) + gridLine_;
    if (vScroll_ && totalH > Height() - 2 * kBorder - (hScroll_ && total > w ? kScrollBarWidth : 0))
        w -= kScrollBarWidth;
    return w;
}

// Builds on ClientWidth, so a horizontal bar needed only because the vertical one took some width
// is counted. ClientWidth must not call back here, or the two would recurse without end.
int DrawGrid::ClientHeight() const {
    int h = Height() - 2 * kBorder;
    int total = 0;
    for (int c = 0; c < ColCount(); ++c) total += ColWidth(c) + gridLine_;
    if (hScroll_ && total > ClientWidth()) h -= kScrollBarWidth;
    return h;
}

// Counts from the current top row, so with uneven heights the result changes as the grid scrolls.
// It is at least 1, even when no row fits, so paging still moves.
int DrawGrid::VisibleRowCount() const {
    int room = ClientHeight() - FixedHeight();
    int n = 0;
    for (int r = topRow_; r < RowCount(); ++r) {
        room -= RowHeight(r) + gridLine_;
        // The last row's grid line may fall outside. With rows of 24 + 1 and room for 49, the
        // second row leaves -1 and still counts.
        if (room < -gridLine_) break;
        ++n;
    }
    return std::max(n, 1);
}

int DrawGrid::VisibleColCount() const {
    int room = ClientWidth() - FixedWidth();
    int n = 0;
    for (int c = leftCol_; c < ColCount(); ++c) {
        room -= ColWidth(c) + gridLine_;
        if (room < -gridLine_) break;
        ++n;
    }
    return std::max(n, 1);
}

// Fixed cells are placed from the edge, the others from the end of the fixed block, starting at
// the first scrolled one. With default sizes and leftCol_ at 3, column 3 starts at 2 + 65 = 67 and
// column 4 at 132.
Rect DrawGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    if (col >= fixedCols_ && col < leftCol_) return {};
    if (row >= fixedRows_ && row < topRow_) return {};
    int x = kBorder;
    if (col < fixedCols_) {
        for (int c = 0; c < col; ++c) x += ColWidth(c) + gridLine_;
    } else {
        x += FixedWidth();
        for (int c = leftCol_; c < col; ++c) x += ColWidth(c) + gridLine_;
    }
    int y = kBorder;
    if (row < fixedRows_) {
        for (int r = 0; r < row; ++r) y += RowHeight(r) + gridLine_;
    } else {
        y += FixedHeight();
        for (int r = topRow_; r < row; ++r) y += RowHeight(r) + gridLine_;
    }
    // Only a cell that starts beyond the client area is dropped. One that is cut off keeps its
    // full size, and Paint clips it.
    if (x >= kBorder + ClientWidth() || y >= kBorder + ClientHeight()) return {};
    return Rect::FromSize(x, y, ColWidth(col), RowHeight(row));
}

// Searches the cells through CellRect, so hits agree with what is painted. The outputs are written
// only on success.
bool DrawGrid::CellAt(int x, int y, int& col, int& row) const {
    if (x >= kBorder + ClientWidth() || y >= kBorder + ClientHeight()) return false;
    for (int r = 0; r < RowCount(); ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        for (int c = 0; c < ColCount(); ++c) {
            if (c >= fixedCols_ && c < leftCol_) continue;
            Rect cell = CellRect(c, r);
            // Columns and rows of no width take no clicks; those after them still do.
            if (cell.IsEmpty()) continue;
            // A grid line belongs to the cell on its left or above it, so a click on a line is not
            // lost.
            Rect hit{cell.left, cell.top, cell.right + gridLine_, cell.bottom + gridLine_};
            if (hit.Contains({x, y})) {
                col = c;
                row = r;
                return true;
            }
        }
    }
    return false;
}

void DrawGrid::Paint(platform::Canvas& c) {
    c.SetBrush({Color(), BrushStyle::kSolid});
    c.FillRect({0, 0, Width(), Height()});
    look::Edge(c, {0, 0, Width(), Height()}, false);
    Rect client{kBorder, kBorder, kBorder + ClientWidth(), kBorder + ClientHeight()};
    // Handlers draw on the grid's own canvas, kept inside the cells' area.
    platform::Canvas& own = Canvas();
    Rect keepClip = own.EffectiveClip();
    // The clip is wanted in form coordinates, so the control's offset is added; the cells
    // themselves are drawn in control coordinates.
    Rect inner = client.Offset(FormX(), FormY()).Intersect(keepClip);
    for (int r = 0; r < RowCount(); ++r) {
        if (r >= fixedRows_ && r < topRow_) continue;
        bool rowShown = false;
        for (int col = 0; col < ColCount(); ++col) {
            if (col >= fixedCols_ && col < leftCol_) continue;
            Rect cell = CellRect(col, r);
            if (cell.IsEmpty()) continue;
            rowShown = true;
            GridCellState st;
            st.fixed = r < fixedRows_ || col < fixedCols_;
            // Fixed cells are never highlighted. With row selection every other cell of the
            // current row is.
            st.selected = !st.fixed && r == row_ && (rowSelect_ || col == col_);
            // Focus is only reported to the handler; nothing here draws it.
            st.focused = st.selected && Focused() && (rowSelect_ || col == col_);
            platform::Color fill = st.fixed ? fixedColor_ : (st.selected ? colors::kNavy : Color());
            // Set for each cell because the handler branch below puts the wider clip back.
            c.SetClipRect(inner);
            c.SetBrush({fill, BrushStyle::kSolid});
            c.FillRect(cell);
            if (gridLine_ > 0) {
                c.SetBrush({st.fixed ? look::kDark : look::kShadow, BrushStyle::kSolid});
                // The cell's rectangle leaves out its lines, so they go just right of and below
                // it; both strips cover the shared corner.
                c.FillRect({cell.right, cell.top, cell.right + gridLine_, cell.bottom + gridLine_});
                c.FillRect({cell.left, cell.bottom, cell.right + gridLine_, cell.bottom + gridLine_});
            }
            if (OnDrawCell) {
                // As the handler finds it: the cell's colour in the brush, the grid's font
                // (in white on the highlight).
                own.SetClipRect(inner);
                own.SetBrush({fill, BrushStyle::kSolid});
                platform::Font f = Font();
                if (st.selected) f.color = colors::kWhite;
                own.SetFont(f);
                OnDrawCell(*this, col, r, cell, st);
                own.SetClipRect(keepClip);
            }
        }
        if (!rowShown && r >= fixedRows_) break;
    }
    c.SetClipRect(keepClip);
    int totalW = 0;
    for (int col = 0; col < ColCount(); ++col) totalW += ColWidth(col) + gridLine_;
    // Asks the layout whether width was given up for the bar, so the bar is drawn exactly where
    // room was made for it.
    if (vScroll_ && ClientWidth() < Width() - 2 * kBorder) {
        // Position and range leave out the fixed rows: with 5 rows, 1 fixed and row 3 on top, they
        // are 2 and 4.
        ScrollState s{topRow_ - fixedRows_, RowCount() - fixedRows_, VisibleRowCount()};
        look::VScrollBar(c, {kBorder, kBorder, Width() - kBorder, kBorder + ClientHeight()}, s);
    }
    if (hScroll_ && totalW > ClientWidth()) {
        ScrollState s{leftCol_ - fixedCols_, ColCount() - fixedCols_, VisibleColCount()};
        HScrollBar(c, {kBorder, kBorder, kBorder + ClientWidth(), Height() - kBorder}, s);
    }
}

// The way a user's move takes effect. The handler runs before row_ and col_ change, so it can
// still read the old cell, and a refusal leaves everything as it was.
bool DrawGrid::TrySelect(int col, int row) {
    if (row < fixedRows_ || col < fixedCols_ || row >= RowCount() || col >= ColCount()) return false;
    bool ok = true;
    if (OnSelectCell) OnSelectCell(*this, col, row, ok);
    if (!ok) return false;
    row_ = row;
    col_ = col;
    ScrollInView();
    Invalidate();
    return true;
}

// Moves the top row or left column one step at a time, because each step can change how many fit.
// With 4 rows showing from row 1, going to row 6 stops at top row 3. Row selection leaves the
// columns where they are.
void DrawGrid::ScrollInView() {
    if (row_ < topRow_) topRow_ = row_;
    while (row_ >= topRow_ + VisibleRowCount() && topRow_ < row_) ++topRow_;
    if (!rowSelect_) {
        if (col_ < leftCol_) leftCol_ = col_;
        while (col_ >= leftCol_ + VisibleColCount() && leftCol_ < col_) ++leftCol_;
    }
}

// Presses beyond the client area go to the bars, the rest to the cells. The corner between the
// bars fits neither test, and CellAt turns it down.
void DrawGrid::MouseDown(MouseButton b, ShiftState s, int x, int y) {
    Control::MouseDown(b, s, x, y);
    if (b != MouseButton::Left) return;
    int cw = ClientWidth(), ch = ClientHeight();
    if (vScroll_ && x >= kBorder + cw && y < kBorder + ch) {
        ScrollState st{topRow_ - fixedRows_, RowCount() - fixedRows_, VisibleRowCount()};
        // The press is restated for a strip two bars wide with the bar in its right half: the
        // bar's first pixel becomes kScrollBarWidth. The drag record lets MouseMove carry on from
        // here.
        if (look::ScrollPress(st, x - (kBorder + cw) + kScrollBarWidth, y - kBorder, kScrollBarWidth * 2, ch, &vDrag_))
            SetTopRow(st.position + fixedRows_);
        return;
    }
    if (hScroll_ && y >= kBorder + ch && x < kBorder + cw) {
        ScrollState st{leftCol_ - fixedCols_, ColCount() - fixedCols_, VisibleColCount()};
        // The same rule as the vertical bar, with the axes swapped.
        if (look::ScrollPress(st, kScrollBarWidth, x - kBorder, kScrollBarWidth * 2, cw, &hDrag_))
            SetLeftCol(st.position + fixedCols_);
        return;
    }
    int col, row;
    // With row selection a click in a fixed column still picks the row, through the first column
    // that scrolls. Fixed cells are otherwise refused by TrySelect.
    if (CellAt(x, y, col, row)) TrySelect(rowSelect_ && col < fixedCols_ ? fixedCols_ : col, row);
}

// A drag goes on wherever the pointer is, until MouseUp ends it.
void DrawGrid::MouseMove(ShiftState s, int x, int y) {
    if (vDrag_.active) {
        ScrollState st{topRow_ - fixedRows_, RowCount() - fixedRows_, VisibleRowCount()};
        look::ScrollDragTo(st, vDrag_, y - kBorder, ClientHeight());
        SetTopRow(st.position + fixedRows_);
    }
    if (hDrag_.active) {
        ScrollState st{leftCol_ - fixedCols_, ColCount() - fixedCols_, VisibleColCount()};
        look::ScrollDragTo(st, hDrag_, x - kBorder, ClientWidth());
        SetLeftCol(st.position + fixedCols_);
    }
    Control::MouseMove(s, x, y);
}

void DrawGrid::MouseUp(MouseButton b, ShiftState s, int x, int y) {
    vDrag_.active = hDrag_.active = false;
    Control::MouseUp(b, s, x, y);
}

void DrawGrid::MouseWheel(int notches) {
    // The furthest top row that still fills the view: 20 rows with 5 showing stop at 15. A
    // positive notch moves three rows up.
    int last = std::max(fixedRows_, RowCount() - VisibleRowCount());
    SetTopRow(std::clamp(topRow_ - 3 * notches, fixedRows_, last));
}

void DrawGrid::KeyDown(int& key, ShiftState s) {
    // The base class goes first and gets the key by reference, so the switch acts on whatever it
    // leaves there.
    Control::KeyDown(key, s);
    int r = row_, c = col_;
    int page = VisibleRowCount();
    switch (key) {
        case KeyArrowUp: r = std::max(r - 1, fixedRows_); break;
        case KeyArrowDown: r = std::min(r + 1, RowCount() - 1); break;
        case KeyPageUp: r = std::max(r - page, fixedRows_); break;
        case KeyPageDown: r = std::min(r + page, RowCount() - 1); break;
        case KeyHome: r = fixedRows_; break;
        case KeyEnd: r = RowCount() - 1; break;
        case KeyArrowLeft:
            // With row selection the whole row is current, so the arrows scroll sideways and leave
            // the cell alone.
            if (rowSelect_)
                SetLeftCol(leftCol_ - 1);
            else
                c = std::max(c - 1, fixedCols_);
            break;
        case KeyArrowRight:
            if (rowSelect_)
                SetLeftCol(leftCol_ + 1);
            else
                c = std::min(c + 1, ColCount() - 1);
            break;
        default: return;
    }
    // A key that runs into the edge changes nothing, so the handler is not asked about the cell
    // already current.
    if (r != row_ || c != col_) TrySelect(c, r);
}

}  // namespace platform
