// Timed sequences: coroutines that a component starts, written as straight-line code with waits.
//
//     Sequence Banner::Flash(int times) { Object().Show(); co_await Seconds(0.2f); ... }
//
// They take their parameters by value and are never capturing lambdas.
#pragma once

#include <coroutine>
#include <memory>
#include <utility>

struct Wait {
    enum class Kind { Scaled, Real, EndOfFrame };

    Kind kind = Kind::Scaled;
    float seconds = 0;
};

// Timed waits last until a later step, however short they are.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Scaled, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::Real, seconds};
}
inline Wait NextFrame() {
    return RealSeconds(0);
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

// A sequence that has not begun. It does nothing until Component::StartSequence gets it.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        promise_type() = default;

        Sequence get_return_object() { return Sequence(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        Wait wait;
    };

    Sequence(Sequence&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Sequence& operator=(Sequence&&) = delete;
    ~Sequence() {
        if (coroutine) coroutine.destroy();
    }

private:
    friend class Sequencer;
    using Coroutine = std::coroutine_handle<promise_type>;

    explicit Sequence(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

struct RunningSequence;

class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<RunningSequence> sequence) : sequence(std::move(sequence)) {}

    bool IsRunning() const;
    // A sequence that stops itself goes on to its next wait and ends there.
    void Stop();

private:
    std::weak_ptr<RunningSequence> sequence;
};
