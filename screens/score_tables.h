// The three score tables (1 death match, 2 mission, 3 campaign) of 15 entries, best first, the
// two rank scales and the rank names of each nation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image_list.h"
#include "state/checked_array.h"
#include "state/short_string.h"

constexpr int ScoreTableSize = 15;
constexpr std::size_t ScoreRecordSize = 52;

struct ScoreEntry {
    ShortString<15> name;
    std::uint8_t nation = 0;     // 1 to 4
    std::uint8_t code = 0;       // the scenario's code, or the campaign code's low byte
    ShortString<25> title;
    std::uint8_t gameType = 0;   // 1 to 3; 0 an empty entry
    std::uint8_t reserved = 0;
    std::uint16_t score = 0;
    std::uint8_t majorVictories = 0;
    std::uint8_t victories = 0;
    std::uint8_t minorVictories = 0;
    std::uint8_t rank = 0;       // 1 to 28
    bool operator==(const ScoreEntry&) const = default;
};
using ScoreTableType = CheckedArray<ScoreEntry, 1, ScoreTableSize>;
extern ScoreTableType ScoreTable;
// The table the hall of fame shows, 1 to 3.
inline std::uint8_t ScoreTableShown = 1;

std::vector<std::uint8_t> EncodeScoreTable(const ScoreTableType& table);
// 15 records of 52 bytes; what the bytes lack reads as empty entries, and so does a record that
// is no entry the game writes (counted in `damaged`): an empty one with bytes that are not 0, a
// game type above 3, a text longer than its field. Bytes after the 15th record are left out.
ScoreTableType DecodeScoreTable(std::span<const std::uint8_t> bytes, int* damaged = nullptr);

// BAZE\SK<n>.OBJ below GameDir, whatever the letter case of the file on disk.
std::filesystem::path ScoreTablePath(int n);

// Reads table n into ScoreTable, as the entries it could read. A missing file, one that cannot
// be read, and one that is not 15 whole records of entries are each told once until the next
// ResetScoreReports; reading never creates the file. False when the file is there but cannot
// be read: no result can go into it.
bool ReadScoreTable(int n);
// The position 1 to 15 that a score would take in the table of GameType: below every entry of
// the same score or more. 0 when it takes none (a score of 0 never does, nor a table that
// cannot be read).
std::uint8_t FindScorePosition(std::uint16_t score);
// Enters the finished game's result under `name` (cut to 15 characters) into table n and
// writes the table through a temporary file (a missing table is made anew). False when the
// result takes no place or was not entered: a table that cannot be read was told, a write that
// failed is told here, and the file stays as it was.
bool AddScore(int n, std::string_view name);
// Writes 15 empty entries into the table ScoreTableShown; false (and told) when it cannot.
bool ClearScoreTable();

// The rank of the mission just played, 16 to 28, on the scale of MissionValue.
std::uint8_t MissionRank();
// The rank of the campaign, 1 to 28, on the scale of its missions' values.
std::uint8_t CampaignRank();
// The name of a rank in the nation's rank-name file BAZE\RANK\<n>RANK.TXT; empty for a nation
// outside 1 to 4, a rank outside 1 to 28, a rank the file lacks, or a file that cannot be read
// (reported once until the next ResetScoreReports). Each file is read once per showing.
std::string RankName(int nation, int rank);

// A showing of a screen starts here: faults of the score and rank files are told once per
// showing, and the rank names are read anew.
void ResetScoreReports();

// The sheet of the medal pictures below GameDir, 220 x 410.
constexpr const char* MedalSheetPath = "BMP/MR_MED.BMP";
constexpr int MedalSheetWidth = 220, MedalSheetHeight = 410;
// The six 70 x 100 medal pictures cut from the sheet, masked: index column + 3 x row, row 0 the
// United States and Great Britain, row 1 Germany and Japan; column 0 a major victory, 1 a
// victory, 2 a minor one.
void LoadMedalImages(platform::ImageList& list, const platform::Bitmap& sheet);
// The medal of a result (1 minor victory to 3 major victory) for a nation.
int MedalIndex(int nation, int result);
