/*
 * Turns an event code into a wave file, starts it, and then may hold the caller for a moment.
 * EffectFile is a pure lookup; PlayEffect adds the path, remembers refused files and applies the
 * pauses, which depend on GFINALE.
 */
#include "view/sound_effects.h"

#include <filesystem>
#include <set>
#include <string>

#include "platform/app.h"
#include "platform/file_error.h"
#include "platform/sound.h"
#include "state/game_state.h"
#include "view/delay.h"

std::string_view EffectFile(std::uint8_t code) {
    struct Range {
        int from, to;
        std::string_view file;
    };
    // Both ends of a range are included and no ranges overlap, so their order is free. Code 130
    // gives BUM_FRCO.WAV, while 131 to 139 match nothing and give an empty name.
    static constexpr Range kEffects[] = {
        {2, 9, "SIR10.WAV"},        {20, 49, "SIR10.WAV"},      {90, 99, "SIR10.WAV"},
        {10, 19, "SIR_SON.WAV"},    {50, 59, "SIR20.WAV"},      {60, 79, "SIR30.WAV"},
        {80, 89, "SIR_AV.WAV"},     {102, 109, "BUM_FRCO.WAV"}, {120, 130, "BUM_FRCO.WAV"},
        {190, 199, "BUM_FRCO.WAV"}, {110, 119, "BUM_SUB.WAV"},  {140, 149, "BUM_DE.WAV"},
        {150, 159, "BUM_CR.WAV"},   {160, 169, "BUM_BB.WAV"},   {170, 189, "BUM_AV.WAV"},
        {200, 209, "BUM_ART.WAV"},  {250, 250, "POTOP.WAV"},    {253, 254, "1CLICK.wav"},
    };
    for (const Range& r : kEffects)
        if (code >= r.from && code <= r.to) return r.file;
    return {};
}

void PlayEffect(std::uint8_t code) {
    const std::string_view file = EffectFile(code);
    if (file.empty()) return;
    // A file that is not a sound the game plays is reported once; its effects stay silent.
    static std::set<std::filesystem::path> refused;
    const std::filesystem::path path = GamePath("EFF\\" + std::string(file));
    // A refused file skips only the playing; the pauses below still apply to its code.
    if (!refused.contains(path)) {
        try {
            platform::PlayWave(path);
        } catch (const platform::FileError& e) {
            refused.insert(path);
            platform::App().HandleException(e);
        }
    }
    if (GFINALE == 0) return;
    if (code >= 170 && code <= 189) Delay(500);
    if (code >= 110 && code <= 119) Delay(220);
}
