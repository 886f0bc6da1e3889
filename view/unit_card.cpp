/*
 * Builds a unit's card in an off-screen bitmap and copies it to the card box in one step, while
 * the group list, the combat stat rows, the strip and the range circle go straight onto a canvas.
 * Object state is read afresh from the tables at every call and is never changed here. The
 * canvas's pen, brush and font are shared and mostly left as last set, so the small helpers at the
 * top set what they need before drawing. The composing helpers index ObjectTable unchecked; the
 * entry points that call them test the object number first.
 */
#include "view/unit_card.h"

#include <string>

#include "state/game_state.h"
#include "state/objects.h"
#include "state/range_masks.h"
#include "state/rounding.h"
#include "state/unit_types.h"
#include "view/map_views.h"
#include "view/object_drawing.h"
#include "view/play_window.h"
#include "view/sprite_sheets.h"

using namespace platform::colors;
using platform::BrushStyle;
using platform::Canvas;
using platform::Color;

namespace {

constexpr int kStatBoxSize = 7;  // pitch of the points of a stat row
constexpr int kEnemyCardTop = 130;

// What a card of this object is drawn in: navy for the player's, red otherwise.
Color SideColour(std::uint16_t object) { return IsPlayerObject(object) ? kNavy : kRed; }

platform::Font CardFont(const char* name, int points, bool bold, Color colour) {
    platform::Font f;
    f.name = name;
    f.SetSize(ScaledPoints(points));
    f.bold = bold;
    f.color = colour;
    return f;
}

// The clear brush leaves the inside untouched, so a frame can be laid over a picture or an earlier
// frame.
void Frame(Canvas& c, Color pen, int x1, int y1, int x2, int y2) {
    c.GetPen() = {pen, 1, platform::PenMode::kCopy};
    c.GetBrush().style = BrushStyle::kClear;
    c.Rectangle(x1, y1, x2, y2);
}

void Box(Canvas& c, Color pen, Color fill, int x1, int y1, int x2, int y2) {
    c.GetPen() = {pen, 1, platform::PenMode::kCopy};
    c.GetBrush() = {fill, BrushStyle::kSolid};
    c.Rectangle(x1, y1, x2, y2);
}

// A filled square without an outline: one pixel short on the right and at the bottom.
void Square(Canvas& c, Color fill, int x, int y, int size) {
    c.GetBrush() = {fill, BrushStyle::kSolid};
    c.FillRect({x, y, x + size - 1, y + size - 1});
}

// Text without background; with a shadow, first in yellow a pixel right and down.
void Text(Canvas& c, int x, int y, const std::string& text, const platform::Font& font) {
    c.SetFont(font);
    c.GetBrush().style = BrushStyle::kClear;
    c.TextOut(x, y, text);
}
// The font is taken by value: both colour changes stay here, and the colour it came with is not
// used.
void ShadowedText(Canvas& c, int x, int y, const std::string& text, platform::Font font, Color colour) {
    font.color = kYellow;
    Text(c, x + 1, y + 1, text, font);
    font.color = colour;
    Text(c, x, y, text, font);
}

// Any row but 1 and 2 yields the move range, so callers must deal with row 4 (sonar) before
// asking.
int StatValue(const ObjectRecord& o, int row) {
    switch (row) {
        case 1: return o.shots;
        case 2: return o.armour;
        default: return o.moveRange;
    }
}
Color PointColour(int row) { return row == 1 ? kRed : row == 2 ? kBlack : kBlue; }

// The ten silver frames of a stat row's scale.
void Scale(Canvas& c, int y) {
    // Frame b spans 68 + 7b to 73 + 7b: the first runs from x 75 to 80, the tenth from 138 to 143.
    for (int b = 1; b <= 10; ++b)
        Frame(c, kSilver, 68 + kStatBoxSize * b, y, 73 + kStatBoxSize * b, y + 6);
}

void DrawStatRow(Canvas& c, std::uint16_t object, int row) {
    const ObjectRecord& o = ObjectTable[object];
    const int y = 60 + 15 * row;
    const Color side = SideColour(object);
    if (row == 4) {
        const platform::Font f = CardFont("CURIER NEW", 8, true, kYellow);
        c.SetFont(f);
        // The solid brush gives the text a filled background in the side's colour; the other texts
        // of the card have none.
        c.GetBrush() = {side, BrushStyle::kSolid};
        c.TextOut(51, y - 5, SonarTypes.Contains(o.type) ? " Yes" : " No ");
        return;
    }
    Scale(c, y);
    const int value = StatValue(o, row);
    for (int k = 1; k <= value; ++k) {
        // The yellow frame is one pixel larger on every side than the scale frame it surrounds:
        // for point 1 it runs from 74 to 81 around 75 to 80.
        Frame(c, kYellow, 67 + kStatBoxSize * k, y - 1, 74 + kStatBoxSize * k, y + 7);
        Frame(c, PointColour(row), 68 + kStatBoxSize * k, y, 73 + kStatBoxSize * k, y + 6);
    }
    // At zero the row shows just the empty scale, without a number.
    if (value < 1) return;
    Box(c, kSilver, kSilver, 57, y - 4, 72, y + 8);
    Text(c, 58, y - 6, std::to_string(value), CardFont("CURIER NEW", 9, true, side));
}

// Marks close up from the left without gaps, whatever their kind. The decimal digits of
// attackKinds serve as flags: 101 with an artillery hit puts image 0 at x 145, image 2 at 165 and
// image 3 at 185.
void DrawDamageMarks(Canvas& c, const ObjectRecord& o) {
    constexpr int kSlots[3] = {145, 165, 185};
    int used = 0;
    auto mark = [&](int image) {
        // With all four marks due, the fourth finds no free slot and is drawn over the third at x
        // 185.
        DamageList.Draw(c, kSlots[used < 3 ? used : 2], 2, image);
        if (used < 3) ++used;
    };
    if (o.attackKinds / 100 != 0) mark(0);
    if (o.attackKinds / 10 % 10 != 0) mark(1);
    if (o.attackKinds % 10 != 0) mark(2);
    if (o.artilleryHit != 0) mark(3);
}

// Lays a 7 by 7 grid of blue squares around the unit, then recolours those its range mask covers.
// With a pitch of 8 the squares start at x 146 to 194 and y 72 to 120.
void DrawRangePattern(Canvas& c, const ObjectRecord& o) {
    constexpr int kCentreX = 170, kCentreY = 96, kPitch = 8, kSize = 7;
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j) {
            const int x = kCentreX + kPitch * i, y = kCentreY + kPitch * j;
            Box(c, kBlue, kBlue, x, y, x + kSize, y + kSize);
        }
    // The range class is tested before it indexes RangeMasks; a unit that fails this test keeps
    // the plain blue grid.
    if (!IsTransporterType(o.type) && !IsAuxiliaryType(o.type) && o.rangeClass <= 5) {
        const RangeMask& mask = RangeMasks[o.rangeClass];
        for (int i = -3; i <= 3; ++i)
            for (int j = -3; j <= 3; ++j) {
                // The mask is indexed by offsets from the centre, column first: mask[-3][0]
                // belongs to the square at x 146, y 96.
                if (!mask[i][j]) continue;
                const int x = kCentreX + kPitch * i, y = kCentreY + kPitch * j;
                if (SonarTypes.Contains(o.type))
                    Square(c, kAqua, x, y, kSize);
                else
                    c.Draw(x, y, BrushBitmap);
            }
    }
    // The unit's own square comes last, so that a mask covering the centre cannot hide it.
    Square(c, kNavy, kCentreX, kCentreY, kSize);
}

// Expects a valid, non-zero object and a card bitmap already covered with the card back; it paints
// on top and clears nothing itself.
void ComposeCard(std::uint16_t object) {
    const ObjectRecord& o = ObjectTable[object];
    const UnitTypeRecord& t = UnitType(o.type);
    const Color side = SideColour(object);
    const bool player = IsPlayerObject(object);
    Canvas& c = Form1().CardBitmap.GetCanvas();

    Box(c, kGray, kSilver, 3, 34, 143, 67);
    UnitPictureList.Draw(c, 12, 34, TypeToPictureIndex(o.type, -1));
    // Framed again after the picture, which starts at the same y of 34 and could cover the upper
    // edge.
    Frame(c, side, 3, 34, 143, 67);
    Box(c, side, kBlue, 6, 37, 22, 49);
    (player ? UnitBadgeList : UnitBadgeListPC).Draw(c, 7, 38, t.badge);
    FlagList.Draw(c, 148, 34, (player ? PlayerNation : ComputerNation) - 1);

    const platform::Font small = CardFont("ARIAL", 9, true, side);
    ShadowedText(c, 2, 1, std::string(t.classCode.View()), small, side);
    ShadowedText(c, 30, 1, std::string(TrimBlanks(t.name.View())), small, side);
    ShadowedText(c, 2, 17, std::string(TrimBlanks(o.name.View())), CardFont("ARIAL", 10, true, side), side);
    const char* titles[4] = {"FIRE", "Armor", "SPEED", "SONAR"};
    // Titles count from 0 and stat rows from 1: the title at y 70 belongs to row 1, whose scale
    // lies at y 75.
    for (int row = 0; row < 4; ++row) ShadowedText(c, 2, 70 + 15 * row, titles[row], small, side);
    for (int row = 1; row <= 4; ++row) DrawStatRow(c, object, row);
    if (object < PlayerObjectBase + 90 && o.alive) DrawDamageMarks(c, o);
    DrawRangePattern(c, o);
}

}  // namespace

void DrawUnitCard(std::uint16_t object, bool show) {
    TForm1& form = Form1();
    if (form.CardBitmapsCreated == 0) return;
    // Object 0 passes on purpose, since it asks for the blank card; other numbers must lie in the
    // table before anything reads their record.
    if (object != 0 && !InObjectTable(object)) return;
    form.ISPIS.SetSize(205, 290);
    // Object 0 counts as not enemy, so it blanks the upper card and leaves the computer's card
    // standing.
    const bool enemy = object > ComputerObjectBase;
    Canvas& card = form.CardBitmap.GetCanvas();
    card.GetPen() = {kGray, 1, platform::PenMode::kCopy};
    card.GetBrush() = {kGray, BrushStyle::kSolid};
    // The back covers the whole previous card, so nothing of the last unit shows through the new
    // one.
    card.Draw(0, 0, object < ComputerObjectBase ? form.OwnCardBack : form.EnemyCardBack);
    if (!show || object == 0) {
        if (enemy)
            form.CardCanvas().Draw(0, kEnemyCardTop, form.EnemyCardBack);
        else
            form.CardCanvas().Draw(0, 0, form.OwnCardBack);
        // The group list reaches below the top of the enemy card: its sixth member starts at y
        // 131, the card at 130. Wiping that card takes those rows away, so the list is drawn
        // again.
        if (enemy && GroupMode > 0 && GameMode != 2) DrawGroupList();
        return;
    }
    ComposeCard(object);
    form.CardCanvas().Draw(0, enemy ? kEnemyCardTop : 0, form.CardBitmap);
}

void DrawGroupList() {
    TForm1& form = Form1();
    Canvas& c = form.CardCanvas();
    // The own card's back, read when the window was first activated.
    c.Draw(0, 0, form.OwnCardBack);
    // Element 0 holds the number of members, which themselves start at element 1.
    const int count = GroupList[0] < 10 ? GroupList[0] : 10;
    for (int i = 1; i <= count; ++i) {
        const std::uint16_t member = GroupList[i];
        // A skipped member leaves its row blank, because y follows from i and not from the number
        // drawn.
        if (!InObjectTable(member)) continue;
        const ObjectRecord& o = ObjectTable[member];
        const UnitTypeRecord& t = UnitType(o.type);
        const int y = 6 + 25 * (i - 1);
        Text(c, 2, y, std::string(t.classCode.View()), CardFont("CURIER NEW", 9, false, kBlack));
        Text(c, 22, y, std::string(TrimBlanks(o.name.View())), CardFont("CURIER NEW", 9, false, kYellow));
        UnitIconList.Draw(c, 120, y - 15, o.iconRow * 8 + 4);
        // The second half of a two-cell unit is in the next icon row at the same heading: with
        // iconRow 2 the images are 20 and 28.
        if (IsTwoCellType(o.type)) UnitIconList.Draw(c, 162, y - 15, (o.iconRow + 1) * 8 + 4);
        auto points = [&](int value, int x0, Color colour) {
            // Points are 3 pixels wide at a pitch of 5, so seven shots end at x 35, just where the
            // armour points begin.
            for (int b = 1; b <= value; ++b)
                Frame(c, colour, x0 + 5 * (b - 1), y + 16, x0 + 5 * (b - 1) + 3, y + 19);
        };
        points(o.shots, 2, kRed);
        points(o.armour, 35, kBlack);
        points(o.moveRange, 80, kBlue);
    }
}

void DrawUnitStrip() {
    TForm1& form = Form1();
    // The side panel, a window of its own, covers the strip's right end.
    const platform::Rect panel = platform::Rect::FromSize(form.Panel1.Left(), form.Panel1.Top(),
                                                          form.Panel1.Width(), form.Panel1.Height());
    // Two rectangles spare the panel: the full height to its left, and the area below it from its
    // left edge on.
    const platform::Rect outside[2] = {{0, 0, panel.left, form.Height()},
                                       {panel.left, panel.bottom, form.Width(), form.Height()}};
    for (const platform::Rect& area : outside) {
        Canvas& c = form.Canvas();
        c.SetClipRect(c.EffectiveClip().Intersect(area));
        Box(c, kGray, kGray, 0, 592, 595, 598);
        int n = 0;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            if (!PlayerSlotAlive(i)) continue;
            // Counting the living alone keeps the boxes free of gaps where a unit has been lost.
            ++n;
            Box(c, kYellow, kNavy, 9 + 12 * (n - 1), 592, 18 + 12 * (n - 1), 598);
        }
        // The second pass paints over the first from the left again, so a box stands for no
        // particular unit. With five living units of which two have acted, the boxes at x 9 and 21
        // turn silver and those at 33, 45 and 57 stay navy.
        n = 0;
        for (int i = 1; i <= PlayerSlotCount; ++i) {
            const ObjectRecord& o = ObjectTable[PlayerObjectBase + i];
            if (!o.alive || !o.acted) continue;
            ++n;
            Box(c, kNavy, kSilver, 9 + 12 * (n - 1), 592, 18 + 12 * (n - 1), 598);
        }
    }
}

void DrawReportStatRow(std::uint16_t object, int row) {
    TForm1& form = Form1();
    if (!InObjectTable(object) || row < 1 || row > 4) return;
    const ObjectRecord& o = ObjectTable[object];
    // Rows of a computer unit lie on the lower card: its armour row is at 60 + 30 + 130 = 220.
    const int y = 60 + 15 * row + (object > ComputerObjectBase ? kEnemyCardTop : 0);
    const Color side = SideColour(object);
    Canvas& c = form.CardCanvas();
    if (row == 4) {
        Text(c, 51, y - 6, SonarTypes.Contains(o.type) ? "YES" : "NO  ",
             CardFont("CURIER NEW", 9, false, side));
        return;
    }
    // Redrawing the scale first turns lost points back to silver: when armour falls from 5 to 3,
    // frames 4 and 5 are left silver.
    Scale(c, y);
    const int value = StatValue(o, row);
    for (int k = 1; k <= value; ++k)
        Frame(c, PointColour(row), 68 + kStatBoxSize * k, y, 73 + kStatBoxSize * k, y + 6);
    // Clears the old number of shots or armour, also at zero, when no new number follows.
    if (row != 3) Box(c, kSilver, kSilver, 57, y - 4, 72, y + 8);
    if (value >= 1) Text(c, 58, y - 6, std::to_string(value), CardFont("CURIER NEW", 9, true, side));
}

platform::Rect RangeCircleBox(std::uint16_t object, int viewX, int viewY) {
    // An empty box stands for "no circle", and DrawRangeCircleOn ignores it, so callers need no
    // test of their own.
    if (object < FirstObject || object > PlayerObjectBase + 89) return {};
    const ObjectRecord& o = ObjectTable[object];
    const double radius = UnitType(o.type).circleRadius;
    if (radius <= 0) return {};
    // Halves go to the even neighbour: 62.5 pixels become 62, 63.5 become 64.
    const int r = static_cast<int>(RoundHalfEven(static_cast<long double>(CellSize) * radius));
    // Map positions count from 1, so a unit at X = viewX + 1 has its cell at the left edge, cx =
    // 0.
    const int cx = (o.X - 1 - viewX) * CellSize, cy = (o.Y - 1 - viewY) * CellSize;
    // The box reaches r beyond the cell on all four sides, which centres the circle on the middle
    // of the cell and makes its true radius r plus half a cell.
    return {cx - r, cy - r, cx + CellSize + r, cy + CellSize + r};
}

void DrawRangeCircleOn(Canvas& canvas, const platform::Rect& box) {
    if (box.IsEmpty()) return;
    const platform::Pen pen = canvas.GetPen();
    const BrushStyle style = canvas.GetBrush().style;
    // Black in not-xor mode inverts the pixels under the line, so a second pass over the same box
    // restores them; a different box would leave the old circle and add another.
    canvas.GetPen() = {kBlack, 1, platform::PenMode::kNotXor};
    canvas.GetBrush().style = BrushStyle::kClear;
    canvas.Ellipse(box);
    canvas.GetPen() = pen;
    canvas.GetBrush().style = style;
}

// Uses the unit's position and the view origin of the moment. To remove a circle, call this before
// either changes.
void DrawRangeCircle(std::uint16_t object) {
    if (StrategicViewShown) return;
    DrawRangeCircleOn(MapViewCanvas(), RangeCircleBox(object, ViewX, ViewY));
}
