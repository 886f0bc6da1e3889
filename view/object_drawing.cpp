/*
 * Composes the picture of one object's cell in CellBitmap, layer by layer, so that later layers
 * cover earlier ones. DrawObject starts with the terrain under the object, which wipes the
 * previous cell, and then adds badge, icon, armour pips and selection mark. The badge and pip
 * methods paint on that same bitmap and expect the cell to be prepared. Nothing here reaches the
 * screen; the caller copies CellBitmap afterwards. TypeToPictureIndex stands apart as a plain
 * lookup from unit type to picture number.
 */
#include "view/object_drawing.h"

#include "platform/canvas.h"
#include "state/game_state.h"
#include "state/objects.h"
#include "state/unit_types.h"
#include "view/cell_drawing.h"
#include "view/sprite_sheets.h"

namespace {

using platform::colors::kNavy;
using platform::colors::kRed;
using platform::colors::kYellow;

bool IsObjectNumber(long long n) { return n >= FirstObject && n <= LastObject; }

}  // namespace

// The number indexes ObjectTable unchecked, so it must be a valid object. Unless seen is 1 the
// cell ends as bare terrain, which keeps an undiscovered unit from showing.
void DrawObject(std::uint16_t o) {
    const ObjectRecord& obj = ObjectTable[o];
    DrawCell(obj.covered, obj.X, obj.Y);
    if (obj.seen != 1) return;
    platform::Canvas& canvas = CellBitmap.GetCanvas();
    const int type = obj.type;

    // A carrier drawn beneath an aircraft standing on it.
    if (o < ComputerObjectBase && IsAircraftType(type) && obj.drawnUnder != 0 &&
        IsObjectNumber(obj.drawnUnder)) {
        // The range check has to come before this lookup, since drawnUnder is used as a table
        // index. Sheets hold eight headings per row: iconRow 3 with heading 5 is picture 29.
        const ObjectRecord& under = ObjectTable[obj.drawnUnder];
        if (under.seen == 1) UnitIconList.Draw(canvas, 0, 0, under.iconRow * 8 + under.heading);
    }

    // Numbers 1 to 99 above a side's base are single units or bows; a stern has its bow's number
    // plus 100. Leaving sterns out gives a two-cell ship one badge.
    const bool bowOrSingle = (o > PlayerObjectBase && o < PlayerObjectBase + 100) ||
                             (o > ComputerObjectBase && o < ComputerObjectBase + 100);
    if (bowOrSingle && !IsPortArtilleryType(type)) DrawClassBadge(o, obj.heading);

    if (!IsPortArtilleryType(type)) {
        const platform::ImageList& icons = o <= ComputerObjectBase ? UnitIconList : UnitIconListPC;
        icons.Draw(canvas, 0, 0, obj.iconRow * 8 + obj.heading);
    } else if (type == 100 || type == 103 || type == 106) {
        // Port artillery faces no way: each kind has its own column of the row.
        const int column = type == 100 ? 2 : type == 103 ? 1 : 0;
        // For type 103 in iconRow 4 this is picture 4 * 8 + 1 = 33. A port artillery type other
        // than the three tested gets no icon.
        UnitIconListPC.Draw(canvas, 0, 0, obj.iconRow * 8 + column);
    }

    // Pips come after the icon, which would otherwise cover them.
    DrawArmourPips(o);

    if (obj.selected == 1 || obj.selected == 2) {
        canvas.GetBrush() = {kNavy, platform::BrushStyle::kSolid};
        canvas.GetPen().color = kYellow;
        canvas.Rectangle(0, 0, 6, 6);
    }
}

void DrawClassBadge(std::uint16_t o, int heading) {
    struct Spot {
        int x, y;
    };
    static constexpr Spot kAircraft[8] = {{0, 29}, {0, 0},  {0, 29}, {0, 0},
                                          {0, 0},  {14, 29}, {0, 29}, {14, 29}};
    static constexpr Spot kShips[8] = {{13, 3}, {28, 8}, {28, 30}, {28, 26},
                                       {13, 3}, {28, 8}, {28, 4},  {28, 26}};
    // Both spot tables have eight entries, so a heading outside 0 to 7 draws no badge instead of
    // reading past them.
    if (heading < 0 || heading > 7) return;
    const ObjectRecord& obj = ObjectTable[o];
    const int type = obj.type;
    const Spot spot = IsAircraftType(type) ? kAircraft[heading] : kShips[heading];

    const platform::ImageList* badges = &UnitBadgeList;
    // This test comes before the one for acted, so enemy units and the player's numbers 91 to 98
    // keep the same badge after they have acted.
    if (o > ComputerObjectBase || (o >= PlayerObjectBase + 91 && o <= PlayerObjectBase + 98))
        badges = &UnitBadgeListPC;
    else if (obj.acted)
        badges = &UnitBadgeList2;

    platform::Canvas& canvas = CellBitmap.GetCanvas();
    badges->Draw(canvas, spot.x, spot.y, UnitType(type).badge);
    if (SonarTypes.Contains(type)) {
        canvas.GetBrush() = {kYellow, platform::BrushStyle::kSolid};
        canvas.GetPen().color = kYellow;
        // The bar is placed relative to the badge: a ship with heading 1 has its badge at (28, 8)
        // and the bar from (29, 18) to (35, 20).
        canvas.Rectangle(spot.x + 1, spot.y + 10, spot.x + 7, spot.y + 12);
    }
}

// Draws one small bar per remaining armour point. For a two-cell ship the method is called for
// both halves, and the heading decides which of them draws; both records must therefore hold the
// same heading, or the row could appear twice or not at all.
void DrawArmourPips(std::uint16_t o) {
    const ObjectRecord& obj = ObjectTable[o];
    const int type = obj.type;
    const int size = IsAircraftType(type) ? 2 : 3;
    const int step = size + 1;

    const bool stern = (o > PlayerObjectBase + 100 && o < ComputerObjectBase) ||
                       o > ComputerObjectBase + 100;
    // The bow's record holds the armour for the whole ship, so stern PlayerObjectBase + 107 reads
    // it from PlayerObjectBase + 7.
    const int armour = stern ? ObjectTable[o - 100].armour : obj.armour;

    // Pips stand at the end of a two-cell ship that lies higher on the screen.
    const int h = obj.heading;
    const bool pointsDown = h == 1 || h == 2 || h == 3;
    int y = 0;
    if (stern) {
        if (!pointsDown) return;
        y = h == 2 ? 1 : 5;
    } else if (IsTwoCellType(type)) {
        if (pointsDown) return;
        y = (h == 5 || h == 7) ? 3 : 0;
    }

    platform::Canvas& canvas = CellBitmap.GetCanvas();
    // The canvas is shared, so its pen and brush are saved here and put back after the last pip.
    const platform::Pen pen = canvas.GetPen();
    const platform::Brush brush = canvas.GetBrush();
    const platform::Color colour = IsPlayerObject(o) ? kNavy : kRed;
    canvas.GetPen().color = colour;
    canvas.GetBrush() = {colour, platform::BrushStyle::kSolid};
    // The row is centred for the type's full armour, not the current value, so pips keep their
    // places as armour is lost. A ship type with armour 5 reserves 5 * 4 = 20 pixels; with 3
    // points left the first three places are filled.
    const int x0 = (CellSize - UnitType(type).armour * step) / 2;
    for (int i = 1; i <= armour; ++i) {
        const int left = x0 + (i - 1) * step;
        canvas.Rectangle(left, y, left + size, y + 2);
    }
    canvas.SetPen(pen);
    canvas.SetBrush(brush);
}

// Several types can share a picture, as 2 and 90 both give 23. An unlisted type such as 45 returns
// the fallback unchanged. Since 0 is a real picture (type 76), a caller that must detect unlisted
// types needs a negative fallback.
int TypeToPictureIndex(int type, int fallback) {
    switch (type) {
        case 2: case 90: return 23;
        case 3: case 93: return 22;
        case 6: case 96: return 21;
        case 10: return 5;
        case 13: return 4;
        case 16: return 3;
        case 18: return 34;
        case 20: return 16;
        case 23: case 26: return 17;
        case 30: return 15;
        case 40: return 11;
        case 43: return 10;
        case 46: return 9;
        case 48: return 30;
        case 50: case 54: return 8;
        case 51: case 52: return 28;
        case 53: return 7;
        case 56: return 6;
        case 58: return 35;
        case 60: return 20;
        case 63: return 19;
        case 66: return 18;
        case 68: return 37;
        case 70: case 74: return 2;
        case 71: case 72: return 27;
        case 73: return 1;
        case 76: return 0;
        case 78: return 33;
        case 80: return 12;
        case 81: return 36;
        case 82: case 83: return 13;
        case 84: return 31;
        case 86: return 14;
        case 87: return 29;
        case 88: return 32;
        case 100: return 26;
        case 103: return 25;
        case 106: return 24;
        default: return fallback;
    }
}
