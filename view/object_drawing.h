// The picture of the cell an object stands on: terrain, class badge, icon by heading, armour
// pips and selection mark, composed in CellBitmap. Also the side view of each unit type.
#pragma once
#include <cstdint>

// Composes in CellBitmap the cell of object 60001 to 60400; an unseen object shows only the
// terrain under it.
void DrawObject(std::uint16_t object);

// The object's class badge in CellBitmap, at the corner its heading chooses.
void DrawClassBadge(std::uint16_t object, int heading);

// The object's armour pips in CellBitmap; the pen and brush colours are kept.
void DrawArmourPips(std::uint16_t object);

// The image of UnitPictureList showing a unit type, or `fallback` for a type without one.
int TypeToPictureIndex(int type, int fallback);
