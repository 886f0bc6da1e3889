// The mission end screen TF85_KRAJ: result, rank and score lines, the two OK buttons and the
// name entry.
#pragma once
#include <span>

#include "forms/layout.h"

namespace forms {
std::span<const Component> EndScreenLayout();
}  // namespace forms
