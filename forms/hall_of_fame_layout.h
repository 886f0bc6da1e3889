// The hall of fame TF88_SKOR: its title, the name of the table shown and its buttons.
#pragma once
#include <span>

#include "forms/layout.h"

namespace forms {
std::span<const Component> HallOfFameLayout();
}  // namespace forms
