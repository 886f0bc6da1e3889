/*
 * Builds the tutorial window: a page control whose numbered sheets each hold an image, a drawing
 * surface, a page number and fixed texts. Everything is placed by one constant table, in which a
 * row names the component it lies on. The constructor turns the table into widgets, binds the
 * single ones to references and collects the numbered ones into arrays, so that other code can
 * reach page n by index. The link between the table and the arrays is the digit at the end of each
 * name, so names, page numbers and array indexes have to stay in step.
 */
#include "forms/tutorial_layout.h"

#include <string>

using namespace platform::colors;
using forms::Kind;
using forms::kParentColor;

namespace {

// Used for the window's title alone. The texts on the pages leave this switch out, because their
// rows give a background colour, such as yellow behind blue letters, that a transparent label
// would not paint.
constexpr unsigned kText = forms::kTransparent;
// The parent names for everything that lies on a page, indexed by page number. They must match the
// names of the sheet rows letter for letter. The PAGE macro uses the same index: PAGE(2) gives
// Image2, Drawing2 and Number2, all with the parent kPage[2], which is papir2, and the number
// label reads 2. The macro pastes its argument into the names as text, so it needs a literal digit
// and can't be fed from a loop. A new page needs an entry here, a sheet row and a PAGE line.
constexpr const char* kPage[] = {"papir0", "papir1", "papir2", "papir3", "papir4", "papir5", "papir6"};
// These follow from the size in the PC row, 761 by 443, less 4 pixels across and 24 down, so they
// have to be changed along with that row. Each page's drawing surface covers this whole area from
// its top left corner. The bars fit inside it: they start at 55, are 360 high and so end at 415,
// just above the lower edge at 419.
constexpr int kPageWidth = 757, kPageHeight = 419;  // inside the page control

// Kind, name, left, top, width, height, caption, font, colour, hint, switches, parent.
const forms::Component kTutorial[] = {
    {Kind::Label, "Label1", 6, 5, 0, 0, "Tavrosk - Vendrik   TUTORIAL", forms::Arial(24, kAqua), kParentColor, "", kText},
    {Kind::Button, "btBACK", 429, 6, 108, 27, "BACK"},
    {Kind::Button, "btNEXT", 539, 6, 102, 27, "NEXT"},
    {Kind::Button, "btCLOSE", 700, 4, 61, 27, "CLOSE"},
    {Kind::PageControl, "PC", 1, 41, 761, 443},
    {Kind::TabSheet, "papir0", 0, 0, 0, 0, "main", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir1", 0, 0, 0, 0, "map", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir2", 0, 0, 0, 0, "move", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir3", 0, 0, 0, 0, "find enemy", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir4", 0, 0, 0, 0, "radar", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir5", 0, 0, 0, 0, "game turn", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "papir6", 0, 0, 0, 0, "victory", {}, kParentColor, "", 0, "PC"},
    {Kind::TabSheet, "TabSheet1", 0, 0, 0, 0, "", {}, kParentColor, "", 0, "PC"},
#define PAGE(n)                                                                                              \
    {Kind::Image, "Image" #n, 0, 0, 0, 0, "", {}, kParentColor, "", 0, kPage[n]},                              \
        {Kind::PaintBox, "Drawing" #n, 0, 0, kPageWidth, kPageHeight, "", {}, kParentColor, "", 0, kPage[n]},  \
        {Kind::Label, "Number" #n, 2, 2, 0, 0, " " #n " ", forms::Arial(14, kYellow), kRed, "", 0, kPage[n]}
    PAGE(0), PAGE(1), PAGE(2), PAGE(3), PAGE(4), PAGE(5), PAGE(6),
#undef PAGE
    // The bar between the classic game and this one.
    {Kind::Shape, "Bar1", 374, 55, 2, 360, "", {}, kParentColor, "", 0, kPage[1]},
    {Kind::Shape, "Bar2", 374, 55, 2, 360, "", {}, kParentColor, "", 0, kPage[2]},
    {Kind::Shape, "Bar3", 374, 55, 2, 360, "", {}, kParentColor, "", 0, kPage[3]},
    {Kind::Shape, "Bar4", 374, 55, 2, 360, "", {}, kParentColor, "", 0, kPage[4]},
    // The pages' texts.
    {Kind::Label, "P0Text1", 150, 24, 0, 0, "WELCOME TO THE VENDRIK TUTORIAL", forms::Arial(20, kNavy), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text2", 150, 64, 0, 0, "WE'LL EXPLAIN BASIC GAME CONCEPTS", forms::Arial(14, kBlue), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text3", 150, 84, 0, 0, "BY COMPARING THE GAME WITH THE CLASSIC", forms::Arial(14, kBlue), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text4", 150, 104, 0, 0, "BATTLESHIP GAME", forms::Arial(14, kBlue), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text5", 150, 144, 0, 0, "TV:VENDRIK", forms::Arial(14, kYellow), kGreen, "", 0, kPage[0]},
    {Kind::Label, "P0Text6", 252, 144, 0, 0, "DIFFERS FROM THE", forms::Arial(14, kNavy), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text7", 398, 144, 0, 0, "CLASSIC BATTLESHIP GAME", forms::Arial(14, kYellow), kGreen, "", 0, kPage[0]},
    {Kind::Label, "P0Text8", 150, 168, 0, 0, "IN THE FOLLOWING:", forms::Arial(14, kNavy), kYellow, "", 0, kPage[0]},
    {Kind::Label, "P0Text9", 150, 210, 0, 0, "1", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P0Text10", 172, 210, 0, 0, "UNITS OF BOTH PLAYERS ARE ON THE SAME MAP (GRID)", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P0Text11", 150, 244, 0, 0, "2", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P0Text12", 172, 244, 0, 0, "UNITS (SHIPS, PLANES, SUBMARINES)  CAN MOVE", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P0Text13", 150, 278, 0, 0, "3", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P0Text14", 172, 278, 0, 0, "UNITS CAN DISCOVER ENEMY UNITS BY USING RADAR", forms::Arial(14, kYellow), kRed, "", 0, kPage[0]},
    {Kind::Label, "P1Text1", 89, 7, 0, 0, "CLASSIC BATTLESHIP GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[1]},
    {Kind::Label, "P1Text2", 514, 6, 0, 0, "VENDRIK GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[1]},
    {Kind::Label, "P1Text3", 274, 30, 200, 20, "MAP", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[1]},
    {Kind::Label, "P1Text4", 16, 70, 0, 0, "IN CLASSIC BATTLESHIPS, YOUR SHIPS AND", forms::Arial(12, kBlue), kYellow, "", 0, kPage[1]},
    {Kind::Label, "P1Text5", 16, 88, 0, 0, "ENEMY SHIPS ARE PLACED ON 2 DIFFERENT", forms::Arial(12, kBlue), kYellow, "", 0, kPage[1]},
    {Kind::Label, "P1Text6", 16, 106, 0, 0, "MAPS (10x10 GRID)", forms::Arial(12, kBlue), kYellow, "", 0, kPage[1]},
    {Kind::Label, "P1Text7", 388, 70, 0, 0, "IN VENDRIK, ALL SHIPS ARE PLACED", forms::Arial(12, kRed), kYellow, "", 0, kPage[1]},
    {Kind::Label, "P1Text8", 388, 88, 0, 0, "ON THE SAME MAP (GRID FROM 18x18 TO 96x96)", forms::Arial(12, kRed), kYellow, "", 0, kPage[1]},
    {Kind::Label, "P2Text1", 89, 7, 0, 0, "CLASSIC BATTLESHIP GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[2]},
    {Kind::Label, "P2Text2", 514, 6, 0, 0, "VENDRIK GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[2]},
    {Kind::Label, "P2Text3", 274, 30, 200, 20, "MOVING UNITS", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[2]},
    {Kind::Label, "P2Text4", 16, 70, 0, 0, "IN CLASSIC BATTLESHIPS", forms::Arial(12, kBlue), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text5", 16, 88, 0, 0, "SHIPS CAN NOT MOVE", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text6", 388, 70, 0, 0, "IN VENDRIK", forms::Arial(12, kBlue), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text7", 388, 88, 0, 0, "SHIPS, PLANES AND SUBS  CAN MOVE", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text8", 388, 300, 0, 0, "MOVE UNIT", forms::Arial(12, kYellow), kRed, "", 0, kPage[2]},
    {Kind::Label, "P2Text9", 400, 320, 0, 0, "LEFTCLICK", forms::Arial(12, kYellow), kBlue, "", 0, kPage[2]},
    {Kind::Label, "P2Text10", 490, 320, 0, 0, "to select unit", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text11", 400, 340, 0, 0, "RIGHTCLICK", forms::Arial(12, kYellow), kBlue, "", 0, kPage[2]},
    {Kind::Label, "P2Text12", 490, 340, 0, 0, "to select destination", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text13", 388, 364, 0, 0, "GROUP MOVE", forms::Arial(12, kYellow), kRed, "", 0, kPage[2]},
    {Kind::Label, "P2Text14", 400, 384, 0, 0, "DRAG (LEFTCLICK)", forms::Arial(12, kYellow), kBlue, "", 0, kPage[2]},
    {Kind::Label, "P2Text15", 540, 384, 0, 0, "to select area (rectangle)", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P2Text16", 400, 402, 0, 0, "RIGHTCLICK", forms::Arial(12, kYellow), kBlue, "", 0, kPage[2]},
    {Kind::Label, "P2Text17", 490, 402, 0, 0, "to select destination", forms::Arial(12, kRed), kYellow, "", 0, kPage[2]},
    {Kind::Label, "P3Text1", 89, 7, 0, 0, "CLASSIC BATTLESHIP GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[3]},
    {Kind::Label, "P3Text2", 514, 6, 0, 0, "VENDRIK GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[3]},
    {Kind::Label, "P3Text3", 274, 30, 200, 20, "FINDING ENEMY", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[3]},
    {Kind::Label, "P3Text4", 16, 70, 0, 0, "IN CLASSIC BATTLESHIPS", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text5", 16, 88, 0, 0, "YOU CAN OPEN FIRE (MAKE SOME FIELD VISIBLE)", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text6", 16, 106, 0, 0, "ANYWHERE ON THE ENEMY'S MAP", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text7", 388, 70, 0, 0, "IN VENDRIK", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text8", 388, 88, 0, 0, "YOUR UNITS DISCOVER ENEMY BY TURNING", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text9", 388, 106, 0, 0, "THEIR RADAR ON (AND MAKING FIELDS", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text10", 388, 124, 0, 0, "AROUND THEM VISIBLE, LIKE REAL SHIPS)", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text11", 388, 142, 0, 0, "WHEN UNIT DISCOVERS ENEMY,", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text12", 388, 160, 0, 0, "IT CAN OPEN FIRE", forms::Arial(12, kBlue), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P3Text13", 388, 360, 0, 0, "FIRE", forms::Arial(12, kYellow), kRed, "", 0, kPage[3]},
    {Kind::Label, "P3Text14", 400, 380, 0, 0, "RIGHTCLICK", forms::Arial(12, kYellow), kBlue, "", 0, kPage[3]},
    {Kind::Label, "P3Text15", 490, 380, 0, 0, "to select target and fire", forms::Arial(12, kRed), kYellow, "", 0, kPage[3]},
    {Kind::Label, "P4Text1", 89, 7, 0, 0, "CLASSIC BATTLESHIP GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[4]},
    {Kind::Label, "P4Text2", 514, 6, 0, 0, "VENDRIK GAME", forms::Arial(13, kYellow), kGreen, "", 0, kPage[4]},
    {Kind::Label, "P4Text3", 274, 30, 200, 20, "RADAR OFF", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[4]},
    {Kind::Label, "P4Text4", 16, 70, 0, 0, "IN CLASSIC BATTLESHIPS", forms::Arial(12, kBlue), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text5", 16, 88, 0, 0, "OPEN FIELDS       REMAIN OPEN (VISIBLE)", forms::Arial(12, kBlue), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text6", 16, 106, 0, 0, "TILL THE END OF THE GAME", forms::Arial(12, kBlue), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text7", 388, 170, 0, 0, "BLUE SHIPS AFTER MOVING", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text8", 388, 188, 0, 0, "WITH THEIR RADAR ON", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text9", 572, 170, 0, 0, "AFTER THE END OF TURN,", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text10", 572, 188, 0, 0, "RADAR RANGES ARE DISABLED", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text11", 388, 300, 0, 0, "IN VENDRIK", forms::Arial(12, kBlue), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text12", 388, 318, 0, 0, "OPEN (VISIBLE) FIELDS ARE DISABLED OR", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P4Text13", 388, 336, 0, 0, "BECOME INVISIBLE AT THE END OF GAME TURN", forms::Arial(12, kRed), kYellow, "", 0, kPage[4]},
    {Kind::Label, "P5Text1", 274, 4, 200, 20, "GAME TURN", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[5]},
    {Kind::Label, "P5Text2", 200, 34, 0, 0, "START OF GAME TURN", forms::Arial(12, kYellow), kGreen, "", 0, kPage[5]},
    {Kind::Label, "P5Text3", 200, 59, 0, 0, "START OF PLAYER PHASE", forms::Arial(12, kYellow), kBlue, "", 0, kPage[5]},
    {Kind::Label, "P5Text4", 200, 84, 0, 0, "Player moves unit", forms::Arial(12, kBlue), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text5", 200, 109, 0, 0, "Unit turns radar on", forms::Arial(12, kBlue), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text6", 200, 134, 0, 0, "and discovers enemy ship", forms::Arial(12, kBlue), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text7", 200, 159, 0, 0, "Player opens fire to the enemy", forms::Arial(12, kBlue), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text8", 200, 184, 0, 0, "When player moves all his units,", forms::Arial(12, kGreen), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text9", 200, 209, 0, 0, "that will be the end of player's phase", forms::Arial(12, kGreen), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text10", 200, 234, 0, 0, "END OF PLAYER PHASE", forms::Arial(12, kYellow), kBlue, "", 0, kPage[5]},
    {Kind::Label, "P5Text11", 200, 259, 0, 0, "All radar ranges are disabled and", forms::Arial(12, kYellow), kGreen, "", 0, kPage[5]},
    {Kind::Label, "P5Text12", 200, 284, 0, 0, "all discovered enemy units become invisible", forms::Arial(12, kYellow), kGreen, "", 0, kPage[5]},
    {Kind::Label, "P5Text13", 200, 309, 0, 0, "START OF ENEMY (PC) PHASE", forms::Arial(12, kYellow), kRed, "", 0, kPage[5]},
    {Kind::Label, "P5Text14", 200, 334, 0, 0, "Enemy (PC) manage his units the same way as player does", forms::Arial(12, kRed), kYellow, "", 0, kPage[5]},
    {Kind::Label, "P5Text15", 200, 359, 0, 0, "END OF ENEMY (PC) PHASE", forms::Arial(12, kYellow), kRed, "", 0, kPage[5]},
    {Kind::Label, "P5Text16", 200, 384, 0, 0, "END OF GAME TURN", forms::Arial(12, kYellow), kGreen, "", 0, kPage[5]},
    {Kind::Label, "P6Text1", 274, 4, 200, 20, "VICTORY", forms::Arial(16, kNavy), kYellow, "", forms::kCentred | forms::kFixedSize, kPage[6]},
    {Kind::Label, "P6Text2", 40, 34, 0, 0, "DEPENDING OF THE MISSION TYPE, you are victorious when you achieve the following", forms::Arial(12, kYellow), kNavy, "", 0, kPage[6]},
    {Kind::Label, "P6Text3", 40, 70, 0, 0, "MISSION TYPE", forms::Arial(12, kYellow), kBlue, "", 0, kPage[6]},
    {Kind::Label, "P6Text4", 290, 70, 0, 0, "VICTORY CONDITIONS", forms::Arial(12, kYellow), kBlue, "", 0, kPage[6]},
    {Kind::Label, "P6Text5", 40, 104, 0, 0, "Conquer all enemy major ports", forms::Arial(11, kYellow), kRed, "", 0, kPage[6]},
    {Kind::Label, "P6Text6", 290, 104, 0, 0, "All MAJOR enemy ports must be under your control (blue color)", forms::Arial(11, kYellow), kGreen, "", 0, kPage[6]},
    {Kind::Label, "P6Text7", 40, 144, 0, 0, "Defend your ports", forms::Arial(11, kYellow), kRed, "", 0, kPage[6]},
    {Kind::Label, "P6Text8", 290, 144, 0, 0, "At the end of last turn all yours MAJOR ports must be still yours", forms::Arial(11, kYellow), kGreen, "", 0, kPage[6]},
    {Kind::Label, "P6Text9", 40, 184, 0, 0, "Destroy specific enemy ships", forms::Arial(11, kYellow), kRed, "", 0, kPage[6]},
    {Kind::Label, "P6Text10", 290, 184, 0, 0, "Till the end of last turn you must destroy given number of enemy ships", forms::Arial(11, kYellow), kGreen, "", 0, kPage[6]},
    {Kind::Label, "P6Text11", 40, 224, 0, 0, "Secure convoy to the friendly port", forms::Arial(11, kYellow), kRed, "", 0, kPage[6]},
    {Kind::Label, "P6Text12", 290, 224, 0, 0, "Till the end of last turn you must put your transport ships in the given port", forms::Arial(11, kYellow), kGreen, "", 0, kPage[6]},
    {Kind::Label, "P6Text13", 40, 264, 0, 0, "Eliminate all enemy units", forms::Arial(11, kYellow), kRed, "", 0, kPage[6]},
    {Kind::Label, "P6Text14", 290, 264, 0, 0, "You must destroy all enemy ships, planes and artillery till the end of the last turn", forms::Arial(11, kYellow), kGreen, "", 0, kPage[6]},
    {Kind::Label, "P6Text15", 200, 390, 0, 0, "FOR DETAIL INFORMATION, GO TO THE MAIN HELP", forms::Arial(13, kNavy), kGreen, "", 0, kPage[6]},

};

}  // namespace

// Gives read access to the rows without building a window. The table itself is private to this
// translation unit, and as it has static storage, the span stays valid for the whole run. The rows
// keep their order: the page control comes first, then the sheets, then what lies on them.
std::span<const forms::Component> TutorialComponents() { return kTutorial; }

// Members are initialised in the order in which the class declares them, so built_ has to stand
// before the references: Get can only find widgets that have already been created. The form is
// passed to built_ while its own constructor is still running, but its platform::Form base is
// complete by then. The buttons, the page control and the unnumbered sheet are bound here because
// a reference must be set at initialisation. The numbered widgets are stored as pointers and can
// wait for the loop in the body.
TFTUTORLayout::TFTUTORLayout()
    : built_(*this, kTutorial),
      PC(built_.layout.Get<platform::PageControl>("PC")),
      TabSheet1(built_.layout.Get<platform::TabSheet>("TabSheet1")),
      btBACK(built_.layout.Get<platform::Button>("btBACK")),
      btNEXT(built_.layout.Get<platform::Button>("btNEXT")),
      btCLOSE(built_.layout.Get<platform::Button>("btCLOSE")) {
    SetName("FTUTOR");
    SetCaption("4402TV TUTORIAL");
    // The size leaves a narrow margin round the page control, which reaches 1 + 761 = 762 across
    // and 41 + 443 = 484 down. If that row grows, this size has to grow with it.
    SetCentred(765, 489);
    SetColor(kGray);
    SetFont({"Arial", 15, true});
    // Seven tabs of 107 take 749 pixels and so fit in the control's width of 761. The eighth
    // sheet, TabSheet1, has an empty caption, and its tab would run from 749 to 856, past the
    // right edge. A wider tab would push the last named page out as well: at 109 the seven would
    // already need 763.
    PC.SetTabWidth(107);
    // With the tabs locked, they serve as headings that show where the reader is. The current page
    // therefore has to be changed from code, and nothing in this constructor does that or attaches
    // a handler to BACK and NEXT.
    PC.SetTabsLocked(true);  // the pages turn only by the buttons
    // Fills the three arrays so that index n means the same page in each of them. TutorialPages
    // has to agree with the table: every n below it needs a sheet row and a PAGE line, or the
    // lookups here ask for names that no row has. If it were smaller than the number of pages, the
    // last pages would still be created and keep their texts, but the arrays would have no entries
    // for them.
    for (int n = 0; n < TutorialPages; ++n) {
        // The digit is turned into text once and added to each of the three prefixes, so for n = 3
        // the names are papir3, Image3 and Drawing3.
        const std::string k = std::to_string(n);
        // The address of the widget is stored because an array can't hold references. The pointers
        // own nothing: they refer to widgets reached through built_, so they must not be deleted
        // or kept longer than this form.
        papir[n] = &built_.layout.Get<platform::TabSheet>("papir" + k);
        Images[n] = &built_.layout.Get<platform::Image>("Image" + k);
        Drawings[n] = &built_.layout.Get<platform::PaintBox>("Drawing" + k);
    }
    // The count starts at 1 and ends at 4 because those are the pages that set the two games side
    // by side; the opening page and the last two have no bar, and asking for Bar0 or Bar5 would
    // name a row that doesn't exist. The rows hold only the place and size of a bar, so its
    // colours are set here. Both are navy, which makes the bar one solid strip.
    for (int n = 1; n <= 4; ++n)
        forms::SetShapeColours(built_.layout.Get<platform::Shape>("Bar" + std::to_string(n)), kNavy, kNavy);
}
