/*
 * Compares the objects alive at each census by path and by the census that first saw them. Two
 * lingering objects with one path but different first censuses are a pile.
 */
#include "play/soak/monkey/leftovers.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "play/sight.h"

namespace {

// Longer than any message or effect lasts.
constexpr int kGraceSteps = 10 * kStepsPerSecond;

}  // namespace

std::string Leftovers::Census(const SceneObject& root, int step) {
    // Dead entries go first: a new object may reuse an old address, and try_emplace would then
    // keep the old sighting.
    std::erase_if(firstSeen, [](const auto& entry) { return !entry.second.object; });
    Sight(root, step);
    const int current = censuses++;

    std::map<std::string, int> censusOfPath;
    for (const auto& [object, sighting] : firstSeen) {
        const bool lingers =
            sighting.census > 0 && sighting.census < current && step - sighting.step > kGraceSteps;
        if (!lingers || object->IsDoomed()) continue;
        const auto entry = censusOfPath.emplace(PathOf(*object), sighting.census).first;
        if (entry->second != sighting.census) return entry->first;
    }
    return {};
}

void Leftovers::Sight(const SceneObject& object, int step) {
    firstSeen.try_emplace(&object, Sighting{object, censuses, step});
    for (const SceneObject* child : object.Children()) {
        Sight(*child, step);
    }
}
