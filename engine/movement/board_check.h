// A consistency check of the map and the object table that tests run after any action, and
// that a loaded game must pass before it replaces the running one.
#pragma once
#include <string>

// Whether the corner pieces of the diagonal two-cell ships are on the map: always in play; a
// loaded game lays them only once its ships are known to stand where their headings say.
enum class Hulls { Laid, Pending };

// Empty when the board is consistent; otherwise a description of the first fault: an object's
// cell not holding its number (bow and stern), a stack that play cannot make, covered values,
// corner pieces or marker pieces that no cell can hold, alive flags other than 0 and 1, list
// counts out of their bounds. With Hulls::Pending the corner pieces and their counts are not
// checked.
std::string CheckBoard(Hulls hulls = Hulls::Laid);
