// The tutorial TFTUTOR: seven fixed pages that compare the game with the classic battleship
// game, paged with NEXT and BACK. The menu, the introduction and the headquarters open it with
// ShowTutorial.
#pragma once

#include "forms/tutorial_layout.h"
#include "view/screen_files.h"

class TFTUTOR : public TFTUTORLayout {
public:
    TFTUTOR();

    // The window is shown: NEXT enabled, BACK disabled, the first page and its picture.
    void FormShow();
    void btNEXTClick();
    void btBACKClick();
    void btCLOSEClick();
    // The picture of the page shown, into that page's image.
    void LoadTutorPagePicture();

private:
    // The page's diagrams: grids, ships and radar ranges drawn as rectangles.
    void DrawDiagrams(int page);
    ScreenFiles files_;
};

TFTUTOR& FTUTOR();

// The picture of tutorial page n (0 to 6) below GameDir.
const char* TutorPagePicture(int page);

// What the TUTORIAL buttons do: the click, NEXT enabled, the first page, shown modally.
void ShowTutorial();
