#include "tests/fuzz/reader_checks.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string_view>

#include "platform/app.h"
#include "platform/clock.h"
#include "platform/file_error.h"
#include "platform/headless.h"
#include "platform/image_files.h"
#include "platform/sound.h"
#include "screens/mission_setup.h"
#include "screens/scenario_choice.h"
#include "screens/score_tables.h"
#include "state/campaign.h"
#include "state/game_state.h"
#include "state/hooks.h"
#include "state/map_file.h"
#include "state/map_layers.h"
#include "state/names.h"
#include "state/objects.h"
#include "state/record_io.h"
#include "state/scenario.h"
#include "state/text_reader.h"
#include "state/unit_types.h"
#include "tests/fuzz/saved_game_check.h"
#include "tests/support/scripted_player.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The real game folder, and our own beside it: every entry linked to the real one except the
// files the checks write, which are our own (the folders on their way are made, not linked).
struct Folders {
    fs::path real, own;
    platform::ScriptedClock* clock = nullptr;
    std::set<std::string> written;  // the files of our own, relative
};
Folders& TheFolders() {
    static Folders f;
    return f;
}

void LinkEntries(const fs::path& real, const fs::path& own) {
    fs::create_directories(own);
    for (const fs::directory_entry& e : fs::directory_iterator(real)) {
        const fs::path at = own / e.path().filename();
        if (fs::exists(fs::symlink_status(at))) continue;
        if (e.is_directory())
            fs::create_directory_symlink(e.path(), at);
        else
            fs::create_symlink(e.path(), at);
    }
}

// Our own copy of the game file `relative` (written as on disk) holding `bytes`.
void WriteGameFile(const std::string& relative, std::span<const std::uint8_t> bytes) {
    const Folders& f = TheFolders();
    fs::path real = f.real, own = f.own;
    const fs::path rel(relative);
    for (auto it = rel.begin(); it != rel.end(); ++it) {
        real /= *it;
        own /= *it;
        if (fs::is_symlink(fs::symlink_status(own))) {
            fs::remove(own);
            if (std::next(it) != rel.end()) LinkEntries(real, own);
        }
    }
    std::ofstream(own, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    TheFolders().written.insert(relative);
}

// The files of our own linked to the real ones again: what a check wrote is not read by the next.
void RestoreGameFiles() {
    Folders& f = TheFolders();
    for (const std::string& relative : f.written) {
        fs::remove(f.own / relative);
        if (fs::exists(f.real / relative)) fs::create_symlink(f.real / relative, f.own / relative);
    }
    f.written.clear();
}

std::vector<std::string>& Messages() {
    static std::vector<std::string> shown;
    return shown;
}

// A new game on our folder, its message boxes collected.
void NewGame() {
    platform::App().Reset();
    ResetHooks();
    Hooks().showMessage = [](std::string_view text) { Messages().emplace_back(text); };
    Messages().clear();
    GameDir = TheFolders().own.string();
    GameType = 2;
    ClearGameState();
    ClearCampaignState();
    GFINALE = 1;
}

// The game folder's files as the game has them, and a new game on them.
void Begin() {
    RestoreGameFiles();
    NewGame();
}

// Every message shown names a file: `file`, or another of the game folder by its path (the
// refusals of our readers name theirs).
std::string EveryMessageNames(std::string_view file) {
    for (const std::string& m : Messages())
        if (m.find(file) == std::string::npos && m.find(TheFolders().own.string()) == std::string::npos)
            return "a message that does not name " + std::string(file) + ": " + m;
    return {};
}

// The mission with this code set up as the scenario choice and the introduction set it up,
// and its first turns played. A set-up that fails must say why by naming `file`.
constexpr std::uint8_t kPearlHarbor = 42;  // map 521, the force lists 42 and 43
std::string SetUpAndPlay(std::uint8_t code, int turns, std::string_view file) {
    static platform::HeadlessBackend backend(TheFolders().clock);
    const bool set = SetUpScenario(code);
    if (std::string fault = EveryMessageNames(file); !fault.empty()) return fault;
    if (!set) return {};
    if (std::string fault = CheckBoard(); !fault.empty()) return "after the set-up: " + fault;
    ScriptedPlayer player(backend);
    const ScriptedPlayer::Outcome out = player.Play(turns);
    if (!out.boardFault.empty()) return "in play: " + out.boardFault;
    return {};
}

std::string CheckMapFile(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/ZEM/F1_OST.TXT", input);
    for (int load = 1; load <= 2; ++load) {
        ClearMapLayers();
        const bool loaded = LoadMapFile(1);
        // The preview and the set-up load a map in turn: a fault is shown once.
        if (Messages().size() != (loaded ? 0u : 1u)) return "load " + std::to_string(load) + ": " + std::to_string(Messages().size()) + " messages";
        if (std::string fault = EveryMessageNames("F1_OST.TXT"); !fault.empty()) return fault;
    }
    if (MapWidth < 1 || MapWidth > MaxMapSide || MapHeight < 1 || MapHeight > MaxMapSide) return "map size";
    for (int x = 1; x <= MaxMapSide; ++x)
        for (int y = 1; y <= MaxMapSide; ++y) {
            const bool on = x <= MapWidth && y <= MapHeight;
            if (!on && MapObjectLayer[x][y] != 0)
                return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ") outside the map holds a value";
            if (on) DecodeCell(x, y);
        }
    if (PortList[0].x > MaxPorts) return "port count";
    for (int p = 1; p <= PortCount(); ++p)
        if (PortList[p].x < 1 || PortList[p].x > MapWidth || PortList[p].y < 1 || PortList[p].y > MapHeight)
            return "port " + std::to_string(p) + " outside the map";
    if (ZoneCount > MaxZones - 4) return "zone count";
    return {};
}

std::string CheckMapMission(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/ZEM/F521_OST.TXT", input);
    return SetUpAndPlay(kPearlHarbor, 2, "F521_OST.TXT");
}

std::string CheckForceList(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/TAKT.TXT", input);
    return SetUpAndPlay(kPearlHarbor, 1, "TAKT.TXT");
}

std::string CheckScenarioFile(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/SCEN/SCENARIO.FLS", input);
    std::uint8_t firstMission = 0;
    for (int type = 1; type <= 3; ++type) {
        GameType = static_cast<std::uint8_t>(type);
        ResetScenarioList();
        for (int row = 1; row < F04_SIDE().dg1.RowCount(); ++row) {
            const auto code = static_cast<std::uint8_t>(GridColumns[10][row]);
            try {
                LoadScenarioRecord(GridColumns[1][row]);
            } catch (const SetupError&) {
                // a record number the file does not hold
            }
            FindScenarioByCode(code);
            if (type == 3)
                for (int i = 1; i <= 17; ++i) NextCampaignMission(code, static_cast<std::uint8_t>(i));
            if (type == 2 && firstMission == 0) firstMission = code;
        }
    }
    if (firstMission == 0) return {};
    NewGame();
    return SetUpAndPlay(firstMission, 1, "scenario");
}

std::string CheckUnitNames(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/IME/F30_NUSA.TXT", input);
    PlayerNation = 1;
    ComputerNation = 2;
    int slot = 0;
    for (int type = 0; type <= 150 && slot < 89; ++type) {
        if (UnitType(type).name.Empty()) continue;
        ObjectRecord& o = ObjectTable[PlayerObjectBase + ++slot];
        o.type = static_cast<std::uint8_t>(type);
        o.alive = 1;
        GenerateUnitName(static_cast<std::uint16_t>(PlayerObjectBase + slot));
        if (o.name.View().empty()) return "type " + std::to_string(type) + " got no name";
    }
    return EveryMessageNames("F30_NUSA.TXT");
}

// The first byte is the mission's region, the rest its map.
std::string CheckPlaceNames(std::span<const std::uint8_t> input) {
    Begin();
    if (input.empty()) return {};
    MissionRecord.region = input[0];
    WriteGameFile("BAZE/ZEM/F1_OST.TXT", input.subspan(1));
    ClearMapLayers();
    LoadMapFile(1);
    for (int p = 1; p <= MaxPorts; ++p) {
        const std::string label = PortLabel(p);
        if (label.rfind("Major Port ", 0) != 0 && label.rfind("Port ", 0) != 0) return "label " + label;
    }
    for (int i = -1; i <= 12; ++i)
        if (PlaceName(i).size() > 12) return "a place name longer than 12 characters";
    return {};
}

std::string CheckRankNames(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/RANK/1RANK.TXT", input);
    ResetScoreReports();
    for (int rank = 0; rank <= 29; ++rank)
        if (RankName(1, rank).size() > 23) return "a rank name longer than 23 characters";
    return EveryMessageNames("1RANK.TXT");
}

// The mission table read, a victory entered into it and the table read back.
std::string CheckScoreTables(std::span<const std::uint8_t> input) {
    Begin();
    WriteGameFile("BAZE/SK2.OBJ", input);
    ResetScoreReports();
    PlayerNation = 1;
    MissionResult = 2;
    MissionScore = 700;
    MissionRecord.code = 42;
    MissionRecord.title = "FUZZED HARBOR";
    const std::uint8_t position = FindScorePosition(MissionScore);
    AddScore(2, "FUZZ");
    if (std::string fault = EveryMessageNames("SK2.OBJ"); !fault.empty()) return fault;
    if (position == 0) return {};  // no place for the result: the table is not written
    const std::vector<std::uint8_t> written = ReadFileBytes(ScoreTablePath(2));
    if (written.size() != ScoreTableSize * ScoreRecordSize) return "a table of " + std::to_string(written.size()) + " bytes written";
    if (EncodeScoreTable(DecodeScoreTable(written)) != written) return "the table written reads back otherwise";
    if (!(DecodeScoreTable(written)[position].name == "FUZZ")) return "the result is not in its place";
    return {};
}

std::string CheckPicture(std::span<const std::uint8_t> input, platform::Bitmap (*decode)(std::span<const std::uint8_t>, const fs::path&)) {
    try {
        const platform::Bitmap b = decode(input, "fuzz");
        if (b.Width() < 1 || b.Height() < 1 || b.Width() > 4096 || b.Height() > 4096) return "picture size";
    } catch (const platform::FileError& e) {
        if (e.path() != "fuzz") return "an error that does not name the file";
    }
    return {};
}
std::string CheckBmp(std::span<const std::uint8_t> input) { return CheckPicture(input, platform::DecodeBmp); }
std::string CheckJpeg(std::span<const std::uint8_t> input) { return CheckPicture(input, platform::DecodeJpeg); }

std::string CheckWave(std::span<const std::uint8_t> input) {
    try {
        const std::vector<std::int16_t> played = platform::DecodeWave(input, "fuzz");
        if (double(played.size()) * 2 > double(input.size()) * platform::kPlayedBytesPerFileByte)
            return "more played than the file's bound";
    } catch (const platform::FileError& e) {
        if (e.path() != "fuzz") return "an error that does not name the file";
    }
    return {};
}

// The text reader as the text files' readers use it: integers, fixed fields, rests of lines.
std::string CheckTextFiles(std::span<const std::uint8_t> input) {
    TextReader in(std::string(input.begin(), input.end()), "fuzz");
    std::size_t line = in.Line(), steps = 0;
    for (unsigned op = 0; !in.AtEnd(); ++op) {
        if (++steps > 4 * input.size() + 8) return "the reader does not move on";
        try {
            switch (op % 4) {
                case 0: in.ReadInt(); break;
                case 1: in.ReadField(op % 17); break;
                case 2: in.ReadLine(); break;
                default: in.SkipLine(); break;
            }
        } catch (const TextReadError& e) {
            if (e.path() != "fuzz") return "an error that does not name the file";
            in.SkipLine();
        }
        if (in.Line() < line) return "the line went back";
        line = in.Line();
    }
    return {};
}

// Every check: an error that escapes one is a fault.
template <std::string (*Check)(std::span<const std::uint8_t>)>
std::string Guarded(std::span<const std::uint8_t> input) {
    try {
        return Check(input);
    } catch (const std::exception& e) {
        return std::string("an error escaped: ") + e.what();
    }
}

}  // namespace

const std::vector<ReaderCheck>& ReaderChecks() {
    static const std::vector<ReaderCheck> checks = {
        {"map_file", Guarded<CheckMapFile>},
        {"map_mission", Guarded<CheckMapMission>},
        {"scenario_file", Guarded<CheckScenarioFile>},
        {"force_list", Guarded<CheckForceList>},
        {"unit_names", Guarded<CheckUnitNames>},
        {"place_names", Guarded<CheckPlaceNames>},
        {"rank_names", Guarded<CheckRankNames>},
        {"score_tables", Guarded<CheckScoreTables>},
        {"bmp", Guarded<CheckBmp>},
        {"jpeg", Guarded<CheckJpeg>},
        {"wav", Guarded<CheckWave>},
        {"text_files", Guarded<CheckTextFiles>},
    };
    return checks;
}

const ReaderCheck* FindReaderCheck(const std::string& name) {
    for (const ReaderCheck& c : ReaderChecks())
        if (name == c.name) return &c;
    return nullptr;
}

void PrepareReaderChecks(const char* fallback) {
    static bool ready = false;
    if (ready) return;
    ready = true;
    // The clock and the unit types as the saved-game loader's check has them.
    PrepareLoader(fallback);
    Folders& f = TheFolders();
    f.clock = dynamic_cast<platform::ScriptedClock*>(&platform::GetClock());
    f.real = CheckedGameFolder(fallback);
    // Folders of processes gone (a crash skips the removal at exit) go first.
    const std::string prefix = "broadside_fuzz_";
    for (const fs::directory_entry& e : fs::directory_iterator(fs::temp_directory_path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        std::error_code ec;
        if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) fs::remove_all(e.path(), ec);
    }
    f.own = fs::temp_directory_path() / (prefix + std::to_string(::getpid()));
    fs::remove_all(f.own);
    LinkEntries(f.real, f.own);
    // Gone with the process.
    std::atexit([] { std::error_code ec; fs::remove_all(TheFolders().own, ec); });
}

}  // namespace fuzz
