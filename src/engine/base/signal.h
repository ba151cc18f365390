// A list of handlers, such as those of a button's click.
#pragma once

#include <functional>
#include <vector>

#include "engine/base/log.h"

class Signal {
public:
    void Add(std::function<void()> handler) { handlers.push_back(std::move(handler)); }
    void Clear() { handlers.clear(); }
    // Makes this the only handler, so that binding again never stacks them.
    void Set(std::function<void()> handler) { handlers = {std::move(handler)}; }

    // Handlers may change the list; a failing one is logged and the next still runs.
    void Emit() const {
        for (const auto& handler : std::vector(handlers)) {
            Log::Guarded(handler);
        }
    }

private:
    std::vector<std::function<void()>> handlers;
};
