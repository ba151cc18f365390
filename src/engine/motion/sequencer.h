// Runs the sequences that components have started. For the engine only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/component.h"

struct RunningSequence {
    Sequence sequence;
    Ref<Component> owner;
    Wait::Kind waitsFor = Wait::Kind::Scaled;
    double until = 0;
    std::int64_t since = 0;  // the frame in which the wait began
    bool ended = false;
};

// An ended sequence is only marked, and freed at the end of the step, since it may be the one running.
class Sequencer {
public:
    static Sequencer& Current();

    SequenceHandle Start(Component& owner, Sequence sequence);
    void StopAll(const Component& owner);
    void StopHidden();

    void ResumeDue();
    void ResumeEndOfFrame();
    void DropEnded();
    void Clear() { sequences.clear(); }

private:
    static void Resume(RunningSequence& running);

    std::vector<std::shared_ptr<RunningSequence>> sequences;
};
