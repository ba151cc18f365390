// State that would be static, but must not outlive the world: `WorldLocal<Registry>().Add(...)`.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

using WorldLocals = std::vector<std::shared_ptr<void>>;

WorldLocals& CurrentLocals();
std::size_t NextLocalSlot();

// The running world's one T, made on first use.
template <class T>
T& WorldLocal() {
    static const std::size_t slot = NextLocalSlot();
    WorldLocals& locals = CurrentLocals();
    if (slot >= locals.size()) locals.resize(slot + 1);
    if (!locals[slot]) {
        auto made = std::make_shared<T>();  // may make other locals, and so move the list
        locals[slot] = std::move(made);
    }
    return *static_cast<T*>(locals[slot].get());
}
