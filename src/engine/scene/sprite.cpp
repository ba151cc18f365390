/*
 * Interns picture paths in a set whose elements never move, so equal paths share one address and
 * sprites compare by pointer.
 */
#include "engine/scene/sprite.h"

#include <set>

#include "engine/ports/assets.h"
#include "engine/ports/ports.h"

Sprite::Sprite(std::string_view name) {
    static std::set<std::string, std::less<>> paths;
    if (name.empty()) return;
    const auto found = paths.find(name);
    path = &*(found != paths.end() ? found : paths.emplace(name).first);
}

std::string_view Sprite::Name() const {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return Path().substr(Path().rfind('/') + 1);
}

Vec2 Sprite::Size() const {
    return CurrentPorts().assets.PictureSize(Path()).value_or(Vec2(0));
}
