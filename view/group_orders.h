// Group orders: the ships of a box selection sent together to a pressed cell, each keeping its
// place in the formation, nearest to the target first.
#pragma once
#include <cstdint>

// Gives every member of GroupList its target around (tx, ty), shows the orders on the map for
// 800 ms and moves the members one after the other. A member's move that reveals an enemy
// stops the order after it; one that ends the mission (or gives way to another) stops it at
// once, and then no unit is selected.
void OrderGroupMove(int tx, int ty);

// Orders GroupList by the squared distance of each member to (tx, ty), nearest first; equal
// distances keep their order.
void SortGroupByDistance(int tx, int ty);

// The red not-xor line from a member's cell to its target cell: drawn twice it is gone.
void DrawOrderLine(std::uint16_t object);
