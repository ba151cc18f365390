/*
 * Sorts ids by two means: exact membership in a list for the levels, and a numeric range for
 * general ids and minors.
 */
#include "framework/accounts/id_manager.h"

#include <algorithm>
#include <cstdint>

#include "engine/ports/ports.h"
#include "engine/ports/settings.h"
#include "framework/tools/parsing.h"

namespace {

struct IdRange {
    const char* startSetting;
    int count;

    bool Contains(const std::string& id) const {
        const std::int64_t number = ParseInteger<int>(id);
        // Read at each call, so the constants below need no world when they are made.
        const std::int64_t start = CurrentPorts().settings.Number(startSetting);
        // The end is excluded: a start of 1000 and a count of 32 accept 1000 to 1031. The sum is
        // made in 64 bits.
        return number >= start && number < start + count;
    }
};

constexpr IdRange kIdRange{"idRangeStart", 79};
constexpr IdRange kMinorsRange{"minorsRangeStart", 32};

}  // namespace

bool IDManager::IsHighLevel(const std::string& id) const {
    return std::ranges::count(highLevelID, id) > 0;
}

bool IDManager::IsMidLevel(const std::string& id) const {
    return std::ranges::count(midLevelID, id) > 0;
}

bool IDManager::IsLowLevel(const std::string& id) const {
    return std::ranges::count(lowLevelID, id) > 0;
}

bool IDManager::IsID(const std::string& id) const {
    return kIdRange.Contains(id);
}

bool IDManager::IsMinors(const std::string& id) const {
    return kMinorsRange.Contains(id);
}
