// Plays clips on its object, one state at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

struct AnimationEvent {
    float time = 0;
    std::function<void()> action;
};

struct AnimationClip {
    float length = 0;  // seconds
    bool loops = false;
    // Poses the animator's object for a time from 0 to the length.
    std::function<void(SceneObject&, float time)> pose;
    std::vector<AnimationEvent> events;
};

// It begins in its first state, and again whenever it is shown anew.
class Animator : public Component {
public:
    // `next` names the state that follows when the clip has run through; without it the last pose stays.
    void AddState(std::string name, AnimationClip clip, std::string next = {});
    void AddTrigger(std::string trigger, std::string state);
    // Null when there is no such state.
    AnimationClip* FindClip(std::string_view state);

    void Play(std::string_view state);
    // Plays the trigger's state, or the state of that name. One that leads nowhere is ignored.
    void SetTrigger(std::string_view trigger);

    bool IsInState(std::string_view state) const;
    // How many times the clip has run through; it keeps growing after the end.
    float NormalizedTime() const;

    float speed = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void AdvanceAnimators();

    struct State {
        std::string name;
        AnimationClip clip;
        std::string next;
    };

    void Enter(std::size_t state);
    void Advance();
    void Pose();
    void FireEvents(float from, float to);

    std::vector<State> states;
    std::map<std::string, std::string, std::less<>> triggers;
    std::size_t current = 0;
    float time = 0;
    unsigned entries = 0;  // tells whether an event has changed the state
};

// One step of every running animator.
void AdvanceAnimators();
