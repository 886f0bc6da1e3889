// The forces and losses overview TF90_FLOTA: the window draws itself; one OK button.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& ForcesOverviewLayout();
}
