/*
 * Keeps the handler list for each event and calls it on a broadcast. Add, Remove and Call share
 * one map, whose key joins the enumeration's type with its number.
 */
#include "framework/events/event_bus.h"

#include <algorithm>

#include "engine/base/log.h"

void NoticeHandlers::Add(const Key& key, NoticeCall handler) {
    if (IsListed(key, handler)) return;
    auto& handlers = g_calldict[key];
    // Call skips handlers whose object is gone but cannot remove them, so each new registration
    // clears them out of its event's list.
    std::erase_if(handlers, [](const NoticeCall& listed) { return !listed.IsAlive(); });
    handlers.push_back(std::move(handler));
}

void NoticeHandlers::Remove(const Key& key, const NoticeCall& handler) {
    const auto found = g_calldict.find(key);
    if (found == g_calldict.end()) return;
    std::erase(found->second, handler);
    if (found->second.empty()) g_calldict.erase(found);
}

void NoticeHandlers::Call(const Key& key, const NoticeArgs& objects) const {
    const auto found = g_calldict.find(key);
    if (found == g_calldict.end()) return;
    // Handlers may change the list: one added meanwhile waits for the next broadcast, one removed is skipped.
    const std::vector<NoticeCall> handlers = found->second;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        // Checked again before each call, since an earlier handler may have destroyed this one's
        // object.
        if (handler->IsAlive() && IsListed(key, *handler)) Log::Guarded([&] { (*handler)(objects); });
    }
}

bool NoticeHandlers::IsListed(const Key& key, const NoticeCall& handler) const {
    const auto found = g_calldict.find(key);
    return found != g_calldict.end() && std::ranges::count(found->second, handler) > 0;
}
