/*
 * Runs coroutines by polling a list. Start carries a sequence to its first wait at once, and
 * Resume notes what it waits for. ResumeDue and ResumeEndOfFrame later continue those whose wait
 * is over. Ending is just a flag, which DropEnded acts on, so handles and owners may set it while
 * a sequence is running.
 */
#include "engine/motion/sequencer.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

namespace {

// A wait of 0.1 s is six steps, although 0.1f is a little more than six sixtieths.
constexpr double kTolerance = 1e-4;

double TimeOf(Wait::Kind kind, const Clock& clock) {
    return kind == Wait::Kind::Real ? clock.RealTime() : clock.time;
}

}  // namespace

void Sequence::promise_type::unhandled_exception() {
    Log::CurrentException();
}

bool SequenceHandle::IsRunning() const {
    const auto running = sequence.lock();
    return running && !running->ended;
}

void SequenceHandle::Stop() {
    if (const auto running = sequence.lock()) running->ended = true;
}

Sequencer& Sequencer::Current() {
    return WorldLocal<Sequencer>();
}

SequenceHandle Sequencer::Start(Component& owner, Sequence sequence) {
    const auto running = std::make_shared<RunningSequence>(RunningSequence{std::move(sequence), owner});
    sequences.push_back(running);
    // The list has it before the body runs, so a StopAll from inside the body reaches it. A body
    // that finishes without waiting gives back a handle that is no longer running.
    Resume(*running);
    return SequenceHandle(running);
}

void Sequencer::StopAll(const Component& owner) {
    for (const auto& running : sequences) {
        if (running->owner == &owner) running->ended = true;
    }
}

// ResumeDue looks at the flag and not at the owner, so a lost or hidden owner has no effect until
// this marks its sequences.
void Sequencer::StopHidden() {
    for (const auto& running : sequences) {
        if (!running->owner || !running->owner->Object().IsShown()) running->ended = true;
    }
}

void Sequencer::Resume(RunningSequence& running) {
    const Sequence::Coroutine coroutine = running.sequence.coroutine;
    coroutine.resume();
    // Also true after an exception, since a coroutine goes to its final suspension once
    // unhandled_exception returns.
    if (coroutine.done()) {
        running.ended = true;
        return;
    }
    const Wait wait = coroutine.promise().wait;
    const Clock& clock = Time::Current();
    running.waitsFor = wait.kind;
    running.until = TimeOf(wait.kind, clock) + wait.seconds - kTolerance;
    // With a wait of 0 s, `until` is already past, and this frame number alone holds the sequence
    // back.
    running.since = clock.frame;
}

void Sequencer::ResumeDue() {
    const Clock& clock = Time::Current();
    // The count is taken first, so sequences started during the pass wait for the next one.
    // Indexing survives the list growing, which would invalidate iterators.
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        RunningSequence& running = *sequences[i];
        if (running.ended || running.waitsFor == Wait::Kind::EndOfFrame) continue;
        if (clock.frame > running.since && TimeOf(running.waitsFor, clock) >= running.until) Resume(running);
    }
}

void Sequencer::ResumeEndOfFrame() {
    for (std::size_t i = 0, count = sequences.size(); i < count; ++i) {
        RunningSequence& running = *sequences[i];
        if (!running.ended && running.waitsFor == Wait::Kind::EndOfFrame) Resume(running);
    }
}

// They are freed only once the list is whole again, since their locals' destructors may reach it.
void Sequencer::DropEnded() {
    std::vector<std::shared_ptr<RunningSequence>> ended;
    std::erase_if(sequences, [&ended](const auto& running) {
        if (running->ended) ended.push_back(running);
        return running->ended;
    });
}
