/*
 * Draws boxes, texts, unit icons and the loss tables onto the caller's canvas, and flags into an
 * image. The helpers set the canvas's pen, brush and font and leave them set, so a later step
 * works with what the last one left. For this reason DrawLossTables makes the brush clear again
 * after each filled box, before it writes. Icons are composed in the one shared CellBitmap and
 * then stretched into place.
 */
#include "screens/screen_drawing.h"

#include "platform/font.h"
#include "state/game_state.h"
#include "state/loss_tally.h"
#include "state/unit_types.h"
#include "view/sprite_sheets.h"

namespace screen {

using namespace platform;

void Box(Canvas& c, Color color, int x1, int y1, int x2, int y2) {
    c.SetPen({color, 1});
    c.SetBrush({color, BrushStyle::kSolid});
    c.Rectangle(x1, y1, x2, y2);
}

void UseFont(Canvas& c, const char* name, int size, bool bold, Color color) {
    Font f;
    f.name = name;
    f.SetSize(ScaledPoints(size));
    f.bold = bold;
    f.color = color;
    c.SetFont(f);
}

void Shadowed(Canvas& c, int x, int y, std::string_view text, Color dark, Color own) {
    c.GetFont().color = dark;
    c.TextOut(x + 1, y + 1, text);
    c.GetFont().color = own;
    c.TextOut(x, y, text);
}

const char* NationPicture(int nation) {
    switch (nation) {
        case 1: return "BMP\\MENI\\GOTOVUSA.JPG";
        case 2: return "BMP\\MENI\\GOTOVSCHAR.JPG";
        case 3: return "BMP\\MENI\\GOTOVENG.JPG";
        case 4: return "BMP\\MENI\\GOTOVJAPAN.JPG";
        default: return nullptr;
    }
}

void DrawIconThumbnail(Canvas& c, int icon, const Rect& dest) {
    // Made at the first call and kept. The blue fill has to come on every call, as the cell still
    // holds the icon drawn before.
    if (CellBitmap.IsEmpty()) CellBitmap = Bitmap(CellSize, CellSize);
    Canvas& cell = CellBitmap.GetCanvas();
    cell.SetBrush({colors::kBlue, BrushStyle::kSolid});
    cell.FillRect({0, 0, CellSize, CellSize});
    UnitIconList.Draw(cell, 0, 0, icon);
    c.StretchDraw(dest, CellBitmap);
}

void DrawLossTables(Canvas& c, int playerLeft, bool ruleRow11) {
    UseFont(c, "ARIAL", 9, true, colors::kYellow);
    c.GetBrush().style = BrushStyle::kClear;
    c.TextOut(playerLeft + 100, 575, "LOST UNITS");
    c.TextOut(500, 575, "DESTROYED ENEMY UNITS");
    auto redLine = [&](int y) {
        c.SetPen({colors::kRed, 1});
        c.MoveTo(2, y);
        c.LineTo(797, y);
    };
    for (int side = 1; side <= 2; ++side) {
        const int left = side == 1 ? playerLeft : 400;
        const LossTally tally = TallyLosses(side);
        for (int row = 1; row <= TallyRows; ++row) {
            int n = 0;
            for (std::uint8_t type : tally.icons[static_cast<std::size_t>(row - 1)]) {
                ++n;
                const int iconRow = UnitType(type).iconRow;
                const int x = left + 100 + 21 * (n - 1), y = 288 + 22 * row;
                DrawIconThumbnail(c, iconRow * 8 + 6, {x, y, x + 21, y + 21});
                // Images are numbered 8 to a row, so the lower half of a two-cell unit is 8
                // further on: iconRow 5 gives 46 and 54. It reaches down into the next row's
                // place.
                if (IsTwoCellType(type)) DrawIconThumbnail(c, (iconRow + 1) * 8 + 6, {x, y + 21, x + 21, y + 42});
            }
        }
        Box(c, colors::kBlack, left, 310, left + 100, 571);
        UseFont(c, "ARIAL", 7, false, side == 1 ? colors::kAqua : colors::kRed);
        c.GetBrush().style = BrushStyle::kClear;
        for (int row = 1; row <= TallyRows; ++row) {
            // The rule lies one pixel above the row's icons: 309 for row 1, whose icons start at
            // 310. It crosses both blocks, so the pass for side 2 draws it again where that side's
            // box covered it.
            if (row != 2 && row != 4 && row != 6 && (row != 11 || ruleRow11)) redLine(287 + 22 * row);
            for (int column = 0; column < TallyColumns; ++column) {
                const std::string_view code = TallyCode(row, column);
                if (code.empty()) continue;
                c.TextOut(left + 25 * column, 288 + 22 * row,
                          std::string(code) + ":" + std::to_string(tally.Count(row, column)));
            }
        }
    }
    redLine(573);
}

void ShowFlag(Image& image, int nation) {
    if (nation < 1 || nation > 4) return;
    // The tag holds the nation drawn last. An empty picture is drawn again even when the tag
    // matches.
    if (image.Tag() == nation && !image.Picture().IsEmpty()) return;
    FlagList.Draw(image.PictureCanvas(), 0, 0, nation - 1);
    image.SetTag(nation);
}

}  // namespace screen
