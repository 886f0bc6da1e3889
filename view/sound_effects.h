// Sound effects by event code: a unit's move, a shot by class of weapon, a sinking, a click.
#pragma once
#include <cstdint>
#include <string_view>

// The file of folder EFF that a code plays; empty for the codes that play nothing.
std::string_view EffectFile(std::uint8_t code);

// Starts the code's sound without waiting for it (a new one cuts the one playing). In release
// an air strike holds the game 500 ms after it, a submarine's shot 220 ms. A missing file plays
// nothing; one that is not a sound of the game's kind is reported once (the application's error
// report) and never played.
void PlayEffect(std::uint8_t code);
