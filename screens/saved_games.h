// Saved games: the whole state of a mission at the start of a player's turn, as 56-byte
// little-endian records (79 fixed ones, then every object with its stern). Written from the
// turn message's SAVE GAME and read back from the menu's LOAD GAME.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

constexpr std::size_t SavedRecordSize = 56;
constexpr int SavedFixedRecords = 79;
// The largest file the format can hold: the fixed records and 100 slots a side, each with a
// stern.
constexpr std::size_t MaxSavedGameSize = (SavedFixedRecords + 4 * 100) * SavedRecordSize;

constexpr const char* SaveDialogTitle = "4402  Save game";
constexpr const char* LoadDialogTitle = "4402  load game";

// The object's covered map value as a save stores it: with the picture piece of the last
// last-seen marker on its cell in place of the marker's, or 65000 when no marker is there (or the
// object lies on another unit).
std::uint16_t LastSeenCoverCode(std::uint16_t object);

// The name the save dialog proposes: the campaign prefix of the player's nation, the mission
// title, " T" and GameTime.
std::string ProposedSaveName();

// The file a chosen name (the game's text, as typed) is written to, inside `folder`: the name
// lower-cased with ".sav" appended, named on disk in the system's encoding. Nothing when the
// name is not a plain file name (a path, a control character, a byte that is no character, a
// leading dot, empty or longer than 64 characters).
std::optional<std::filesystem::path> SaveFilePath(const std::filesystem::path& folder,
                                                  const std::string& chosenName);

// The bytes of a saved game of the running state.
std::vector<std::uint8_t> EncodeSavedGame();

// Writes the running state to `path` through a temporary file in the same folder that
// replaces the target only once complete; throws platform::FileError when it cannot.
void WriteSavedGame(const std::filesystem::path& path);

// Asks for a file name in GameDir\SAVE (created when missing) and writes the game there. A
// failed write is reported in a message box and leaves any earlier file as it was; nothing is
// thrown, so the caller's GameTime goes back up after it in every case.
void SaveGame();

// Checks a saved game and, only when all of it is sound (the scenario and the map load, and
// the board it builds passes the board check), makes it the running state and raises
// MissionSerial. The game is built from empty tables, with the running one kept aside: on
// refusal the state is exactly as before and the reason is returned.
std::optional<std::string> ApplySavedGame(std::span<const std::uint8_t> bytes);

// Reads a saved-game file and applies it; false (after a message box with the reason) when the
// file cannot be read or is refused. Aircraft of the file still to be placed get their
// deployment prompt again.
bool LoadSavedGameFile(const std::filesystem::path& path);

// Asks for a file in GameDir\SAVE and loads it. False when the dialog was cancelled or the
// file was refused (the state then is as it was). The menu goes on from a true result: it sets
// the load flags, forms the computer's groups and shows the mission introduction.
bool LoadGame();
