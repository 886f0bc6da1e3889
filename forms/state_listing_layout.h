// The developer's game-state listing TFservis: four lists of text lines.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& StateListingLayout();
}
