/*
 * Shows the tutorial as a row of pages, each with a picture from a file and, on some, diagrams
 * drawn by code. The page control's active index is the only record of the current page: the
 * buttons and FormShow set it first, and LoadTutorPagePicture then reads it to choose the picture.
 * The diagrams come from each page's own paint handler, which passes its fixed page number to
 * DrawDiagrams.
 */
#include "screens/tutorial.h"

#include "state/hooks.h"

namespace {

using namespace platform::colors;

constexpr int kPageWidth = 757, kPageHeight = 419;

const char* const kPagePictures[TutorialPages] = {
    "BMP\\MENI\\HQ.BMP",           "BMP\\MENI\\UVOD.BMP",     "BMP\\MENI\\GOTOVjapan.JPG",
    "BMP\\MENI\\GOTOVHOOD.BMP",    "BMP\\MENI\\GOTOVnos.BMP", "BMP\\MENI\\GOTOVUSA.JPG",
    "BMP\\MENI\\GOTOVSARA.BMP",
};

// A sea of n x n cells of `cell` pixels with its grid lines.
void Grid(platform::Canvas& c, int x, int y, int n, int cell) {
    c.SetPen({kNavy, 1});
    c.SetBrush({platform::Rgb(64, 128, 224), platform::BrushStyle::kSolid});
    c.Rectangle(x, y, x + n * cell + 1, y + n * cell + 1);
    // Only the inner lines are drawn here, as the rectangle's outline gives the outer ones. Ten
    // cells of 13 at x = 40 have inner lines from 53 to 157.
    for (int i = 1; i < n; ++i) {
        c.MoveTo(x + i * cell, y);
        c.LineTo(x + i * cell, y + n * cell);
        c.MoveTo(x, y + i * cell);
        c.LineTo(x + n * cell, y + i * cell);
    }
}

// A ship lying over `length` cells of a grid, across or down.
void Ship(platform::Canvas& c, int x, int y, int cell, int col, int row, int length, bool down, platform::Color colour) {
    c.SetPen({kBlack, 1});
    c.SetBrush({colour, platform::BrushStyle::kSolid});
    // The added and subtracted pixels keep the ship between the grid lines. With x = 40, cells of
    // 13, column 1 and length 4, it starts at 54, just after the line at 53, and is 51 wide, up to
    // the line at 105.
    const int left = x + col * cell + 1, top = y + row * cell + 1;
    const int w = down ? cell - 1 : length * cell - 1, h = down ? length * cell - 1 : cell - 1;
    c.Rectangle(left, top, left + w, top + h);
}

// A shot on a cell: a cross.
void Hit(platform::Canvas& c, int x, int y, int cell, int col, int row) {
    c.SetPen({kYellow, 2});
    // The cross keeps 2 pixels from the cell's edges: column 2 of a 15-pixel grid at x = 80 spans
    // 110 to 125, and the cross 112 to 123.
    const int l = x + col * cell + 2, t = y + row * cell + 2, r = l + cell - 4, b = t + cell - 4;
    c.MoveTo(l, t);
    c.LineTo(r, b);
    c.MoveTo(r, t);
    c.LineTo(l, b);
}

// The seen fields round a ship: a square of light cells.
void Radar(platform::Canvas& c, int x, int y, int cell, int col, int row, int reach) {
    c.SetPen({kYellow, 1});
    c.SetBrush({platform::Rgb(160, 200, 255), platform::BrushStyle::kSolid});
    // A reach of 2 covers 5 x 5 cells. The square is filled whole and hides the grid lines and
    // anything already drawn there, so ships and shots in it must be drawn afterwards. Nothing
    // clips it to the grid: the caller keeps column and row at least `reach` cells from the edges.
    c.Rectangle(x + (col - reach) * cell, y + (row - reach) * cell, x + (col + reach + 1) * cell + 1,
                y + (row + reach + 1) * cell + 1);
}

}  // namespace

const char* TutorPagePicture(int page) { return page >= 0 && page < TutorialPages ? kPagePictures[page] : ""; }

TFTUTOR::TFTUTOR() {
    // Each showing opens on the first page; an activation (a message box closed over it) keeps
    // the page shown.
    OnShow = [this](platform::Form&) {
        // Comes before FormShow, which already loads the first picture: a fault in that file then
        // counts for this showing.
        files_.NewShowing();
        FormShow();
    };
    OnHide = [this](platform::Form&) { files_.EndShowing(); };
    btNEXT.OnClick = [this](platform::Control&) { btNEXTClick(); };
    btBACK.OnClick = [this](platform::Control&) { btBACKClick(); };
    btCLOSE.OnClick = [this](platform::Control&) { btCLOSEClick(); };
    // The page number is captured by value, as the handler runs long after the loop variable is
    // gone.
    for (int n = 0; n < TutorialPages; ++n)
        Drawings[n]->OnPaint = [this, n](platform::Control&) { DrawDiagrams(n); };
}

TFTUTOR& FTUTOR() {
    static TFTUTOR form;
    return form;
}

void ShowTutorial() {
    hooks::PlayEffect(253);
    TFTUTOR& tutorial = FTUTOR();
    tutorial.btNEXT.SetEnabled(true);
    tutorial.PC.SetActivePage(tutorial.papir[0]);
    tutorial.ShowModal();
}

void TFTUTOR::FormShow() {
    // Both buttons are set anew, since the last showing may have been closed on any page, with
    // Next disabled on the last one.
    btNEXT.SetEnabled(true);
    btBACK.SetEnabled(false);
    PC.SetActivePage(papir[0]);
    LoadTutorPagePicture();
}

void TFTUTOR::btNEXTClick() {
    const int page = PC.ActivePageIndex();
    if (page < 0 || page >= TutorialPages - 1) return;
    // The tests look at the page being left. Leaving page 0 makes Back possible; leaving the last
    // page but one arrives at the last, where Next goes off and the sound plays.
    if (page == 0) btBACK.SetEnabled(true);
    if (page == TutorialPages - 2) {
        btNEXT.SetEnabled(false);
        hooks::PlayEffect(253);
    }
    PC.SetActivePage(papir[page + 1]);
    LoadTutorPagePicture();
}

void TFTUTOR::btBACKClick() {
    const int page = PC.ActivePageIndex();
    if (page < 1 || page >= TutorialPages) return;
    if (page == 1) {
        btBACK.SetEnabled(false);
        hooks::PlayEffect(253);
    }
    // Leaving the last page is the one case in which Next was off and has to come on again.
    if (page == TutorialPages - 1) btNEXT.SetEnabled(true);
    PC.SetActivePage(papir[page - 1]);
    LoadTutorPagePicture();
}

void TFTUTOR::btCLOSEClick() {
    hooks::PlayEffect(253);
    PC.SetActivePage(papir[0]);
    Close();
}

void TFTUTOR::LoadTutorPagePicture() {
    const int page = PC.ActivePageIndex();
    if (page < 0 || page >= TutorialPages) return;
    platform::Image& image = *Images[page];
    const platform::Bitmap picture = files_.Picture(kPagePictures[page], kPageWidth, kPageHeight);
    image.SetBounds(0, 0, picture.Width(), picture.Height());
    image.SetPicture(picture);
}

void TFTUTOR::DrawDiagrams(int page) {
    platform::Canvas& c = Drawings[page]->Canvas();
    switch (page) {
        case 1:  // two maps of the classic game, one map of this game
            Grid(c, 40, 140, 10, 13);
            Ship(c, 40, 140, 13, 1, 2, 4, false, kGray);
            Ship(c, 40, 140, 13, 6, 5, 3, true, kGray);
            Grid(c, 200, 140, 10, 13);
            Ship(c, 200, 140, 13, 2, 7, 3, false, kRed);
            Ship(c, 200, 140, 13, 7, 1, 4, true, kRed);
            Grid(c, 430, 120, 18, 14);
            Ship(c, 430, 120, 14, 2, 3, 2, false, kNavy);
            Ship(c, 430, 120, 14, 4, 12, 2, true, kNavy);
            Ship(c, 430, 120, 14, 13, 5, 2, false, kRed);
            Ship(c, 430, 120, 14, 11, 14, 1, false, kRed);
            break;
        case 2:  // ships that stay, ships that move
            Grid(c, 80, 130, 10, 15);
            Ship(c, 80, 130, 15, 1, 1, 4, false, kGray);
            Ship(c, 80, 130, 15, 7, 4, 3, true, kGray);
            Grid(c, 440, 120, 10, 15);
            Ship(c, 440, 120, 15, 1, 7, 2, false, kNavy);
            c.SetPen({kYellow, 2});
            // From the middle of column 3, row 7, just right of the first ship, to the middle of
            // column 7, row 3, just below the second: (492, 232) to (552, 172).
            c.MoveTo(440 + 3 * 15 + 7, 120 + 7 * 15 + 7);
            c.LineTo(440 + 7 * 15 + 7, 120 + 3 * 15 + 7);
            Ship(c, 440, 120, 15, 7, 2, 1, false, kNavy);
            break;
        case 3:  // shots anywhere, or where the radar sees
            Grid(c, 80, 150, 10, 15);
            Hit(c, 80, 150, 15, 2, 3);
            Hit(c, 80, 150, 15, 6, 6);
            Hit(c, 80, 150, 15, 8, 1);
            Grid(c, 440, 190, 10, 15);
            // The square takes in columns 1 to 5 and rows 3 to 7, so the red ship at column 5, row
            // 4 lies on its edge but still inside.
            Radar(c, 440, 190, 15, 3, 5, 2);
            Ship(c, 440, 190, 15, 3, 5, 1, false, kNavy);
            Ship(c, 440, 190, 15, 5, 4, 1, false, kRed);
            Hit(c, 440, 190, 15, 5, 4);
            break;
        case 4:  // fields stay open; radar ranges go at the end of the turn
            Grid(c, 80, 150, 10, 15);
            for (int i = 0; i < 4; ++i) {
                c.SetBrush({kWhite, platform::BrushStyle::kSolid});
                c.SetPen({kNavy, 1});
                // The opened cells step two columns right and one row down: (2, 1), (4, 2), (6, 3)
                // and (8, 4).
                c.Rectangle(80 + (2 + 2 * i) * 15, 150 + (1 + i) * 15, 80 + (3 + 2 * i) * 15 + 1,
                            150 + (2 + i) * 15 + 1);
            }
            for (int m = 0; m < 3; ++m) {
                const int x = 388 + 122 * m;
                Grid(c, x, 60, 10, 10);
                // The ship moves through columns 3, 6 and 9 of the three grids. The last grid gets
                // no square; at column 9 a reach of 2 would run past its ten columns.
                if (m < 2) Radar(c, x, 60, 10, 3 + 3 * m, 4, 2);
                Ship(c, x, 60, 10, 3 + 3 * m, 4, 1, false, kNavy);
            }
            break;
        case 5:  // the line through the phases of a turn
            c.SetPen({kNavy, 2});
            c.MoveTo(188, 42);
            // Ends at 392, the height of the fifteenth tick: 42 + 25 * 14.
            c.LineTo(188, 34 + 25 * 14 + 8);
            for (int i = 0; i < 15; ++i) {
                c.MoveTo(182, 42 + 25 * i);
                c.LineTo(195, 42 + 25 * i);
            }
            break;
        case 6:  // a marker before every mission type
            for (int i = 0; i < 5; ++i) {
                c.SetPen({kBlack, 1});
                c.SetBrush({kRed, platform::BrushStyle::kSolid});
                c.Rectangle(24, 107 + 40 * i, 34, 117 + 40 * i);
            }
            break;
        default:
            break;
    }
}
