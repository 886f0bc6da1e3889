// The shape of each unit type as the pictures draw it, from above and from the side. Its badge,
// icon row and side-view picture are the game's own (unit-type table, object drawing).
#pragma once

#include <string>
#include <vector>

namespace art {

enum class HullKind { Warship, Carrier, Submarine, Merchant, Tanker, Boat };
enum class PlaneKind { Fighter, TwinBoom, Naval, FlyingBoat, Bomber, HeavyBomber, Strategic };

struct ShipShape {
  HullKind hull = HullKind::Warship;
  double length = 36;    // top view, pixels
  double beam = 4;       // half width, pixels
  int fore = 1, aft = 1; // main turrets
  double turret = 2.5;   // turret radius
  int barrels = 2;
  int funnels = 1;
  int group = -1;        // class group of two-cell ships (corner pieces), -1 for one cell
  bool small_guns = false;
};

struct PlaneShape {
  PlaneKind kind = PlaneKind::Fighter;
  double span = 26;  // wingspan, pixels
  double length = 20;
  int engines = 1;
};

struct BatteryShape {
  int barrels = 1;
  double ring = 9;
};

enum class UnitKind { Ship, Plane, Battery };

struct UnitLook {
  int type;
  UnitKind kind;
  ShipShape ship;
  PlaneShape plane;
  BatteryShape battery;
  // From the unit-type table, which InitUnitTypes() must have filled.
  std::string Code() const;  // two-letter class code
  int Badge() const;
  int IconRow() const;
  // The side view in the unit-picture sheet.
  int Picture() const;
  bool TwoCell() const;
};

// Every unit type, in type order.
const std::vector<UnitLook>& AllUnits();
const UnitLook& UnitOfType(int type);

}  // namespace art
