#include "screens/score_tables.h"

#include <fstream>
#include <set>

#include "platform/file_error.h"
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

void ReportOnce(const std::string& text) {
    if (Reported().insert(text).second) hooks::ShowMessage(text);
}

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

std::uint16_t ScoreOfGame() { return GameType == 3 ? CampaignState.CampaignScore : MissionScore; }

// The rank 29 - c for the first step c of `steps` whose mark the score is below; 29 - (steps + 1)
// when it is below none. Mark c is Round(value x (1 / parts) x c) in extended precision.
std::uint8_t RankOnScale(std::uint16_t value, std::uint16_t score, int parts, int steps) {
    const long double part = 1.0L / parts;
    int c = steps + 1;
    for (int b = 1; b <= steps; ++b) {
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
        n = (n * 10 + (line[i] - '0')) % 65536;
        ++i;
    }
    if (i == start) return false;
    number = static_cast<int>(n % 256);
    const std::string_view rest = i + 6 < line.size() ? line.substr(i + 6) : std::string_view{};
    name = std::string(TrimBlanks(rest.substr(0, 23)));
    return true;
}

}  // namespace

std::vector<std::uint8_t> EncodeScoreTable(const ScoreTableType& table) {
    RecordWriter w;
    FieldWriter field(w);
    for (ScoreEntry e : table) ScoreFields(e, field);
    return w.Take();
}

ScoreTableType DecodeScoreTable(std::span<const std::uint8_t> bytes) {
    ScoreTableType table;
    for (int i = 1; i <= ScoreTableSize; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1) * ScoreRecordSize;
        if (at + ScoreRecordSize > bytes.size()) break;
        RecordReader r(bytes.subspan(at, ScoreRecordSize));
        FieldReader field(r);
        ScoreFields(table[i], field);
    }
    return table;
}

std::filesystem::path ScoreTablePath(int n) { return GamePath("BAZE/SK" + std::to_string(n) + ".OBJ"); }

void ReadScoreTable(int n) {
    ScoreTable.Fill({});
    const std::filesystem::path path = ScoreTablePath(n);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = ReadFileBytes(path);
    } catch (const RecordIoError&) {
        ReportOnce("The score table " + path.filename().string() + " is missing: it shows empty.");
        return;
    }
    if (bytes.size() < ScoreTableSize * ScoreRecordSize)
        ReportOnce("The score table " + path.filename().string() + " is damaged: it shows what it holds.");
    ScoreTable = DecodeScoreTable(bytes);
}

std::uint8_t FindScorePosition(std::uint16_t score) {
    ReadScoreTable(GameType);
    for (int k = 1; k <= ScoreTableSize; ++k) {
        if (ScoreTable[k].score < score) return static_cast<std::uint8_t>(k);
    }
    return 0;
}

void AddScore(int n, std::string_view name) {
    const std::uint8_t k = FindScorePosition(ScoreOfGame());
    if (k == 0) return;
    ReadScoreTable(n);
    for (int i = ScoreTableSize - 1; i >= k; --i) ScoreTable[i + 1] = ScoreTable[i];
    ScoreEntry e;
    e.name = name.substr(0, 15);
    e.nation = PlayerNation;
    if (GameType == 3) {
        e.code = static_cast<std::uint8_t>(CampaignState.campaignCode & 0xFF);
        e.title = CampaignState.title.View();
        e.gameType = 3;
        e.score = CampaignState.CampaignScore;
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
    ReplaceFileBytes(ScoreTablePath(n), EncodeScoreTable(ScoreTable));
}

void ClearScoreTable() {
    ReplaceFileBytes(ScoreTablePath(ScoreTableShown), EncodeScoreTable(ScoreTableType{}));
}

std::uint8_t MissionRank() { return RankOnScale(MissionValue(), MissionScore, 13, 12); }

std::uint8_t CampaignRank() {
    std::uint16_t total = 0;
    for (const CampaignMissionSlot& s : CampaignState.slots) {
        if (s.result != 0) total = static_cast<std::uint16_t>(total + s.value);
    }
    return RankOnScale(total, CampaignState.CampaignScore, 28, 27);
}

std::string RankName(int nation, int rank) {
    if (nation < 1 || nation > 4 || rank < 1 || rank > 28) return {};
    const std::filesystem::path path = GamePath("BAZE/RANK/" + std::to_string(nation) + "RANK.TXT");
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ReportOnce("The rank names " + path.filename().string() + " are missing.");
        return {};
    }
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (TrimBlanks(line).empty()) continue;
        int number = 0;
        std::string name;
        if (!ParseRankLine(line, number, name)) break;
        if (number == rank) return name;
    }
    return {};
}

void ResetScoreReports() { Reported().clear(); }

void LoadMedalImages(platform::ImageList& list, const platform::Bitmap& sheet) {
    list = platform::ImageList(70, 100, true);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) list.AddFromSheet(sheet, 71 * i, 101 * j);
}

int MedalIndex(int nation, int result) {
    const int column = result == 3 ? 0 : result == 2 ? 1 : 2;
    return column + (nation == 2 || nation == 4 ? 3 : 0);
}
