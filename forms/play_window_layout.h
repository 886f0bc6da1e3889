// The play window TForm1: the map box, the mini-map, the unit card box, the air-deployment
// list, the edge-scroll strips and the side panel with its buttons, labels and report list.
#pragma once
#include "forms/layout.h"

namespace forms {
const FormLayout& PlayWindowLayout();
}
