// Sound effects by event code.
#include "view/sound_effects.h"

#include <gtest/gtest.h>

#include "platform/headless.h"
#include "state/game_state.h"
#include "tests/view/view_fixture.h"

namespace {

class SoundEffectsTest : public ViewTest {
protected:
    // The backend runs on the fixture's clock, so the time a sound holds the game can be read from
    // clock_, and it records the sounds played instead of needing a device.
    platform::HeadlessBackend backend{&clock_};
};

TEST_F(SoundEffectsTest, EveryCodePlaysTheFileOfItsRange) {
    // Both ends of a range belong to it. The rows cover codes 0 to 255 without a gap, and an empty
    // name means that nothing may be played.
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
    // Developer mode keeps the codes that hold the game in release from adding their waits.
    GFINALE = 0;
    for (const auto& row : table)
        for (int code = row.from; code <= row.to; ++code) {
            // The counter is an int and is narrowed only for the calls; an 8-bit counter would
            // wrap from 255 to 0 and the last row would never end.
            SCOPED_TRACE(code);
            EXPECT_EQ(EffectFile(static_cast<std::uint8_t>(code)), row.file);
            backend.ClearSounds();
            PlayEffect(static_cast<std::uint8_t>(code));
            if (*row.file == 0) {
                EXPECT_TRUE(backend.Sounds().empty());
            } else {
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
        // Each code runs in both modes. Code 175, for example, must take about 485 ms in release
        // and next to nothing in developer mode.
        for (int finale : {1, 0}) {
            GFINALE = static_cast<std::uint8_t>(finale);
            const std::uint64_t start = clock_.Now();
            PlayEffect(row.code);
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

}  // namespace
