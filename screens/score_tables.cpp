/*
 * Scores are kept in three files of fixed-size records, one for each game type, and a result is
 * entered by reading a table, moving the lower entries down and writing the whole table back.
 * ScoreTable is the single working copy shared by these steps, and each read replaces its
 * contents. Ranks come from comparing a score with equal fractions of the value that was at stake,
 * and their names from a text file per nation. Fault messages and rank names are remembered until
 * ResetScoreReports clears them.
 */
#include "screens/score_tables.h"

#include <map>
#include <set>
#include <utility>

#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/record_io.h"
#include "state/rounding.h"
#include "state/scenario.h"

ScoreTableType ScoreTable;

namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

// The text itself is the key, so a different fault of the same file is still told.
void ReportOnce(const std::string& text) {
    if (Reported().insert(text).second) hooks::ShowMessage(text);
}

// The rank names of each nation's file, read once per showing: rank number and name, in the
// file's order up to its first line without a number.
using RankNames = std::vector<std::pair<int, std::string>>;
// An empty list from a failed read is kept as well, so the file is not tried again for every name.
std::map<int, RankNames>& RankNamesRead() {
    static std::map<int, RankNames> read;
    return read;
}

bool Missing(const std::filesystem::path& path) {
    // The error_code overload does not throw, which matters because this runs while another
    // exception is being handled.
    std::error_code ec;
    return !std::filesystem::exists(path, ec);
}

// Why a file's read failed: it is not there, or its error.
std::string ReadFault(const std::filesystem::path& path, const std::exception& error) {
    return Missing(path) ? "is missing" : std::string("cannot be read (") + error.what() + ")";
}

// Where the record holds the name's and the title's length bytes, the game type and the
// reserved byte.
constexpr std::size_t kNameLength = 0, kTitleLength = 18, kGameType = 44, kReserved = 45;

// A record as the game writes it: an empty entry with every byte 0 but the reserved one, or an
// entry of a game type 1 to 3 whose texts fit their fields.
bool ScoreRecordValid(std::span<const std::uint8_t> record) {
    // Game type 0 marks an empty entry. The offsets follow from ScoreFields: a length byte and 15
    // characters of name fill 0 to 15, nation and code take 16 and 17, and the title's length byte
    // and 25 characters fill 18 to 43.
    if (record[kGameType] == 0) {
        for (std::size_t i = 0; i < record.size(); ++i)
            if (record[i] != 0 && i != kReserved) return false;
        return true;
    }
    return record[kGameType] <= 3 && record[kNameLength] <= 15 && record[kTitleLength] <= 25;
}

// Reading and writing share this one field order, so they cannot drift apart. Changing it changes
// the file format and the offsets that ScoreRecordValid uses.
template <class F>
void ScoreFields(ScoreEntry& e, F&& field) {
    field(e.name);
    field(e.nation);
    field(e.code);
    field(e.title);
    field(e.gameType);
    field(e.reserved);
    field(e.score);
    field(e.majorVictories);
    field(e.victories);
    field(e.minorVictories);
    field(e.rank);
}

// Table n written whole; a failure is told, led by `failed`, and the file stays as it was.
bool WriteScoreTable(int n, const ScoreTableType& table, const std::string& failed) {
    const std::filesystem::path path = ScoreTablePath(n);
    try {
        ReplaceFileBytes(path, EncodeScoreTable(table));
        return true;
    } catch (const std::exception& e) {
        hooks::ShowMessage(failed + ": the score table " + path.filename().string() + " cannot be written (" +
                           e.what() + ").");
        return false;
    }
}

std::uint16_t ScoreOfGame() { return GameType == 3 ? CampaignState.CampaignScore : MissionScore; }

// The rank 29 - c for the first step c of `steps` whose mark the score is below; 29 - (steps + 1)
// when it is below none. Mark c is Round(value x (1 / parts) x c) in extended precision.
std::uint8_t RankOnScale(std::uint16_t value, std::uint16_t score, int parts, int steps) {
    const long double part = 1.0L / parts;
    // This default stands when the score reaches every mark. It also stands for a value of 0,
    // where all marks are 0 and no score is below them.
    int c = steps + 1;
    for (int b = 1; b <= steps; ++b) {
        // With value 1300 and 13 parts the marks are 100, 200, 300 and so on; a score of 250 is
        // first below the third, which gives rank 26. Callers pass one step fewer than parts, so a
        // mark stays within 16 bits.
        const auto mark = static_cast<std::uint16_t>(RoundHalfEven(static_cast<long double>(value) * part * b));
        if (score < mark) {
            c = b;
            break;
        }
    }
    return static_cast<std::uint8_t>(29 - c);
}

// The rank name on one line of a rank-name file: the number, 6 characters passed over, then
// 23 characters of name. False when the line has no number.
bool ParseRankLine(std::string_view line, int& number, std::string& name) {
    std::size_t i = 0;
    while (i < line.size() && static_cast<unsigned char>(line[i]) <= ' ') ++i;
    const std::size_t start = i;
    long long n = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        // The remainder keeps a long run of digits from overflowing. Together with the cut to 8
        // bits below, 257 reads as 1.
        n = (n * 10 + (line[i] - '0')) % 65536;
        ++i;
    }
    if (i == start) return false;
    number = static_cast<int>(n % 256);
    // For a line starting with "12" the digits end at index 2 and the name starts at index 8. A
    // line too short for that still counts, with an empty name.
    const std::string_view rest = i + 6 < line.size() ? line.substr(i + 6) : std::string_view{};
    name = std::string(TrimBlanks(rest.substr(0, 23)));
    return true;
}

// The ranks of a nation's rank-name file; none when it cannot be read (told once).
RankNames ReadRankNames(int nation) {
    const std::filesystem::path path = GamePath("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT");
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::exception& e) {
        ReportOnce("The rank names " + path.filename().string() + " " + ReadFault(path, e) + ".");
        return {};
    }
    RankNames names;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        // The position moves on before any continue, so a blank line cannot hold the loop. For a
        // last line without a line feed it passes the end and stops the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (TrimBlanks(line).empty()) continue;
        int number = 0;
        std::string name;
        if (!ParseRankLine(line, number, name)) break;
        names.emplace_back(number, std::move(name));
    }
    return names;
}

}  // namespace

std::vector<std::uint8_t> EncodeScoreTable(const ScoreTableType& table) {
    RecordWriter w;
    FieldWriter field(w);
    // Each entry is copied because ScoreFields takes a changeable reference, while the table is
    // const.
    for (ScoreEntry e : table) ScoreFields(e, field);
    return w.Take();
}

// Entries keep their places: a rejected record leaves its row empty instead of pulling the later
// ones up. Records absent from a short file are not counted as damaged, and damaged may be null.
ScoreTableType DecodeScoreTable(std::span<const std::uint8_t> bytes, int* damaged) {
    ScoreTableType table;
    int bad = 0;
    for (int i = 1; i <= ScoreTableSize; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * ScoreRecordSize;
        if (at + ScoreRecordSize > bytes.size()) break;
        const auto record = bytes.subspan(at, ScoreRecordSize);
        if (!ScoreRecordValid(record)) {
            ++bad;
            continue;
        }
        RecordReader r(record);
        FieldReader field(r);
        ScoreFields(table[i], field);
    }
    if (damaged) *damaged = bad;
    return table;
}

std::filesystem::path ScoreTablePath(int n) { return GamePath("BAZE/SK" + std::to_string(n) + ".OBJ"); }

bool ReadScoreTable(int n) {
    // Clearing first means that a failed read leaves an empty table, not the one read before.
    ScoreTable.Fill({});
    const std::filesystem::path path = ScoreTablePath(n);
    const std::string name = "The score table " + path.filename().string();
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const std::exception& e) {
        // A missing file counts as success so that AddScore can create it. The other read failures
        // return false, which keeps AddScore from replacing a file whose contents are unknown.
        if (Missing(path)) {
            ReportOnce(name + " is missing: it shows empty, and the first result entered makes it anew.");
            return true;
        }
        ReportOnce(name + " " + ReadFault(path, e) +
                   ": no result can be entered in it, and the hall of fame shows it empty.");
        return false;
    }
    int damaged = 0;
    ScoreTable = DecodeScoreTable(bytes, &damaged);
    const std::size_t whole = ScoreTableSize * ScoreRecordSize;
    if (bytes.size() != whole || damaged > 0) {
        std::string what;
        if (bytes.size() != whole) what = std::to_string(bytes.size()) + " bytes instead of " + std::to_string(whole);
        if (damaged > 0)
            what += (what.empty() ? "" : ", ") + std::to_string(damaged) + (damaged == 1 ? " entry" : " entries") +
                    " unreadable";
        ReportOnce(name + " is damaged (" + what +
                   "): it shows the entries it could read, and a result entered writes it anew without the rest.");
    }
    return true;
}

std::uint8_t FindScorePosition(std::uint16_t score) {
    if (!ReadScoreTable(GameType)) return 0;
    for (int k = 1; k <= ScoreTableSize; ++k) {
        // The search relies on scores in descending order. The strict comparison puts a tie below
        // the older entries: 300 against 500, 300, 300, 100 gets place 4. A score of 0 gets no
        // place.
        if (ScoreTable[k].score < score) return static_cast<std::uint8_t>(k);
    }
    return 0;
}

// The place is sought in table GameType but used in table n, so it fits only when the two are
// equal. The second read puts table n into ScoreTable before the entries move.
bool AddScore(int n, std::string_view name) {
    const std::uint8_t k = FindScorePosition(ScoreOfGame());
    if (k == 0 || !ReadScoreTable(n)) return false;
    // Moving from the bottom up copies each entry before it is overwritten; the last one drops
    // out.
    for (int i = ScoreTableSize - 1; i >= k; --i) ScoreTable[i + 1] = ScoreTable[i];
    ScoreEntry e;
    e.name = name.substr(0, 15);
    e.nation = PlayerNation;
    if (GameType == 3) {
        e.code = static_cast<std::uint8_t>(CampaignState.campaignCode & 0xFF);
        e.title = CampaignState.title.View();
        e.gameType = 3;
        e.score = CampaignState.CampaignScore;
        // Each campaign slot adds to one counter by its result, with the same codes 3, 2 and 1
        // that MissionResult uses below.
        for (int s = 1; s <= 15; ++s) {
            switch (CampaignState.slots[s].result) {
                case 3: ++e.majorVictories; break;
                case 2: ++e.victories; break;
                case 1: ++e.minorVictories; break;
                default: break;
            }
        }
        e.rank = CampaignRank();
    } else {
        e.code = MissionRecord.code;
        e.title = MissionRecord.title.View();
        e.gameType = GameType;
        e.score = MissionScore;
        if (MissionResult == 3) e.majorVictories = 1;
        if (MissionResult == 2) e.victories = 1;
        if (MissionResult == 1) e.minorVictories = 1;
        e.rank = MissionRank();
    }
    ScoreTable[k] = e;
    // When the write fails, ScoreTable still holds the new entry until the next read, though the
    // file does not.
    return WriteScoreTable(n, ScoreTable, "Your result was not entered");
}

// Just the file is emptied; ScoreTable keeps its rows until ReadScoreTable runs again.
bool ClearScoreTable() { return WriteScoreTable(ScoreTableShown, ScoreTableType{}, "The table was not cleared"); }

// Twelve marks at thirteenths of the mission's value give ranks from 28, below the first mark, to
// 16, at or above the last.
std::uint8_t MissionRank() { return RankOnScale(MissionValue(), MissionScore, 13, 12); }

// Slots with result 0 add nothing to the total. The 27 marks reach the whole range of ranks: with
// a total of 2800, a score of 2700 passes them all and gives rank 1.
std::uint8_t CampaignRank() {
    std::uint16_t total = 0;
    for (const CampaignMissionSlot& s : CampaignState.slots) {
        if (s.result != 0) total = static_cast<std::uint16_t>(total + s.value);
    }
    return RankOnScale(total, CampaignState.CampaignScore, 28, 27);
}

std::string RankName(int nation, int rank) {
    if (nation < 1 || nation > 4 || rank < 1 || rank > 28) return {};
    // The insertion reports whether the nation is new, so its file is read once and later calls
    // use the kept list. The first line with the wanted number wins.
    auto [kept, first] = RankNamesRead().try_emplace(nation);
    if (first) kept->second = ReadRankNames(nation);
    for (const auto& [number, name] : kept->second)
        if (number == rank) return name;
    return {};
}

// Both are cleared together, so the rank files are read afresh and a fault that persists is told
// again.
void ResetScoreReports() {
    Reported().clear();
    RankNamesRead().clear();
}

void LoadMedalImages(platform::ImageList& list, const platform::Bitmap& sheet) {
    list = platform::ImageList(70, 100, true);
    // Pictures of 70 by 100 pixels lie one pixel apart on the sheet. They are added row by row, an
    // order MedalIndex counts on.
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) list.AddFromSheet(sheet, 71 * i, 101 * j);
}

// Results other than 3 and 2 share the third column, and nations 2 and 4 use the second row.
// Nation 4 with result 2 gives 1 + 3 = 4, the picture taken from (71, 101).
int MedalIndex(int nation, int result) {
    const int column = result == 3 ? 0 : result == 2 ? 1 : 2;
    return column + (nation == 2 || nation == 4 ? 3 : 0);
}
