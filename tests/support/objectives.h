// An objective record in one line, for the tests of objectives, set-ups and missions.
#pragma once
#include <cstdint>

#include "state/scenario.h"

inline ObjectiveRecord Objective(int type, int t1, int t2, int t3, int limit = 0, int unitType = 0, int count = 0,
                                 int port = 0) {
    ObjectiveRecord o;
    o.type = static_cast<std::uint8_t>(type);
    o.threshold1 = static_cast<std::uint8_t>(t1);
    o.threshold2 = static_cast<std::uint8_t>(t2);
    o.threshold3 = static_cast<std::uint8_t>(t3);
    o.turnLimit = static_cast<std::uint8_t>(limit);
    o.unitType = static_cast<std::uint8_t>(unitType);
    o.unitCount = static_cast<std::uint8_t>(count);
    o.port = static_cast<std::uint8_t>(port);
    return o;
}
