// Sound effects by event code.
#include "view/sound_effects.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/app.h"
#include "platform/headless.h"
#include "platform/sound.h"
#include "state/game_state.h"
#include "tests/platform/heap_peak.h"
#include "tests/support/wave_file.h"
#include "tests/view/view_fixture.h"

namespace {

// Checks which file an event code plays, how long that holds the game, and how much memory a wave
// file may take. Codes go in through PlayEffect, and the outcome is read back from the headless
// backend's sound list, the scripted clock or the application's exception handler. One memory
// bound covers both the files that must be refused and those that must decode. GFINALE and GameDir
// are globals that change the outcome, so they are set before an effect plays.
class SoundEffectsTest : public ViewTest {
protected:
    // The clock belongs to the base class and so exists before the backend that points to it.
    // Waits are measured on this same clock.
    platform::HeadlessBackend backend{&clock_};
};

TEST_F(SoundEffectsTest, EveryCodePlaysTheFileOfItsRange) {
    const struct {
        int from, to;
        const char* file;
    } table[] = {
        {0, 1, ""},          {2, 9, "SIR10.WAV"},      {10, 19, "SIR_SON.WAV"},  {20, 49, "SIR10.WAV"},
        {50, 59, "SIR20.WAV"}, {60, 79, "SIR30.WAV"},  {80, 89, "SIR_AV.WAV"},   {90, 99, "SIR10.WAV"},
        {100, 101, ""},      {102, 109, "BUM_FRCO.WAV"}, {110, 119, "BUM_SUB.WAV"}, {120, 130, "BUM_FRCO.WAV"},
        {131, 139, ""},      {140, 149, "BUM_DE.WAV"},  {150, 159, "BUM_CR.WAV"},  {160, 169, "BUM_BB.WAV"},
        {170, 189, "BUM_AV.WAV"}, {190, 199, "BUM_FRCO.WAV"}, {200, 209, "BUM_ART.WAV"}, {210, 249, ""},
        {250, 250, "POTOP.WAV"}, {251, 252, ""},       {253, 254, "1CLICK.wav"}, {255, 255, ""},
    };
    // Zero leaves out the waits that the next test measures for codes such as 115 and 175.
    GFINALE = 0;
    for (const auto& row : table)
        for (int code = row.from; code <= row.to; ++code) {
            SCOPED_TRACE(code);
            EXPECT_EQ(EffectFile(static_cast<std::uint8_t>(code)), row.file);
            backend.ClearSounds();
            PlayEffect(static_cast<std::uint8_t>(code));
            if (*row.file == 0) {
                EXPECT_TRUE(backend.Sounds().empty());
            } else {
                // Stops the test here if nothing was played, since the next line reads the first
                // entry.
                ASSERT_EQ(backend.Sounds().size(), 1u);
                EXPECT_EQ(backend.Sounds()[0], (SheetDir() / "EFF" / row.file).string());
            }
        }
}

TEST_F(SoundEffectsTest, AirStrikesAndSubmarineShotsHoldTheGameOnlyInRelease) {
    const struct {
        std::uint8_t code;
        int release, developer;
    } table[] = {{175, 500, 0}, {115, 220, 0}, {150, 0, 0}, {253, 0, 0}};
    for (const auto& row : table) {
        SCOPED_TRACE(row.code);
        for (int finale : {1, 0}) {
            GFINALE = static_cast<std::uint8_t>(finale);
            const std::uint64_t start = clock_.Now();
            PlayEffect(row.code);
            // Code 115 with GFINALE at 1 expects 220, so 203 to 207 ms pass; with GFINALE at 0 at
            // most 2 ms may go by.
            const auto waited = static_cast<int>(clock_.Now() - start);
            const int expected = finale ? row.release : row.developer;
            // Delay returns 15 ms early.
            if (expected == 0)
                EXPECT_LE(waited, 2);
            else
                EXPECT_NEAR(waited, expected - 15, 2);
        }
    }
}

// What a sound file may cost: the played samples are at most the fixed ratio times the file's
// bytes, and reading takes the file's bytes again.
std::size_t SoundMemoryBound(std::size_t fileBytes) {
    // The flat 16384 bytes cover allocations that do not grow with the file, which would otherwise
    // break the bound for very small files.
    return std::size_t(double(fileBytes) * (platform::kPlayedBytesPerFileByte + 2)) + 16384;
}

TEST_F(SoundEffectsTest, AFileNotOfTheGamesKindIsReportedOnceAndItsEffectStaysSilentWithBoundedMemory) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"1 Hz", WaveFileBytes(1, 1, 16, 10000)},
        {"10 Hz", WaveFileBytes(10, 1, 16, 10000)},
        {"200 kHz", WaveFileBytes(200000, 1, 16, 10000)},
        {"3 channels", WaveFileBytes(22050, 3, 16, 3333)},
        {"24 bits", WaveFileBytes(22050, 1, 24, 6666)},
        {"data past the end", WaveFileBytes(22050, 1, 16, 2, 0xFFFFFFF0u)},
    };
    GFINALE = 0;
    std::vector<std::string> reports;
    platform::App().OnException = [&](const std::exception& e) { reports.emplace_back(e.what()); };
    const std::filesystem::path root = SheetDir() / "bad_sounds";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file name is the same in each case, so a folder of its own makes it a new path that
        // is due its own report. The fixture's constructor sets GameDir back for the next test.
        GameDir = (root / c.name).string();
        std::filesystem::create_directories(root / c.name / "EFF");
        // The unnamed stream is closed at the end of this statement, so the whole file is written
        // before an effect reads it.
        std::ofstream(root / c.name / "EFF" / "SIR10.WAV", std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        reports.clear();
        backend.ClearSounds();
        const std::optional<std::size_t> peak = heap::PeakDuring([] {
            PlayEffect(2);   // a destroyer's move: SIR10.WAV
            PlayEffect(2);
            // Code 20 shares its file with code 2, so the single report expected below is counted
            // per file, not per code.
            PlayEffect(20);  // the same file
        });
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("SIR10.WAV"), std::string::npos) << reports[0];
        EXPECT_TRUE(backend.Sounds().empty());
        // Converting 10000 frames at 1 Hz to 44,100 Hz would make 441 million frames, so a refusal
        // that came only after conversion would fail here. Without a measured peak this check is
        // skipped.
        if (peak) EXPECT_LE(*peak, SoundMemoryBound(c.bytes.size()));
        // Other effects play on.
        PlayEffect(253);
        EXPECT_EQ(backend.Sounds().size(), 1u);
    }
    platform::App().OnException = nullptr;
    std::filesystem::remove_all(root);
}

TEST_F(SoundEffectsTest, TheGamesKindsOfSoundPlayWithinTheBound) {
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        // The count follows from the duration: 2205 frames at 22,050 Hz last 0.1 s, which is 4410
        // frames or 8820 samples when played.
        std::size_t samples;  // 16-bit, two a frame at 44,100 Hz
    } cases[] = {
        {"8 kHz, 8 bits, mono", WaveFileBytes(8000, 1, 8, 8000), 2 * 44100},
        {"22,050 Hz, 16 bits, mono", WaveFileBytes(22050, 1, 16, 2205), 2 * 4410},
        {"48 kHz, 16 bits, stereo", WaveFileBytes(48000, 2, 16, 4800), 2 * 4410},
        {"44,100 Hz, 8 bits, stereo", WaveFileBytes(44100, 2, 8, 441), 2 * 441},
        {"no samples", WaveFileBytes(22050, 1, 16, 0), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int16_t> played;
        const std::optional<std::size_t> peak = heap::PeakDuring([&] { played = platform::DecodeWave(c.bytes); });
        EXPECT_EQ(played.size(), c.samples);
        // Doubling turns 16-bit samples into bytes. The 8 kHz case is the steepest: 8000 data
        // bytes become 176,400, about 22 for one.
        EXPECT_LE(played.size() * 2, std::size_t(double(c.bytes.size()) * platform::kPlayedBytesPerFileByte));
        if (peak) EXPECT_LE(*peak, SoundMemoryBound(c.bytes.size()));
    }
    // At the played rate the samples pass as they are; 8-bit ones are centred and widened, and
    // one channel is played on both.
    const std::vector<std::uint8_t> stereo = WaveFileBytes(44100, 2, 16, 3);
    // The sample bytes rise by 37 from 0 and are read low byte first, so 0x00 and 0x25 give
    // 0x2500.
    EXPECT_EQ(platform::DecodeWave(stereo),
              (std::vector<std::int16_t>{std::int16_t(0x2500), std::int16_t(0x6F4A), std::int16_t(0xB994),
                                         std::int16_t(0x03DE), std::int16_t(0x4D28), std::int16_t(0x9772)}));
    // The two source bytes are 0 and 37, giving -32768 and -23296, each repeated for the second
    // channel.
    EXPECT_EQ(platform::DecodeWave(WaveFileBytes(44100, 1, 8, 2)),
              (std::vector<std::int16_t>{-128 * 256, -128 * 256, (37 - 128) * 256, (37 - 128) * 256}));
}

}  // namespace
