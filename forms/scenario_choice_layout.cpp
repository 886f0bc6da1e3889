/*
 * Builds the scenario choice window from a constant table and gives typed access to the widgets
 * that change at run time. The constructor first turns the rows into widgets, then looks each one
 * up by name and binds it to a reference, and last sets up the form and its grid. The same table
 * can also be read as plain data, without making a window.
 */
#include "forms/scenario_choice_layout.h"

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// The font of the whole mission block, kept in one place so that headings and values stay alike.
constexpr forms::FontSpec kBlock = forms::Arial(13, kYellow);
constexpr unsigned kText = forms::kTransparent;
// Each of these hints belongs to a heading, and the turns and points hints are repeated on the
// value next to it.
constexpr const char* kObjectiveHint = "GAME OBJECTIVE FOR SELECTED MISSION";
constexpr const char* kTurnsHint = "NUMBER OF GAME TURNS FOR SELECTED MISSION";
constexpr const char* kPointsHint = "AMOUNT OF PRODUCTION POINTS FOR SELECTED MISSION";

// Kind, name, left, top, width, height, caption, font, colour, hint, switches.
const forms::Component kScenarioChoice[] = {
    {Kind::Label, "Label2", 31, 12, 0, 0, "SELECT GAME:", forms::Arial(13, kYellow), kParentColor, "", kText},
    {Kind::Label, "LBtipIGRE", 27, 27, 0, 0, "", forms::Arial(19, kBlack), kParentColor, "", kText},
    {Kind::DrawGrid, "dg1", 27, 46, 278, 153, "", forms::Courier(16, kYellow), kBlack, "SELECT GAME"},
    {Kind::Image, "IM1zastava", 58, 216, 52, 33, "", {}, kParentColor, "PLAYER SIDE"},
    {Kind::Label, "LbVS", 142, 218, 0, 0, "VS", kBlock, kParentColor, "", kText},
    {Kind::Image, "IM2zastava", 205, 216, 52, 33, "", {}, kParentColor, "ENEMY SIDE"},
    {Kind::Label, "lbHUMAN", 56, 254, 0, 0, "HUMAN", kBlock, kParentColor, "PLAYER SIDE", kText},
    {Kind::Label, "lbPC", 221, 253, 0, 0, "PC", kBlock, kParentColor, "ENEMY SIDE", kText},
    {Kind::Label, "lbOBJ1", 25, 285, 0, 0, "OBJECTIVE:", kBlock, kParentColor, kObjectiveHint, kText},
    {Kind::Label, "lbCILJ1", 25, 303, 0, 0, "", kBlock, kParentColor, "", kText},
    {Kind::Label, "lbOBJ2", 24, 320, 0, 0, "OBJECTIVE 2:", kBlock, kParentColor, "", kText},
    {Kind::Label, "lbCILJ2", 24, 336, 0, 0, "", kBlock, kParentColor, "", kText},
    {Kind::Label, "lbTIME", 23, 352, 0, 0, "TIME:", kBlock, kParentColor, kTurnsHint, kText},
    {Kind::Label, "lbVREME", 117, 352, 0, 0, "", kBlock, kParentColor, kTurnsHint, kText},
    {Kind::Label, "Label1", 25, 378, 0, 0, "RESOURCE:", kBlock, kParentColor, kPointsHint, kText},
    {Kind::Label, "lbPARE", 117, 377, 0, 0, "", kBlock, kParentColor, kPointsHint, kText},
    {Kind::SpeedButton, "SBtBACK", 330, 560, 217, 33, "BACK TO MENU", kBlock, kParentColor, "", forms::kFlat},
    {Kind::SpeedButton, "SBtNEXT", 572, 560, 217, 33, "START GAME", kBlock, kParentColor, "", forms::kFlat},
};

}  // namespace

// The table is private to this translation unit, so this is the way to reach its rows. The array
// has static storage, so the span stays valid for the whole run.
std::span<const forms::Component> ScenarioChoiceComponents() { return kScenarioChoice; }

// The order matters: built_ is declared before the references, so it is initialised first and the
// widgets exist when Get looks them up. Moving it below them in the class would make Get run on an
// unbuilt layout. Each lookup repeats a row's name and kind, so the two must change together.
TF04_SIDELayout::TF04_SIDELayout()
    : built_(*this, kScenarioChoice),
      LBtipIGRE(built_.layout.Get<platform::Label>("LBtipIGRE")),
      dg1(built_.layout.Get<platform::DrawGrid>("dg1")),
      IM1zastava(built_.layout.Get<platform::Image>("IM1zastava")),
      LbVS(built_.layout.Get<platform::Label>("LbVS")),
      IM2zastava(built_.layout.Get<platform::Image>("IM2zastava")),
      lbHUMAN(built_.layout.Get<platform::Label>("lbHUMAN")),
      lbPC(built_.layout.Get<platform::Label>("lbPC")),
      lbOBJ1(built_.layout.Get<platform::Label>("lbOBJ1")),
      lbCILJ1(built_.layout.Get<platform::Label>("lbCILJ1")),
      lbOBJ2(built_.layout.Get<platform::Label>("lbOBJ2")),
      lbCILJ2(built_.layout.Get<platform::Label>("lbCILJ2")),
      lbTIME(built_.layout.Get<platform::Label>("lbTIME")),
      lbVREME(built_.layout.Get<platform::Label>("lbVREME")),
      Label1(built_.layout.Get<platform::Label>("Label1")),
      lbPARE(built_.layout.Get<platform::Label>("lbPARE")),
      SBtBACK(built_.layout.Get<platform::SpeedButton>("SBtBACK")),
      SBtNEXT(built_.layout.Get<platform::SpeedButton>("SBtNEXT")) {
    SetName("F04_SIDE");
    SetMaximised(true);
    SetColor(kBlack);
    // Five columns under one fixed header row; the current row is selected whole.
    dg1.SetColCount(5);
    // One header row and one row below it. The count is set before the fixed row, so the header
    // never takes up the whole grid.
    dg1.SetRowCount(2);
    dg1.SetFixedRows(1);
    dg1.SetFixedCols(0);
    dg1.SetFixedColor(kBlack);
    dg1.SetRowSelect(true);
    dg1.SetScrollBars(false, true);
    // With 20 pixels a row, the grid's height of 153 shows about seven rows, header included; the
    // others are reached by scrolling.
    dg1.SetDefaultRowHeight(20);
}
