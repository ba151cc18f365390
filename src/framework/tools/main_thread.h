// Lets a component take callbacks from other threads.
#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/world.h"

// A callback for any thread. It calls the method at the beginning of the next step, if `target` lives then.
template <class Target, class... Arguments>
auto OnMainThread(Target* target, void (Target::*method)(Arguments...)) {
    return
        [mailbox = World::Current().mailbox, handle = Ref<Target>(target), method](Arguments... arguments) {
            mailbox->Post([handle, method, arguments...] {
                if (handle) (handle.Get()->*method)(arguments...);
            });
        };
}
