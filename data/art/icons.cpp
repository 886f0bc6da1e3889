/*
 * Draws units as map icons and packs them into sheets. PoseUnit draws one unit at one of eight
 * headings on a canvas one or two cells wide and high, and notes where the bow and stern cells
 * lie. IconRows and CornerPiece then cut single cells out of that canvas. IconSheetJobs wraps the
 * work in functions, so building the list draws nothing until a job is called.
 */
#include "data/art/icons.h"

#include <cmath>
#include <numbers>

#include "data/art/sheet.h"
#include "data/art/top_view.h"

namespace art {

namespace {

constexpr double Pi = std::numbers::pi;

// y grows downwards, so heading 1 is south-east. The diagonals are not of unit length; PoseUnit
// reads just the signs.
const Vec kDirection[8] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// Top-left corners of the class badge that the icon must leave free, by heading.
const Vec kShipBadge[8] = {{13, 3}, {28, 8}, {28, 30}, {28, 26}, {13, 3}, {28, 8}, {28, 4}, {28, 26}};
const Vec kPlaneBadge[8] = {{0, 29}, {0, 0}, {0, 29}, {0, 0}, {0, 0}, {14, 29}, {0, 29}, {14, 29}};

// Where a ship sits across its heading so that it clears the badge.
Vec ShipShift(int h) {
  // Each shift is at right angles to the heading, so opposite headings share one: {-2, 2} lies
  // across both south-east and north-west.
  switch (h) {
    case 0: case 4: return {0, 4};
    case 2: case 6: return {-4, 0};
    case 1: case 5: return {-2, 2};
    default: return {-2, -2};
  }
}

bool CoversBadge(const Layer& l, Vec badge) {
  for (int y = int(badge.y); y < std::min(Cell, int(badge.y) + 12); ++y)
    for (int x = int(badge.x); x < int(badge.x) + 14; ++x)
      if (l.Alpha(x, y) >= 0.5) return true;
  return false;
}

const UnitLook* UnitOfRow(int row) {
  for (const auto& u : AllUnits())
    if (u.IconRow() == row && u.kind != UnitKind::Battery) return &u;
  return nullptr;
}

// For a stern row the unit returned has IconRow() equal to row - 1, which is how IconRows tells
// the two rows apart. Null leaves the row empty.
const UnitLook* BowUnitOfRow(int row) {
  const UnitLook* u = UnitOfRow(row);
  if (u) return u;
  u = UnitOfRow(row - 1);
  return u && u->TwoCell() ? u : nullptr;
}

void DrawUnit(Layer& l, const UnitLook& u, const Xf& xf, const Palette& pal, bool fade) {
  switch (u.kind) {
    case UnitKind::Ship: DrawShipTop(l, u.ship, xf, pal, fade); break;
    case UnitKind::Plane: DrawPlaneTop(l, u.plane, xf, pal); break;
    case UnitKind::Battery: DrawBatteryTop(l, u.battery, xf, pal); break;
  }
}

}  // namespace

Pose PoseUnit(const UnitLook& u, int h, const Palette& pal) {
  Xf turn = Xf::Rotate(h * Pi / 4);
  if (u.kind == UnitKind::Plane) {
    // Away from the badge corner, as far as the plane needs; smaller if that is not enough.
    Vec badge = kPlaneBadge[h], away = Vec{21, 22} - (badge + Vec{7, 5});
    // At heading 0 the badge corner is {0, 29}, so away is {14, -12} with length 18.4 and becomes
    // about {0.76, -0.65}: up and to the right.
    away = away * (1 / std::hypot(away.x, away.y));
    // Tries sizes 1, 0.9, 0.8 and 0.7 with eight shifts each and keeps the first that clears the
    // badge, so a longer shift is preferred to a smaller plane. The bound 0.65 lies between two
    // steps, so rounding cannot change their number. If nothing fits, the code below draws the
    // plane at full size.
    for (double size = 1; size > 0.65; size -= 0.1)
      for (double shift = 2; shift <= 9; shift += 1) {
        Pose p{Layer(Cell, Cell)};
        Vec c = Vec{21, 22} + away * shift;
        DrawUnit(p.canvas, u, Xf::Scale(size, size).Then(turn).Then(Xf::Translate(c.x, c.y)), pal, false);
        if (!CoversBadge(p.canvas, badge)) return p;
      }
  }
  if (!u.TwoCell()) {
    Pose p{Layer(Cell, Cell)};
    Vec c = u.kind == UnitKind::Battery ? Vec{21, 23} : Vec{21, 21} + ShipShift(h);
    DrawUnit(p.canvas, u, turn.Then(Xf::Translate(c.x, c.y)), pal, false);
    return p;
  }
  // Heading 0 gives an 84 by 42 canvas whose joint (42, 21) is shifted to (42, 25). A diagonal
  // gives 84 by 84 and keeps the joint at the centre, where the two cells touch by their corners.
  Vec d = kDirection[h];
  int w = d.x != 0 ? 2 * Cell : Cell, ht = d.y != 0 ? 2 * Cell : Cell;
  Pose p{Layer(w, ht)};
  Vec joint{w / 2.0, ht / 2.0};
  if (d.x == 0 || d.y == 0) joint = joint + ShipShift(h);
  DrawUnit(p.canvas, u, turn.Then(Xf::Translate(joint.x, joint.y)), pal, true);
  // Heading 3 is {-1, 1}: bow cell at (0, 42), stern cell at (42, 0).
  p.bow_x = d.x > 0 ? Cell : 0;
  p.stern_x = d.x < 0 ? Cell : 0;
  p.bow_y = d.y > 0 ? Cell : 0;
  p.stern_y = d.y < 0 ? Cell : 0;
  return p;
}

std::vector<std::vector<Layer>> IconRows(int row, Side side) {
  const Palette& pal = PaletteOf(side);
  std::vector<Layer> first, second;
  const UnitLook* u = BowUnitOfRow(row);
  bool pair = u && u->TwoCell() && u->IconRow() == row;
  for (int h = 0; h < 8; ++h) {
    if (row == 25) {
      // Port artillery: the computer's sheet only, column 0 heavy, 1 medium, 2 light.
      static const int kBatteryOfColumn[3] = {106, 103, 100};
      if (side != Side::Computer || h > 2) first.emplace_back(Cell, Cell);
      else first.push_back(std::move(PoseUnit(UnitOfType(kBatteryOfColumn[h]), 7, pal).canvas));
      continue;
    }
    if (!u) {
      first.emplace_back(Cell, Cell);
      continue;
    }
    Pose p = PoseUnit(*u, h, pal);
    if (!u->TwoCell()) {
      first.push_back(std::move(p.canvas));
    } else if (pair) {
      first.push_back(Crop(p.canvas, p.bow_x, p.bow_y, Cell, Cell));
      second.push_back(Crop(p.canvas, p.stern_x, p.stern_y, Cell, Cell));
    } else {
      first.push_back(Crop(p.canvas, p.stern_x, p.stern_y, Cell, Cell));
    }
  }
  std::vector<std::vector<Layer>> rows{std::move(first)};
  if (pair) rows.push_back(std::move(second));
  return rows;
}

// The group's unit must be a two-cell one, as the crop takes a quadrant of an 84 by 84 canvas that
// holds neither bow nor stern cell. Corner 2 takes the lower left one, whose top-right corner is
// the joint.
Layer CornerPiece(int group, int corner) {
  static const int kTypeOfGroup[4] = {76, 63, 53, 73};
  const UnitLook& u = UnitOfType(kTypeOfGroup[group]);
  // Corners 2 and 4 lie beside a ship heading south-east, 1 and 3 beside one heading south-west.
  int h = (corner == 2 || corner == 4) ? 1 : 3;
  Pose p = PoseUnit(u, h, PaletteOf(Side::Neutral));
  int x = 0, y = 0;  // quadrant of the canvas holding the neighbour cell
  if (h == 1) {
    x = corner == 2 ? 0 : Cell;
    y = corner == 2 ? Cell : 0;
  } else {
    x = corner == 3 ? 0 : Cell;
    y = corner == 3 ? 0 : Cell;
  }
  return Crop(p.canvas, x, y, Cell, Cell);
}

std::vector<std::pair<std::string, std::function<void()>>> IconSheetJobs(const std::filesystem::path& dir) {
  struct Part {
    const char* name;
    int first, rows;
  };
  static const Part parts[3] = {{"MR_OBJ", 0, 16}, {"MR_OBJ2", 16, 17}, {"MR_OBJ3", 33, 8}};
  std::vector<std::pair<std::string, std::function<void()>>> jobs;
  for (Side side : {Side::Player, Side::Computer})
    for (const Part& part : parts) {
      std::string name = std::string(part.name) + (side == Side::Computer ? "pc" : "") + ".BMP";
      jobs.push_back({name, [dir, name, side, part] {
                        Sheet sheet(8, part.rows, Cell, Cell, true);
                        // IconRows may return two rows, so r advances in the inner loop. A bow row
                        // must not be the last row of a part, or its stern would fall outside the
                        // sheet.
                        for (int r = 0; r < part.rows;)
                          for (const auto& cells : IconRows(part.first + r, side)) {
                            for (int h = 0; h < 8; ++h) sheet.Put(h, r, cells[h]);
                            ++r;
                          }
                        sheet.Save(dir / name);
                      }});
    }
  jobs.push_back({"MR_COSAK.BMP", [dir] {
                    Sheet corners(4, 4, Cell, Cell, true);
                    for (int g = 0; g < 4; ++g)
                      for (int k = 1; k <= 4; ++k) corners.Put(k - 1, g, CornerPiece(g, k));
                    corners.Save(dir / "MR_COSAK.BMP");
                  }});
  return jobs;
}

}  // namespace art
