// Small drawing steps the screens share: filled boxes, fonts sized by the font factor, shadowed
// texts, and unit icons composed in the one-cell bitmap.
#pragma once
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/widgets.h"

namespace screen {

// A rectangle outlined and filled in one colour.
void Box(platform::Canvas& c, platform::Color color, int x1, int y1, int x2, int y2);

// Font `name` of ScaledPoints(size) points.
void UseFont(platform::Canvas& c, const char* name, int size, bool bold, platform::Color color);

// The text in `dark` at (x + 1, y + 1), then in `own` at (x, y); the font's colour ends as `own`.
void Shadowed(platform::Canvas& c, int x, int y, std::string_view text, platform::Color dark,
              platform::Color own);

// The background picture of a nation (1 to 4) below GameDir; nullptr for another nation.
const char* NationPicture(int nation);

// UnitIconList image `icon` on a blue cell composed in CellBitmap, stretched into `dest`.
void DrawIconThumbnail(platform::Canvas& c, int icon, const platform::Rect& dest);

// The loss tally of both sides in the lower half of a screen: the two titles, and for each side
// its losses' icons row by row, its code column with the counts, and the red rules between the
// classes, then the rule at the foot. The player's block starts at x = playerLeft, the
// computer's at 400; the rule over row 11 is drawn only when `ruleRow11`.
void DrawLossTables(platform::Canvas& c, int playerLeft, bool ruleRow11);

// The flag of a nation (1 to 4) in a window's flag image. Drawn only when the image does not
// show it yet: a picture drawn during its window's paint would ask for another paint.
void ShowFlag(platform::Image& image, int nation);

}  // namespace screen
