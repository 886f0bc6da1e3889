// The scenario choice TF04_SIDE: the scenario file's records of the chosen game type in a
// grid, the chosen scenario's sides, production points and objectives, and a preview of its
// map. START GAME leads to the introduction (in a campaign to the side briefing first).
#pragma once
#include <cstdint>

#include "forms/scenario_choice_layout.h"
#include "state/checked_array.h"
#include "state/short_string.h"
#include "view/screen_files.h"

// Rows 1 to 56 of the grid are scenarios; row 0 is the header.
constexpr int ScenarioGridRows = 56;
constexpr int ScenarioGridColumns = 12;

// The grid's data, filled by LoadScenarioList. Columns of GridColumns: 1 the record number,
// 4 the first campaign mission code, 5 the map number, 6 and 7 the player's and the computer's
// nation, 8 and 9 the first objective's unit type and count, 10 the scenario code, 11 the
// starting production points.
inline CheckedArray<ShortString<19>, 0, ScenarioGridRows> GridNames;
inline CheckedArray<ShortString<18>, 0, ScenarioGridRows> GridResNames;
inline CheckedArray<CheckedArray<std::uint16_t, 0, ScenarioGridRows>, 0, ScenarioGridColumns - 1> GridColumns;
// Pixels per map cell of the preview; it keeps its value for maps of other widths.
inline std::int32_t PreviewScale = 0;

class TF04_SIDE : public TF04_SIDELayout {
public:
    TF04_SIDE();

    void FormShow();
    void FormActivate();
    void FormPaint();
    void dg1DrawCell(int col, int row, const platform::Rect& rect);
    void dg1SelectCell(int col, int row);
    void SBtNEXTClick();  // START GAME
    void SBtBACKClick();  // BACK TO MENU

    // Column widths 25, 0, 0, 250, 0 and a header of one pixel: the number and the title show.
    void SetupSideGrid();
    // The map that the layers hold, drawn at (446, 19) in a 300-pixel square (not in a campaign).
    void DrawMapPreview();
    // The mission block for scenario record n.
    void ShowScenarioLabels(int n);
    void ShowSideFlags(int player, int computer);
    // The mission block's labels shown for a mission or death match, hidden for a campaign.
    void ShowMissionLabels(bool shown);

private:
    ScreenFiles files_;
};

TF04_SIDE& F04_SIDE();

// Empties the grid and fills it anew from the scenario file.
void ResetScenarioList();
// The scenario file's records of kind GameType into the grid, in file order (at most 56).
void LoadScenarioList();
// The preview's pixels per cell for a map width: 5 or 3, or 0 for a width of neither band.
int PreviewScaleFor(int mapWidth);
