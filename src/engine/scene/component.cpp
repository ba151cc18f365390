/*
 * Passes each call on with this component: enabling to the lifecycle, which makes the callbacks
 * that follow, and sequences to the sequencer.
 */
#include "engine/scene/component.h"

#include "engine/motion/sequencer.h"
#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool value) {
    life.enabled = value;
    Lifecycle::Current().Refresh(*this);
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    if (!Object().IsShown()) return {};
    return Sequencer::Current().Start(*this, std::move(sequence));
}

void Component::StopAllSequences() {
    Sequencer::Current().StopAll(*this);
}
