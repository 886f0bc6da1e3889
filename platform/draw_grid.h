// A grid whose cells the program draws (OnDrawCell), with fixed rows and columns, row
// selection, scroll bars and keyboard navigation.
#pragma once
#include <vector>

#include "platform/widgets.h"

namespace platform {

struct GridCellState {
    bool selected = false;
    bool focused = false;
    bool fixed = false;
};

class DrawGrid : public Control {
public:
    explicit DrawGrid(Control* parent);
    bool CanFocus() const override { return true; }
    bool IsWindowed() const override { return true; }

    int ColCount() const { return int(colWidths_.size()); }
    int RowCount() const { return int(rowHeights_.size()); }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);
    int DefaultColWidth() const { return defaultColWidth_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    void SetDefaultColWidth(int w);
    void SetDefaultRowHeight(int h);
    int ColWidth(int c) const { return colWidths_.at(std::size_t(c)); }
    int RowHeight(int r) const { return rowHeights_.at(std::size_t(r)); }
    void SetColWidth(int c, int w);
    void SetRowHeight(int r, int h);
    int GridLineWidth() const { return gridLine_; }
    void SetGridLineWidth(int w);
    platform::Color FixedColor() const { return fixedColor_; }
    void SetFixedColor(platform::Color c);
    bool RowSelect() const { return rowSelect_; }
    void SetRowSelect(bool v);
    bool VerticalScrollBar() const { return vScroll_; }
    bool HorizontalScrollBar() const { return hScroll_; }
    void SetScrollBars(bool horizontal, bool vertical);

    // The current cell. Setting it from the program does not run OnSelectCell.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void SetRow(int r);
    void SetCol(int c);
    int TopRow() const { return topRow_; }
    int LeftCol() const { return leftCol_; }
    void SetTopRow(int r);
    void SetLeftCol(int c);
    // Rows and columns that fit wholly after the fixed ones.
    int VisibleRowCount() const;
    int VisibleColCount() const;

    // The cell's rectangle in control pixels; empty when it is scrolled out of view.
    Rect CellRect(int col, int row) const;
    // The cell under a control pixel; false outside the cells.
    bool CellAt(int x, int y, int& col, int& row) const;

    // The grid has filled the cell (fixed colour, its colour or the highlight) before.
    std::function<void(Control&, int col, int row, const Rect&, GridCellState)> OnDrawCell;
    // Runs when the user moves to a cell; clearing the flag refuses the move.
    std::function<void(Control&, int col, int row, bool&)> OnSelectCell;

    void Paint(platform::Canvas& canvas) override;
    void MouseDown(MouseButton b, ShiftState s, int x, int y) override;
    void KeyDown(int& key, ShiftState s) override;
    // The wheel scrolls the rows (the current row stays).
    void MouseWheel(int notches) override;
    void MouseMove(ShiftState s, int x, int y) override;
    void MouseUp(MouseButton b, ShiftState s, int x, int y) override;

private:
    ScrollDrag vDrag_, hDrag_;
    bool TrySelect(int col, int row);
    void ScrollInView();
    int ClientWidth() const;
    int ClientHeight() const;
    int FixedWidth() const;
    int FixedHeight() const;

    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    int fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 64, defaultRowHeight_ = 24;
    int gridLine_ = 1;
    platform::Color fixedColor_ = colors::kSilver;
    bool rowSelect_ = false;
    bool vScroll_ = true, hScroll_ = true;
    int row_ = 1, col_ = 1;
    int topRow_ = 1, leftCol_ = 1;
};

}  // namespace platform
