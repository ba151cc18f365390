/*
 * Wraps forking, waiting and shared mappings, and turns a failed call into a std::system_error.
 * Waiting for any child and polling a single one both collect it when it has ended, so each end is
 * reported once only.
 */
#include "play/soak/child_process.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace {

[[noreturn]] void ThrowErrno(const char* call) {
    throw std::system_error(errno, std::generic_category(), call);
}

}  // namespace

pid_t StartChild(const std::function<int()>& work) {
    // Buffered output would otherwise be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t id = fork();
    if (id < 0) ThrowErrno("fork");
    if (id > 0) return id;

    // The child must not play on when its parent dies.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    int status = EXIT_FAILURE;
    try {
        status = work();
    } catch (const std::exception& failure) {
        fmt::print("{}\n", failure.what());
    }
    // The stack is the parent's, and must not be unwound; the leak check still runs.
    std::exit(status);
}

bool ChildEnd::WasKilled() const {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::string ChildEnd::Describe() const {
    if (WIFSIGNALED(status)) return fmt::format("the process died: {}", strsignal(WTERMSIG(status)));
    // Neither wait asks for stopped children, so one that no signal killed has exited.
    return fmt::format("the process ended with status {}", WEXITSTATUS(status));
}

ChildEnd AwaitAnyChild() {
    ChildEnd end;
    end.id = wait(&end.status);
    if (end.id < 0) ThrowErrno("wait");
    return end;
}

std::optional<ChildEnd> PollChild(pid_t id) {
    ChildEnd end;
    end.id = waitpid(id, &end.status, WNOHANG);
    if (end.id < 0) ThrowErrno("waitpid");
    return end.id == 0 ? std::nullopt : std::optional(end);
}

std::shared_ptr<void> SharedMemory(std::size_t bytes) {
    // A private mapping would be copied on write, and the parent would miss the child's notes.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) ThrowErrno("mmap");
    return {memory, [bytes](void* mapped) { munmap(mapped, bytes); }};
}
