// Work done in processes of its own, so that a crash ends only that work and every game starts afresh.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The child exits with what `work` returns; it prints an exception and exits with a failure.
pid_t StartChild(const std::function<int()>& work);

struct ChildEnd {
    pid_t id = 0;
    int status = 0;  // as waitpid gives it

    bool Succeeded() const { return status == 0; }
    bool WasKilled() const;
    std::string Describe() const;
};

ChildEnd AwaitAnyChild();
// Nothing while the child is still running.
std::optional<ChildEnd> PollChild(pid_t id);

// Zeroed memory that children started from now on share with their parent.
std::shared_ptr<void> SharedMemory(std::size_t bytes);

template <class Plain>
std::shared_ptr<Plain> MakeSharedWithChildren() {
    const std::shared_ptr<void> memory = SharedMemory(sizeof(Plain));
    return {memory, new (memory.get()) Plain};
}
