#include "data/art/units.h"

#include <stdexcept>

namespace art {

namespace {

UnitLook Ship(int type, std::string code, int badge, int row, int picture, ShipShape s) {
  UnitLook u{type, std::move(code), badge, row, picture, UnitKind::Ship, s, {}, {}};
  return u;
}
UnitLook Plane(int type, std::string code, int badge, int row, int picture, PlaneShape p) {
  return {type, std::move(code), badge, row, picture, UnitKind::Plane, {}, p, {}};
}
UnitLook Battery(int type, std::string code, int picture, BatteryShape b) {
  return {type, std::move(code), 0, 25, picture, UnitKind::Battery, {}, {}, b};
}

ShipShape Hull(HullKind k, double len, double beam, int fore, int aft, double turret, int barrels,
               int funnels, int group = -1, bool small_guns = false) {
  return {k, len, beam, fore, aft, turret, barrels, funnels, group, small_guns};
}

using H = HullKind;
using P = PlaneKind;

std::vector<UnitLook> Build() {
  return {
      Ship(2, "TL", 23, 29, 23, Hull(H::Merchant, 28, 4.8, 0, 0, 0, 0, 1)),
      Ship(3, "TR", 22, 29, 22, Hull(H::Merchant, 32, 5.2, 0, 0, 0, 0, 1)),
      Ship(6, "TH", 21, 29, 21, Hull(H::Merchant, 36, 5.6, 0, 0, 0, 0, 1)),
      Ship(10, "SL", 14, 28, 5, Hull(H::Submarine, 30, 3.0, 0, 0, 0, 0, 0)),
      Ship(13, "SU", 13, 11, 4, Hull(H::Submarine, 34, 3.3, 1, 0, 0, 0, 0)),
      Ship(16, "SH", 12, 11, 3, Hull(H::Submarine, 34, 3.3, 1, 0, 0, 0, 0)),
      Ship(18, "SF", 17, 37, 34, Hull(H::Submarine, 38, 3.7, 1, 1, 0, 0, 0)),
      Ship(20, "CO", 16, 10, 16, Hull(H::Warship, 30, 4.5, 1, 0, 2.0, 1, 1, -1, true)),
      Ship(23, "PB", 32, 30, 17, Hull(H::Boat, 22, 3.4, 1, 0, 1.4, 1, 0, -1, true)),
      Ship(26, "TB", 29, 30, 17, Hull(H::Boat, 22, 3.4, 1, 0, 1.4, 1, 0, -1, true)),
      Ship(30, "FR", 15, 10, 15, Hull(H::Warship, 30, 4.5, 1, 0, 2.0, 1, 1, -1, true)),
      Ship(40, "DL", 11, 4, 11, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(43, "DE", 10, 4, 10, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(46, "DH", 9, 4, 9, Hull(H::Warship, 36, 4.4, 1, 1, 2.2, 2, 2)),
      Ship(48, "DF", 36, 34, 30, Hull(H::Warship, 38, 4.6, 2, 1, 2.2, 2, 2)),
      Ship(50, "CL", 8, 16, 8, Hull(H::Warship, 62, 5.5, 2, 2, 2.5, 2, 2, 2)),
      Ship(51, "CE", 27, 21, 28, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(52, "CA", 28, 21, 28, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(53, "CR", 7, 14, 7, Hull(H::Warship, 68, 5.5, 2, 2, 2.8, 3, 2, 2)),
      Ship(54, "CS", 42, 21, 8, Hull(H::Warship, 62, 5.5, 2, 1, 2.4, 2, 1, 2)),
      Ship(56, "CH", 6, 5, 6, Hull(H::Warship, 72, 5.5, 2, 1, 3.0, 3, 2, 2)),
      Ship(58, "CF", 37, 5, 35, Hull(H::Warship, 72, 5.5, 2, 1, 3.0, 3, 2, 2)),
      Ship(60, "BC", 5, 12, 20, Hull(H::Warship, 76, 7.0, 2, 1, 3.4, 2, 2, 1)),
      Ship(63, "BB", 4, 2, 19, Hull(H::Warship, 76, 7.0, 2, 2, 3.6, 3, 1, 1)),
      Ship(66, "BH", 3, 23, 18, Hull(H::Warship, 80, 7.0, 2, 2, 4.0, 3, 1, 1)),
      Ship(68, "BF", 38, 38, 37, Hull(H::Warship, 80, 7.0, 3, 1, 3.8, 3, 2, 1)),
      Ship(70, "AL", 2, 26, 2, Hull(H::Carrier, 68, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(71, "AE", 25, 31, 27, Hull(H::Carrier, 62, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(72, "AA", 26, 31, 27, Hull(H::Carrier, 62, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(73, "AC", 1, 18, 1, Hull(H::Carrier, 74, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(74, "AV", 43, 26, 2, Hull(H::Carrier, 68, 7.0, 0, 0, 0, 0, 0, 3)),
      Ship(76, "AH", 0, 0, 0, Hull(H::Carrier, 80, 8.0, 0, 0, 0, 0, 0, 0)),
      Ship(78, "AF", 24, 0, 33, Hull(H::Carrier, 80, 8.0, 0, 0, 0, 0, 0, 0)),
      Plane(80, "FT", 20, 7, 12, {P::Fighter, 24, 19, 1}),
      Plane(81, "FL", 40, 35, 36, {P::TwinBoom, 30, 22, 2}),
      Plane(82, "NA", 31, 9, 13, {P::Naval, 28, 22, 1}),
      Plane(83, "NV", 19, 9, 13, {P::Naval, 28, 22, 1}),
      Plane(84, "NL", 39, 36, 31, {P::FlyingBoat, 34, 24, 2}),
      Plane(86, "BO", 18, 20, 14, {P::Bomber, 32, 24, 2}),
      Plane(87, "BH", 41, 40, 29, {P::HeavyBomber, 36, 26, 4}),
      Plane(88, "BS", 30, 8, 32, {P::Strategic, 38, 28, 4}),
      Ship(90, "XL", 35, 33, 23, Hull(H::Tanker, 30, 4.6, 0, 0, 0, 0, 1)),
      Ship(93, "XS", 34, 33, 22, Hull(H::Tanker, 33, 5.0, 0, 0, 0, 0, 1)),
      Ship(96, "XH", 33, 33, 21, Hull(H::Tanker, 36, 5.4, 0, 0, 0, 0, 1)),
      Battery(100, "PL", 26, {1, 7}),
      Battery(103, "PA", 25, {2, 8.5}),
      Battery(106, "PH", 24, {3, 10}),
  };
}

}  // namespace

const std::vector<UnitLook>& AllUnits() {
  static const std::vector<UnitLook> all = Build();
  return all;
}

const UnitLook& UnitOfType(int type) {
  for (const auto& u : AllUnits())
    if (u.type == type) return u;
  throw std::out_of_range("no unit type " + std::to_string(type));
}

}  // namespace art
