// The message window TF70_PORUKA: a title line, the flag, four text lines and the save button
// over a background picture.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& MessageWindowLayout();
}
