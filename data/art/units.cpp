/*
 * Keeps one fixed table of picture shapes, keyed by unit type number, and answers look-ups in it.
 * The table is built on the first call of AllUnits(), and UnitOfType() searches that same table,
 * so both hand out references to shared, unchanging entries. The shapes are constants and can be
 * read at any time. The class code, badge and icon row are fetched from the unit-type table at
 * each call, by type number, so that table must be filled before they are asked for.
 */
#include "data/art/units.h"

#include <stdexcept>
#include <string>

#include "state/unit_types.h"
#include "view/object_drawing.h"

namespace art {

namespace {

// The shapes that do not apply keep their defaults, so a plane's entry still carries a 36-pixel
// Warship hull. Test kind before reading a shape.
UnitLook Ship(int type, ShipShape s) { return {type, UnitKind::Ship, s, {}, {}}; }
UnitLook Plane(int type, PlaneShape p) { return {type, UnitKind::Plane, {}, p, {}}; }
UnitLook Battery(int type, BatteryShape b) { return {type, UnitKind::Battery, {}, {}, b}; }

// Arguments go into ShipShape by position, so the field order there must match. beam is a half
// width: 76 and 7.0 give a hull 76 pixels long and 14 wide.
ShipShape Hull(HullKind k, double len, double beam, int fore, int aft, double turret, int barrels,
               int funnels, int group = -1, bool small_guns = false) {
  return {k, len, beam, fore, aft, turret, barrels, funnels, group, small_guns};
}

using H = HullKind;
using P = PlaneKind;

// Entries stand in rising type order, which AllUnits() promises. Numbers between them, such as 4
// or 5, have no entry. Group 0 is a real two-cell group, unlike -1.
std::vector<UnitLook> Build() {
  return {
      Ship(2, Hull(H::Merchant, 28, 4.8, 0, 0, 0, 0, 1)),
      Ship(3, Hull(H::Merchant, 32, 5.2, 0, 0, 0, 0, 1)),
      Ship(6, Hull(H::Merchant, 36, 5.6, 0, 0, 0, 0, 1)),
      Ship(10, Hull(H::Submarine, 30, 3.0, 0, 0, 0, 0, 0)),
      Ship(13, Hull(H::Submarine, 34, 3.3, 1, 0, 0, 0, 0)),
      Ship(16, Hull(H::Submarine, 34, 3.3, 1, 0, 0, 0, 0)),
      Ship(18, Hull(H::Submarine, 38, 3.7, 1, 1, 0, 0, 0)),
      Ship(20, Hull(H::Warship, 30, 4.5, 1, 0, 2.0, 1, 1, -1, true)),
      Ship(23, Hull(H::Boat, 22, 3.4, 1, 0, 1.4, 1, 0, -1, true)),
      Ship(26, Hull(H::Boat, 22, 3.4, 1, 0, 1.4, 1, 0, -1, true)),
      Ship(30, Hull(H::Warship, 30, 4.5, 1, 0, 2.0, 1, 1, -1, true)),
      Ship(40, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(43, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(46, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(48, Hull(H::Warship, 38, 4.6, 2, 1, 2.2, 2, 2)),
      Ship(50, Hull(H::Warship, 62, 5.5, 2, 2, 2.5, 2, 2, 2)),
      Ship(51, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(52, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(53, Hull(H::Warship, 68, 5.5, 2, 2, 2.8, 3, 2, 2)),
      Ship(54, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(56, Hull(H::Warship, 72, 5.5, 2, 1, 3.0, 3, 2, 2)),
      Ship(58, Hull(H::Warship, 72, 5.5, 2, 1, 3.0, 3, 2, 2)),
      Ship(60, Hull(H::Warship, 76, 7.0, 2, 1, 3.4, 2, 2, 1)),
      Ship(63, Hull(H::Warship, 76, 7.0, 2, 2, 3.6, 3, 1, 1)),
      Ship(66, Hull(H::Warship, 80, 7.0, 2, 2, 4.0, 3, 1, 1)),
      Ship(68, Hull(H::Warship, 80, 7.0, 3, 1, 3.8, 3, 2, 1)),
      Ship(70, Hull(H::Carrier, 68, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(71, Hull(H::Carrier, 62, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(72, Hull(H::Carrier, 62, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(73, Hull(H::Carrier, 74, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(74, Hull(H::Carrier, 68, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(76, Hull(H::Carrier, 80, 8.0, 0, 0, 0, 0, 0, 0)),
      Ship(78, Hull(H::Carrier, 80, 8.0, 0, 0, 0, 0, 0, 0)),
      Plane(80, {P::Fighter, 24, 19, 1}),
      Plane(81, {P::TwinBoom, 30, 22, 2}),
      Plane(82, {P::Naval, 28, 22, 1}),
      Plane(83, {P::Naval, 28, 22, 1}),
      Plane(84, {P::FlyingBoat, 34, 24, 2}),
      Plane(86, {P::Bomber, 32, 24, 2}),
      Plane(87, {P::HeavyBomber, 36, 26, 4}),
      Plane(88, {P::Strategic, 38, 28, 4}),
      Ship(90, Hull(H::Tanker, 30, 4.6, 0, 0, 0, 0, 1)),
      Ship(93, Hull(H::Tanker, 33, 5.0, 0, 0, 0, 0, 1)),
      Ship(96, Hull(H::Tanker, 36, 5.4, 0, 0, 0, 0, 1)),
      Battery(100, {1, 7}),
      Battery(103, {2, 8.5}),
      Battery(106, {3, 10}),
  };
}

}  // namespace

std::string UnitLook::Code() const { return std::string(UnitType(type).classCode.View()); }
int UnitLook::Badge() const { return UnitType(type).badge; }
int UnitLook::IconRow() const { return UnitType(type).iconRow; }
int UnitLook::Picture() const { return TypeToPictureIndex(type, -1); }
bool UnitLook::TwoCell() const { return IsTwoCellType(type); }

const std::vector<UnitLook>& AllUnits() {
  // Built once, on first use, and not changed afterwards, so references into it stay valid until
  // the program ends.
  static const std::vector<UnitLook> all = Build();
  return all;
}

const UnitLook& UnitOfType(int type) {
  for (const auto& u : AllUnits())
    if (u.type == type) return u;
  // A type number that falls in a gap of the table ends here, as 4 does between 3 and 6.
  throw std::out_of_range("no unit type " + std::to_string(type));
}

}  // namespace art
