// The headquarters window TF95_HQ: its title, flag and rules, and the column of buttons.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& HeadquartersLayout();
}
