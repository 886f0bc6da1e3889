// Upward calls: what the game state and the engine need of the play window, the message
// window and the other screens, and what the play window needs of the screens. The view, the
// screens and the developer tools install their routines at start-up; until then (and in
// tests that install none) every call does nothing, or answers as noted.
#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/colors.h"

struct GameHooks {
    // --- Map cells ---
    // Composes the picture of a terrain value (below 60000) for cell (x, y).
    std::function<void(std::uint16_t value, int x, int y)> drawCell;
    // Composes the picture of an object's cell.
    std::function<void(std::uint16_t object)> drawObject;
    // Copies the composed cell picture to the map view at map column x, row y.
    std::function<void(int x, int y)> copyCellToView;
    // Draws explosion frame `image` of the explosion list over the composed cell picture.
    std::function<void(int image)> drawExplosion;
    // Shows or hides an object's move-range dots.
    std::function<void(std::uint16_t object, bool show)> showReach;

    // --- Views and mini-map ---
    // Repaints the whole tactical view.
    std::function<void()> drawMapView;
    // Redraws the whole mini-map and its frame.
    std::function<void()> drawMiniMap;
    // Repaints mini-map cell (ox, oy) unless 0, then (nx, ny) unless both are 0.
    std::function<void(int ox, int oy, int nx, int ny)> drawMiniMapStep;
    // The mini-map's view frame for view origin (x, y), not-xor.
    std::function<void(int x, int y)> drawMiniMapFrame;

    // --- Side panel of the play window ---
    std::function<void(std::uint16_t object, bool show)> drawUnitCard;
    std::function<void(std::uint16_t object, int row)> drawReportStatRow;
    std::function<void()> drawUnitStrip;
    // The selected unit's range circle on the map, not-xor: drawn twice it is gone.
    std::function<void(std::uint16_t object)> drawRangeCircle;
    std::function<void(bool enabled)> setRepairButton;  // BtREPAIR
    std::function<void(bool enabled)> setHqButton;      // btHQ
    // The phase label over the map: caption, colours, visibility; repainted at once.
    std::function<void(std::string_view caption, platform::Color background,
                       platform::Color text, bool visible)>
        setPhaseLabel;
    // A line of the report list LBinfo at `index` (0 the top); the list repaints at once.
    std::function<void(int index, std::string_view line)> insertReportLine;
    std::function<void()> clearReportLines;
    // PlayerMoney or MissionScore changed: the labels LBpare and LbSKOR follow.
    std::function<void()> pointsChanged;
    // Hides and closes the play window (the mission is over or left).
    std::function<void()> closePlayWindow;

    // --- Pauses and sound ---
    // The busy wait of the game: handles no input. Without a hook it returns at once.
    std::function<void(int ms)> delay;
    // Plays sound effect `code` (and waits after it where the rules say so).
    std::function<void(std::uint8_t code)> playEffect;

    // --- Messages and screens ---
    // A message box with an OK button (errors the game reports itself).
    std::function<void(std::string_view text)> showMessage;
    // The message window for MessageCode, modal; returns when it has closed.
    std::function<void()> showMessageWindow;
    // Closes the message window if it is open.
    std::function<void()> closeMessageWindow;
    // The mission end screen, modal (after FinishMission has closed the play window).
    std::function<void()> showEndScreen;
    // The headquarters window, modal.
    std::function<void()> showHeadquarters;
    // The developer's game-state listing; `modal` waits for it to close.
    std::function<void(bool modal)> showGameStateListing;
    // The mission introduction, modal; the next campaign mission is set up from it.
    std::function<void()> showMissionIntroduction;
    // The message window's caption, which message kind 55 shows as the next mission's title.
    std::function<void(std::string_view caption)> setMessageCaption;
    // The score submission form, modal (the hall of fame's SUBMIT).
    std::function<void()> showScoreSubmission;
};

// The hooks in force.
GameHooks& Hooks();
// Installs a whole set of hooks; entries left empty do nothing. Installers of one subsystem
// usually set their own members of Hooks() instead, leaving the others.
void InstallHooks(GameHooks hooks);
// Back to doing nothing (tests).
void ResetHooks();

namespace hooks {
void DrawCell(std::uint16_t value, int x, int y);
void DrawObject(std::uint16_t object);
void CopyCellToView(int x, int y);
void DrawExplosion(int image);
void ShowReach(std::uint16_t object, bool show);

void DrawMapView();
void DrawMiniMap();
void DrawMiniMapStep(int ox, int oy, int nx, int ny);
void DrawMiniMapFrame(int x, int y);

void DrawUnitCard(std::uint16_t object, bool show);
void DrawReportStatRow(std::uint16_t object, int row);
void DrawUnitStrip();
void DrawRangeCircle(std::uint16_t object);
void SetRepairButton(bool enabled);
void SetHqButton(bool enabled);
void SetPhaseLabel(std::string_view caption, platform::Color background, platform::Color text,
                   bool visible);
void InsertReportLine(int index, std::string_view line);
void ClearReportLines();
void PointsChanged();
void ClosePlayWindow();

void Delay(int ms);
void PlayEffect(std::uint8_t code);

void ShowMessage(std::string_view text);
// A data file's fault, shown as ShowMessage shows it unless it is the fault shown last: a reader
// that meets the same damaged file again and again (a map's preview and set-up, a name list for
// every unit) tells it once. ForgetFileFault lets the same fault through again (a new game).
void ShowFileFault(std::string_view text);
void ForgetFileFault();
void ShowMessageWindow();
void CloseMessageWindow();
void ShowEndScreen();
void ShowHeadquarters();
void ShowGameStateListing(bool modal);
void ShowMissionIntroduction();
void SetMessageCaption(std::string_view caption);
void ShowScoreSubmission();
}  // namespace hooks
