// Scrolling the tactical view one cell at a time, and the strategic scale's view sizes.
#pragma once

// Moves the tactical view one cell from origin (x, y): (dx, dy) is (-1, 0), (ViewCols, 0),
// (0, -1) or (0, ViewRows). The picture that stays visible moves as one block and only the
// 14 cells coming into view are drawn; the selected unit's range circle stays whole. The
// caller moves ViewX or ViewY afterwards.
void ScrollMapOneTile(int x, int y, int dx, int dy);

// Cells the view shows on each axis at factor f (14, 28 or 20), and half of that (7, 14, 10).
int ViewCells(double f);
int HalfViewCells(double f);
