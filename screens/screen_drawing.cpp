#include "screens/screen_drawing.h"

#include "platform/font.h"
#include "platform/image_files.h"
#include "state/game_state.h"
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

void DrawPicture(Canvas& c, int x, int y, std::string_view gamePath) {
    c.Draw(x, y, LoadPicture(GamePath(gamePath)));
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
    if (CellBitmap.IsEmpty()) CellBitmap = Bitmap(CellSize, CellSize);
    Canvas& cell = CellBitmap.GetCanvas();
    cell.SetBrush({colors::kBlue, BrushStyle::kSolid});
    cell.FillRect({0, 0, CellSize, CellSize});
    UnitIconList.Draw(cell, 0, 0, icon);
    c.StretchDraw(dest, CellBitmap);
}

void ShowFlag(Image& image, int nation) {
    if (nation < 1 || nation > 4) return;
    if (image.Tag() == nation && !image.Picture().IsEmpty()) return;
    FlagList.Draw(image.PictureCanvas(), 0, 0, nation - 1);
    image.SetTag(nation);
}

}  // namespace screen
