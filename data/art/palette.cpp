/*
 * Builds the colour sets for the two sides and the neutral parts. Neutral fills every field, and
 * each side starts from it and replaces the colours that show ownership, so a new field needs a
 * neutral value first.
 */
#include "data/art/palette.h"

namespace art {

namespace {

Palette Neutral() {
  Palette p;
  p.outline = Hex(0x1C1E22);
  p.hull = Hex(0x6E7378);
  p.band = Hex(0x868B90);
  p.deck = Hex(0xA4A49A);
  p.super = Hex(0x8C9096);
  p.super_dark = Hex(0x50545A);
  p.turret = Hex(0x5A5E64);
  p.gun = Hex(0x26282C);
  p.funnel = Hex(0x303236);
  p.flight = Hex(0x5A5C62);
  p.flight_line = Hex(0xE6E6DC);
  p.plane = Hex(0x8C9096);
  p.plane_dark = Hex(0x50545A);
  p.canopy = Hex(0xB8D8F0);
  p.badge = Hex(0x606060);
  p.badge_text = Hex(OpaqueWhite);
  return p;
}

// Outline, deck, gun, funnel, flight deck, canopy and badge text stay neutral.
Palette PlayerSide() {
  Palette p = Neutral();
  p.hull = Hex(0x4A6494);
  p.band = Hex(0x3C64C8);
  p.super = Hex(0x2850C8);
  p.super_dark = Hex(0x142C80);
  p.turret = Hex(0x1E3C9C);
  p.plane = Hex(0x2E5AD2);
  p.plane_dark = Hex(0x16307E);
  p.badge = Hex(0x000080);
  return p;
}

Palette ComputerSide() {
  Palette p = Neutral();
  p.hull = Hex(0x94504A);
  p.band = Hex(0xC83C32);
  p.super = Hex(0xD23228);
  p.super_dark = Hex(0x801814);
  p.turret = Hex(0xA82820);
  p.plane = Hex(0xD83C30);
  p.plane_dark = Hex(0x80201A);
  p.badge = Hex(0xC00000);
  return p;
}

}  // namespace

// The three palettes are built once, on the first call, which is safe from several threads; the
// reference stays valid until the program ends.
const Palette& PaletteOf(Side side) {
  static const Palette player = PlayerSide(), computer = ComputerSide(), neutral = Neutral();
  switch (side) {
    case Side::Player: return player;
    case Side::Computer: return computer;
    default: return neutral;
  }
}

Palette Dimmed(const Palette& p) {
  Palette d = p;
  d.badge = Mix(p.badge, Hex(0x8A8A8A), 0.6);
  d.badge_text = Hex(0xC8C8C8);
  return d;
}

}  // namespace art
