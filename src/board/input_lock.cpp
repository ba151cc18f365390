/*
 * Combines a bit mask of holders with a list of objects that count only while shown.
 */
#include "board/input_lock.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace {

bool IsShown(const Ref<SceneObject>& object) {
    return object && object->IsShown();
}

}  // namespace

InputLock::operator bool() const {
    return holders != 0 || std::any_of(objects.begin(), objects.end(), IsShown);
}

void InputLock::HoldWhileShown(SceneObject& object) {
    // Also drops stale entries, so that the list holds no object twice.
    std::erase_if(objects,
                  [&object](const Ref<SceneObject>& held) { return held == &object || !IsShown(held); });
    objects.emplace_back(object);
}

void InputLock::ReleaseAll() {
    holders = 0;
    objects.clear();
}
