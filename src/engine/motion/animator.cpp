/*
 * Moves each running animator's clip forward by a step: it sets the pose, fires the events that
 * came due and lets a finished clip give way to the next state. Animators enlist in a shared list
 * while enabled, and AdvanceAnimators walks that list. A counter goes up with each state entered,
 * which is how a step notices that one of its events has switched the state.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

namespace {

struct Animators {
    std::vector<Animator*> running;
};

}  // namespace

void Animator::AddState(std::string name, AnimationClip clip, std::string next) {
    states.push_back({std::move(name), std::move(clip), std::move(next)});
}

void Animator::AddTrigger(std::string trigger, std::string state) {
    triggers[std::move(trigger)] = std::move(state);
}

AnimationClip* Animator::FindClip(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? nullptr : &found->clip;
}

void Animator::Play(std::string_view state) {
    const auto found = std::ranges::find(states, state, &State::name);
    if (found == states.end()) return;
    // Starts the state from zero even if it is already the current one. Posing at once keeps the
    // old pose from lingering until the next step.
    Enter(found - states.begin());
    Pose();
}

void Animator::SetTrigger(std::string_view trigger) {
    const auto found = triggers.find(trigger);
    Play(found == triggers.end() ? trigger : found->second);
}

bool Animator::IsInState(std::string_view state) const {
    return !states.empty() && states[current].name == state;
}

float Animator::NormalizedTime() const {
    if (states.empty()) return 0;
    // The lower bound on the length avoids a division by zero. A time of 3 in a clip of 2 seconds
    // gives 1.5.
    return time / std::max(states[current].clip.length, kStepSeconds);
}

void Animator::OnEnable() {
    WorldLocal<Animators>().running.push_back(this);
    Pose();
}

void Animator::OnDisable() {
    std::erase(WorldLocal<Animators>().running, this);
    // Only rewinds; OnEnable sets the pose when the object is shown again.
    Enter(0);
}

void Animator::Enter(std::size_t state) {
    current = state;
    time = 0;
    ++entries;
}

void Animator::Advance() {
    if (states.empty()) return;
    const float length = states[current].clip.length;
    const bool loops = states[current].clip.loops;
    const unsigned entry = entries;
    const float before = time;
    time += Time::Delta() * speed;
    // Nothing to do when time stands still or a clip that does not loop was already past its end.
    // The step that crosses the end still runs, and so reaches the last pose and the last events.
    if (time == before || (!loops && before > length)) return;

    Pose();
    FireEvents(before, time);
    // Strictly past the end, because an event due exactly at the length fires only in the step
    // that goes beyond it. Play ignores a name it does not find, which leaves the last pose
    // standing.
    if (entry == entries && !loops && time > length) Play(states[current].next);
}

void Animator::Pose() {
    if (states.empty()) return;
    const AnimationClip& clip = states[current].clip;
    if (!clip.pose) return;
    clip.pose(Object(),
              clip.loops && clip.length > 0 ? std::fmod(time, clip.length) : std::min(time, clip.length));
}

// An event may change the state or add to the lists, so nothing is held across one.
void Animator::FireEvents(float from, float to) {
    const unsigned entry = entries;
    for (std::size_t i = 0; entry == entries && i < states[current].clip.events.size(); ++i) {
        const AnimationClip& clip = states[current].clip;
        float due = clip.events[i].time;
        // Shifts the event to its first recurrence at or after `from`: with length 2, due 0.5 and
        // from 3, ceil(1.25) is 2 and the event falls due at 4.5. It fires at most once a step.
        if (clip.loops && clip.length > 0) due += std::ceil((from - due) / clip.length) * clip.length;
        if (from <= due && due < to) Log::Guarded(std::function(clip.events[i].action));
    }
}

void AdvanceAnimators() {
    // Walks a copy, because enabling or disabling an animator during a step changes the list.
    for (Animator* animator : std::vector(WorldLocal<Animators>().running)) {
        if (animator->IsRunning()) Log::Guarded([animator] { animator->Advance(); });
    }
}
