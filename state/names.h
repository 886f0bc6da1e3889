// Unit names drawn from the nations' name files, and the place names of ports.
#pragma once
#include <cstdint>
#include <string>

// The name file of a nation (1 to 4) below GameDir; empty for any other nation.
std::string UnitNameFilePath(int nation);

// The type whose name list a type uses.
int NameListType(int type);

// Gives the object a name from its side's nation's list that no living unit of the side
// carries; "M-" and a number when none is free or the list cannot be read, which is told with
// the file's name (once while the same fault comes again).
void GenerateUnitName(std::uint16_t object);

// Place name number index (1 to 10) of the mission's region; empty when there is none.
std::string PlaceName(int index);

// "Major Port " or "Port " and the port's place name, or its column, "-" and row.
std::string PortLabel(int port);

// The unit's class code, a blank and its name without leading and trailing blanks, as the
// report lines name a unit.
std::string UnitLabel(std::uint16_t object);
