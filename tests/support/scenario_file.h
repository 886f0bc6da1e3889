// The bytes of a scenario file holding these records, for tests that write scenarios of their own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "state/scenario.h"

inline std::string ScenarioFileBytes(const std::vector<ScenarioRecord>& records) {
    std::string bytes;
    for (const ScenarioRecord& r : records) {
        const std::vector<std::uint8_t> b = EncodeScenarioRecord(r);
        bytes.append(b.begin(), b.end());
    }
    return bytes;
}
