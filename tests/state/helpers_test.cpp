/*
 * Checks the helpers for bounded arrays, random draws, rounding, text parsing and binary records
 * against values worked out by hand. RandSeed is global, so the tests that draw numbers set it
 * first, directly or through Randomize on a scripted clock. The text and record readers keep a
 * position, so the order of the reads inside a test is part of what it checks. The two tests that
 * need real files make them in the temp folder, under a name holding the process id so that
 * parallel runs stay apart, and remove them at the end.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/clock.h"
#include "platform/file_error.h"
#include "state/checked_array.h"
#include "state/random.h"
#include "state/record_io.h"
#include "state/rounding.h"
#include "state/short_string.h"
#include "state/text_reader.h"

TEST(CheckedArray, KeepsItsDeclaredRange) {
    CheckedArray<int, 60001, 60400> objects;
    objects[60001] = 1;
    objects[60400] = 2;
    EXPECT_EQ(objects[60001], 1);
    EXPECT_EQ(objects[60400], 2);
    EXPECT_THROW(objects[60000], IndexError);
    EXPECT_THROW(objects[60401], IndexError);
    // Each dimension checks its own index: grid[0][11] passes the outer array and fails in the
    // inner one, while grid[-11][0] fails before an inner array is reached.
    CheckedArray<CheckedArray<std::int8_t, -10, 10>, -10, 10> grid;
    grid[-10][10] = 1;
    EXPECT_EQ(grid[-10][10], 1);
    EXPECT_THROW(grid[0][11], IndexError);
    EXPECT_THROW(grid[-11][0], IndexError);
    try {
        objects[0];
        FAIL();
    } catch (const IndexError& e) {
        // The error carries the index as the caller wrote it, 0, and not the offset from the lower
        // bound, which would be -60001.
        EXPECT_EQ(e.Index(), 0);
    }
}

TEST(Random, FollowsTheLinearCongruentialRule) {
    RandSeed = 12345;
    // A draw steps the seed, then scales the new seed by the range: 1655067934 * 100 / 2^32 is
    // 38.5, cut to 38.
    EXPECT_EQ(Random(100), 38u);
    EXPECT_EQ(RandSeed, 1655067934u);
    EXPECT_EQ(Random(101), 29u);
    EXPECT_EQ(Random(999), 79u);
    // A range of 1 leaves just 0 as the result, yet the seed still moves on; the value checked
    // next is four steps away from 12345.
    EXPECT_EQ(Random(1), 0u);
    EXPECT_EQ(RandSeed, 2377737157u);
    // From the largest seed the step wraps modulo 2^32 to 4160191484. The real draw is that new
    // seed divided by 2^32, so it stays below 1.
    RandSeed = 0xFFFFFFFFu;
    EXPECT_DOUBLE_EQ(static_cast<double>(RandomReal()), 4160191484.0 / 4294967296.0);
}

TEST(Random, ReseedsFromTheTimeOfDayOnTheInjectedClock) {
    platform::ScriptedClock clock(5000, 0);
    platform::ScopedClock scoped(clock);
    Randomize();
    EXPECT_EQ(RandSeed, 5000u);
    // The draw moves the seed away from 5000, so an equal draw later shows that Randomize has set
    // it back.
    const std::uint32_t first = Random(1000);
    Randomize();  // the same millisecond repeats the draw
    EXPECT_EQ(Random(1000), first);
}

TEST(Rounding, HalvesGoToEvenAndTruncationTowardZero) {
    struct Case { long double x; std::int64_t round, trunc; };
    // The ties tell half-to-even from half-up: 2.5 gives 2, where half-up would give 3. The value
    // -2.6 separates the two functions, rounding to -3 and truncating to -2.
    for (const Case& c : std::vector<Case>{{0.5L, 0, 0}, {1.5L, 2, 1}, {2.5L, 2, 2}, {-0.5L, 0, 0}, {-1.5L, -2, -1},
                                           {-2.5L, -2, -2}, {2.4999L, 2, 2}, {-2.6L, -3, -2}, {7.0L, 7, 7}}) {
        EXPECT_EQ(RoundHalfEven(c.x), c.round) << static_cast<double>(c.x);
        EXPECT_EQ(TruncToZero(c.x), c.trunc) << static_cast<double>(c.x);
    }
}

TEST(TextReader, ReadsIntegersAcrossBlanksAndLineEnds) {
    TextReader in("  12\t-3\r\n+4 rest of line\r\n\n7 8\r9");
    EXPECT_EQ(in.ReadInt(), 12);
    EXPECT_EQ(in.ReadInt(), -3);
    EXPECT_EQ(in.ReadInt(), 4);
    // Drops the words after the 4 together with their CR LF. The empty line that follows needs no
    // SkipLine, because ReadInt passes line ends while looking for a number.
    in.SkipLine();
    EXPECT_EQ(in.ReadInt(), 7);
    in.SkipLine();  // a lone CR ends a line too
    EXPECT_EQ(in.ReadInt(), 9);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_THROW(in.ReadInt(), TextReadError);
}

TEST(TextReader, RejectsWhatIsNotAnInteger) {
    // "12x" fails as a whole rather than giving 12 and leaving the x behind. The last text is all
    // digits but lies beyond the 32-bit range.
    for (const char* text : {"abc", "12x", "-", "--1", "99999999999"}) {
        TextReader in(text);
        EXPECT_THROW(in.ReadInt(), TextReadError) << text;
    }
}

TEST(TextReader, FixedFieldsStopAtTheLineEnd) {
    TextReader in("  16Alpha           Bravo\r\nnext");
    EXPECT_EQ(in.ReadField(4), "  16");
    EXPECT_EQ(in.ReadField(16), "Alpha           ");
    // A field cut short by the line end comes back at its real length, without padding. Further
    // fields on that line are empty, and SkipLine is needed to get to the next one.
    EXPECT_EQ(in.ReadField(16), "Bravo");
    EXPECT_EQ(in.ReadField(16), "");
    in.SkipLine();
    EXPECT_EQ(in.ReadLine(), "next");
    EXPECT_TRUE(in.AtEnd());
}

// A missing file, or a folder where the file should be (which opens but cannot be read), is
// the reader's own error naming the file, never the library's stream failure.
TEST(DataFileReaders, AFileThatCannotBeReadIsTheirOwnErrorNamingIt) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("broadside_readers_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "SK2.OBJ");
    std::filesystem::create_directories(dir / "TAKT.TXT");
    // Two of the paths are the folders made above and two do not exist, so each reader meets both
    // kinds of failure. textError says which of the two error classes must arrive.
    const struct {
        std::filesystem::path path;
        std::function<void(const std::filesystem::path&)> read;
        bool textError;
    } cases[] = {
        {dir / "SK2.OBJ", [](const auto& p) { ReadFileBytes(p); }, false},
        {dir / "SK1.OBJ", [](const auto& p) { ReadFileBytes(p); }, false},
        {dir / "TAKT.TXT", [](const auto& p) { TextReader::FromFile(p); }, true},
        {dir / "LEVEL.TXT", [](const auto& p) { TextReader::FromFile(p); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.filename().string());
        try {
            c.read(c.path);
            ADD_FAILURE() << "read";
        } catch (const platform::FileError& e) {
            EXPECT_EQ(e.path(), c.path);
            EXPECT_NE(std::string(e.what()).find(c.path.string()), std::string::npos) << e.what();
            EXPECT_EQ(dynamic_cast<const TextReadError*>(&e) != nullptr, c.textError);
            EXPECT_EQ(dynamic_cast<const RecordIoError*>(&e) != nullptr, !c.textError);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a file error: " << e.what();
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(TextReader, ErrorsOfAFileNameItAndTheLine) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("broadside_lines_" + std::to_string(::getpid()) + ".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the reader opens it.
    std::ofstream(file) << "1 2\n3 x\n";
    TextReader in = TextReader::FromFile(file);
    // C++ leaves the order of these three calls open, but the sum is 6 in any order.
    EXPECT_EQ(in.ReadInt() + in.ReadInt() + in.ReadInt(), 6);
    try {
        in.ReadInt();
        ADD_FAILURE() << "read";
    } catch (const TextReadError& e) {
        EXPECT_EQ(e.path(), file);
        EXPECT_EQ(std::string(e.what()), "line 2: integer expected: " + file.string());
    }
    std::filesystem::remove(file);
}

TEST(RecordIo, LittleEndianFieldsAndLengthPrefixedStrings) {
    RecordWriter w;
    w.U16(0x1234);
    w.I32(-2);
    w.F32(1.5f);
    w.Str(ShortString<5>("Hello world"));
    w.Str(ShortString<5>("ab"));
    // Fields follow each other without alignment gaps. 1.5f is 0x3FC00000, stored lowest byte
    // first. A ShortString<5> takes six bytes whatever its length: "Hello world" is cut to five
    // characters, and "ab" is filled up with three zeros.
    const std::vector<std::uint8_t> expected = {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xC0, 0x3F,
                                                5,    'H',  'e',  'l',  'l',  'o',  2,    'a',  'b',  0, 0, 0};
    EXPECT_EQ(w.Data(), expected);
    RecordReader r(w.Data());
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.I32(), -2);
    EXPECT_EQ(r.F32(), 1.5f);
    EXPECT_EQ(r.Str<5>(), "Hello");
    EXPECT_EQ(r.Str<5>(), "ab");
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_THROW(r.U8(), RecordIoError);
}

TEST(RecordIo, LengthBytesAreClampedAndFillerKept) {
    const std::vector<std::uint8_t> bytes = {200, 'a', 'b', 'c', 1, 'x', 'y', 'z'};
    RecordReader r(bytes);
    // The length byte 200 is clamped to the capacity of 3. Four bytes are consumed either way, so
    // the next string starts at the right place.
    const ShortString<3> longLength = r.Str<3>();
    EXPECT_EQ(longLength, "abc");
    const ShortString<3> withFiller = r.Str<3>();
    EXPECT_EQ(withFiller, "x");
    RecordWriter w;
    // The bytes y and z lie past the length, so the comparison with "x" ignores them, but they are
    // written back as read. A record that is read and saved again thus keeps its bytes.
    w.Str(withFiller);
    EXPECT_EQ(w.Data(), (std::vector<std::uint8_t>{1, 'x', 'y', 'z'}));
}
