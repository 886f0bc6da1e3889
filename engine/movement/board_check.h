// A consistency check of the map and the object table that tests run after any action.
#pragma once
#include <string>

// Empty when the board is consistent; otherwise a description of the first fault: an object's
// cell not holding its number (bow and stern), covered values or corner-piece counts that do
// not fit, list counts out of their bounds.
std::string CheckBoard();
