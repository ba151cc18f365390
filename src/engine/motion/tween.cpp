/*
 * Drives values by calling a function with the eased share of the way on every step. Run puts a
 * shared record in the world's list, and the Tween handle holds it weakly, so calls on a handle
 * whose record is gone do nothing. Ending is a flag: AdvanceTweens advances the records first and
 * erases the flagged ones afterwards.
 */
#include "engine/motion/tween.h"

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/world_local.h"

// Run fills the first four fields by position, so their order matters; the others start from their
// defaults.
struct RunningTween {
    Ref<Referable> target;
    Tween::Property property;
    float seconds;
    std::function<void(float)> apply;
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realTime = false;
    bool ended = false;
};

namespace {

// Summing steps in single precision must not make a tween one step longer.
constexpr float kTolerance = 1e-3f;

struct Tweens {
    std::vector<std::shared_ptr<RunningTween>> running;
};

// Unlike Lerp, gives `to` itself at the end, to the last bit.
template <class T>
T Between(const T& from, const T& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

// The function keeps a reference to `value`, which must therefore live as long as `target`:
// Advance checks the target before calling. The starting value is copied now, not at the first
// step.
template <class T>
Tween Glide(Referable& target, Tween::Property property, T& value, T to, float seconds) {
    return Tween::Run(target, property, seconds,
                      [&value, from = value, to](float t) { value = Between(from, to, t); });
}

void Advance(RunningTween& tween) {
    if (!tween.target) tween.ended = true;
    if (tween.ended) return;
    tween.elapsed += tween.realTime ? kStepSeconds : Time::Delta();
    // A 0.5 s tween ends at an elapsed 0.4995, as that is above 0.499. The last call then gets a
    // plain 1 instead of an eased value, which is what lets Between return `to` itself.
    tween.ended = tween.elapsed >= tween.seconds - kTolerance;
    Log::Guarded([&] { tween.apply(tween.ended ? 1 : Eased(tween.ease, tween.elapsed / tween.seconds)); });
}

}  // namespace

// Shares its property with LocalMove, so starting either one ends the other on the same object.
Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Run(object, Property::Position, seconds, [&object, from = object.Position(), to](float t) {
        object.SetPosition(Between(from, to, t));
    });
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
    return Glide(object, Property::Position, object.localPosition, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
    return Glide(object, Property::Scale, object.localScale, to, seconds);
}

Tween Tween::Fade(SceneObject& object, float toOpacity, float seconds) {
    return Glide(object, Property::Opacity, object.opacity, toOpacity, seconds);
}

// The earlier tween is ended even when `seconds` is 0 or less, or it would overwrite the value
// applied here. That case returns an empty handle, on which SetEase and InRealTime do nothing.
// Otherwise `apply` is first called by AdvanceTweens, which leaves time to set the ease.
Tween Tween::Run(Referable& target, Property property, float seconds, std::function<void(float)> apply) {
    Kill(target, property);
    Tween handle;
    if (seconds <= 0) {
        apply(1);
        return handle;
    }
    handle.tween = WorldLocal<Tweens>().running.emplace_back(
        std::make_shared<RunningTween>(RunningTween{target, property, seconds, std::move(apply)}));
    return handle;
}

void Tween::Kill(Referable& target, Property property) {
    for (const auto& tween : WorldLocal<Tweens>().running) {
        if (tween->property == property && tween->target == &target) tween->ended = true;
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (const auto running = tween.lock()) running->ease = ease;
    return *this;
}

Tween& Tween::InRealTime() {
    if (const auto running = tween.lock()) running->realTime = true;
    return *this;
}

void Tween::Kill() {
    if (const auto running = tween.lock()) running->ended = true;
}

bool Tween::IsRunning() const {
    const auto running = tween.lock();
    return running && !running->ended && running->target;
}

void AdvanceTweens() {
    auto& running = WorldLocal<Tweens>().running;
    // Tweens that `apply` starts are appended beyond `count` and first move in the next pass.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Advance(*running[i]);
    }
    std::erase_if(running, [](const auto& tween) { return tween->ended; });
}
