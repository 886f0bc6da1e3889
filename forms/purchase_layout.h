// The purchase screen TF6_KUPI: the grid of purchasable types, the information panel, the
// points, the mission's restriction and the three buttons.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& PurchaseScreenLayout();
}
