// Writes the unit-name files and the empty score tables into the game folder.
//   make_text <source folder data/text> <game folder>
// A name source holds one line per name block: "type: name, name, ...".
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The types that own a name list; every other type borrows one of these.
const int kBlockTypes[] = {2, 3, 6, 10, 13, 16, 20, 23, 26, 30, 40, 43, 46,
                           50, 53, 56, 63, 66, 70, 73, 76, 80, 83, 86, 93};
// WriteNames cuts each block into rows of five, so this must stay a multiple of 5; 22 would leave
// the last two names unwritten.
constexpr int kNamesPerBlock = 20;
constexpr int kNameWidth = 16;  // a name field; the game keeps its first 15 characters
constexpr int kScoreRecords = 15, kScoreRecordSize = 52;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::cerr << "make_text: " << where << ": " << what << "\n";
  std::exit(1);
}

std::string Trim(const std::string& s) {
  // Both searches give npos together when the text is blank or empty, so testing a alone is enough
  // to return an empty string.
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string Field(const std::string& s, size_t width) {
  // Cuts first and pads second, so the result is exactly width characters for any input: "ABC" at
  // width 16 gets 13 trailing spaces.
  std::string f = s.substr(0, width);
  f.resize(width, ' ');
  return f;
}

std::string TypeField(int type) {
  char buf[8];
  // Right-aligned in four characters, so 3 becomes three spaces and "3", and 93 two spaces and
  // "93".
  std::snprintf(buf, sizeof buf, "%4d", type);
  return buf;
}

// Reads and checks the whole source before the target is opened, so a bad source stops the program
// and leaves an existing target as it was.
void WriteNames(const fs::path& source, const fs::path& target) {
  std::ifstream in(source);
  if (!in) Fail(source.string(), "cannot read");
  std::vector<std::pair<int, std::vector<std::string>>> blocks;
  std::set<std::string> seen;
  std::string line;
  while (std::getline(in, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    size_t colon = line.find(':');
    if (colon == std::string::npos) Fail(source.string(), "no type in: " + line);
    int type = std::stoi(line.substr(0, colon));
    std::vector<std::string> names;
    std::stringstream rest(line.substr(colon + 1));
    std::string name;
    while (std::getline(rest, name, ',')) {
      name = Trim(name);
      // At most 15 characters pass, so Field never cuts a name and at least one space ends every
      // field. An empty name comes from two commas in a row, as in "A,,B".
      if (name.empty() || name.size() >= kNameWidth)
        Fail(source.string(), "type " + std::to_string(type) + ": bad name \"" + name + "\"");
      // The set spans all blocks of one source, so a name may not repeat under another type
      // either. Separate sources may share names.
      if (!seen.insert(name).second)
        Fail(source.string(), "type " + std::to_string(type) + ": name used twice: " + name);
      names.push_back(name);
    }
    if (names.size() != kNamesPerBlock)
      Fail(source.string(), "type " + std::to_string(type) + ": " + std::to_string(names.size()) +
                                " names, want " + std::to_string(kNamesPerBlock));
    blocks.emplace_back(type, names);
  }
  if (blocks.size() != std::size(kBlockTypes)) Fail(source.string(), "wrong number of blocks");
  // The count was checked just before, so i stays inside kBlockTypes.
  for (size_t i = 0; i < blocks.size(); ++i)
    if (blocks[i].first != kBlockTypes[i]) Fail(source.string(), "blocks out of order");

  std::ofstream out(target, std::ios::binary);
  if (!out) Fail(target.string(), "cannot write");
  for (const auto& [type, names] : blocks) {
    out << TypeField(type) << "\n";
    // Four rows of five: row 2 takes names 10 to 14. Each is 4 + 5 * 16 = 84 characters and a
    // newline, which binary mode keeps as one byte.
    for (int row = 0; row < kNamesPerBlock / 5; ++row) {
      out << TypeField(type);
      for (int k = 0; k < 5; ++k) out << Field(names[row * 5 + k], kNameWidth);
      out << "\n";
    }
  }
  if (!out) Fail(target.string(), "write failed");
}

// Score tables are the player's: an existing table of the right size is kept.
void WriteEmptyScoreTable(const fs::path& target) {
  std::error_code ec;
  // The size wanted is 15 * 52 = 780 bytes. The error-code overloads do not throw, so a missing or
  // unreadable table falls through and is written anew.
  if (fs::exists(target, ec) && fs::file_size(target, ec) == kScoreRecords * kScoreRecordSize) return;
  std::ofstream out(target, std::ios::binary);
  std::string empty(kScoreRecords * kScoreRecordSize, '\0');
  out.write(empty.data(), static_cast<std::streamsize>(empty.size()));
  if (!out) Fail(target.string(), "write failed");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) Fail("usage", "make_text <data/text folder> <game folder>");
  const fs::path src = argv[1], game = argv[2];
  const std::pair<const char*, const char*> files[] = {
      {"usa.txt", "F30_NUSA.TXT"}, {"ger.txt", "F30_NGER.TXT"},
      {"bri.txt", "F30_NBRI.TXT"}, {"jap.txt", "F30_NJAP.TXT"}};
  // Must come before the writers, since opening a stream does not create folders. It also makes
  // BAZE itself, where the score tables go.
  fs::create_directories(game / "BAZE" / "IME");
  for (const auto& [from, to] : files) WriteNames(src / "names" / from, game / "BAZE" / "IME" / to);
  for (int n = 1; n <= 3; ++n)
    WriteEmptyScoreTable(game / "BAZE" / ("SK" + std::to_string(n) + ".OBJ"));
  return 0;
}
