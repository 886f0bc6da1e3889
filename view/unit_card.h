// The side panel's drawings: the card of the selected unit and of the enemy under the mouse,
// the list of a selected group, the strip of small boxes under the map, the stat rows redrawn
// during combat, and the range circle around the selected unit.
#pragma once
#include <cstdint>

#include "platform/canvas.h"
#include "platform/geometry.h"

// Shows or takes away the card of an object: the player's in the upper part of the card box,
// the computer's 130 pixels lower. Object 0 shows the blank card back. Nothing is drawn while
// the window holds no card pictures (before its first activation, after it closed).
void DrawUnitCard(std::uint16_t object, bool show);

// The members of GroupList (at most the first 10) in the card box.
void DrawGroupList();

// One box per living unit of the player under the map; the first ones, as many as have acted,
// in silver.
void DrawUnitStrip();

// Row 1 (shots), 2 (armour), 3 (move range) or 4 (sonar) of a card, straight into the card box.
void DrawReportStatRow(std::uint16_t object, int row);

// The range circle of a player unit, not-xor: drawn twice it is gone. Nothing for a type
// without one or in the strategic view.
void DrawRangeCircle(std::uint16_t object);

// The circle's box on a canvas showing the tactical view from origin (viewX, viewY); empty for
// a type without one.
platform::Rect RangeCircleBox(std::uint16_t object, int viewX, int viewY);
// Draws the circle of that box on a canvas, not-xor, keeping the canvas's pen and brush.
void DrawRangeCircleOn(platform::Canvas& canvas, const platform::Rect& box);
