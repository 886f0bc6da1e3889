// The hall of fame TF88_SKOR: the three score tables, one at a time, with their medals, ranks
// and flags; clearing a table; the way to the score submission.
#pragma once
#include <cstdint>
#include <string>

#include "forms/layout.h"
#include "platform/image_list.h"
#include "platform/window.h"
#include "screens/score_tables.h"
#include "view/screen_files.h"

class TF88_SKOR : public platform::Form {
public:
    TF88_SKOR();

    forms::Layout layout;
    platform::ImageList MedalPictureList;

    void FormActivate();
    void FormPaint();
    // Reads the table ScoreTableShown from its file, and the names of its ranks: when the window
    // is shown, when another table is chosen and when the table is cleared, never at a paint.
    void ReadShownTable();
    // Draws the table read last on the window.
    void DrawScoreTable();
    // The table buttons: table n shown.
    void ShowTable(int n);
    // Asks first; on Yes the table shown is emptied.
    void btCLEANClick();

private:
    ScreenFiles files_;
    ScoreTableType shown_;
    CheckedArray<std::string, 1, ScoreTableSize> ranks_;
    bool medalsLoaded_ = false;
};

TF88_SKOR& F88_SKOR();

// Shows the hall of fame modally with table n (1 death match, 2 mission, 3 campaign): the
// menu's HALL OF FAME opens it with 1, the end screen with the game type of the result.
void ShowHallOfFame(std::uint8_t table);

// The names of the tables, as the window's second line and the clearing question spell them.
const char* ScoreTableName(int n);
