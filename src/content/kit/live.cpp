/*
 * Ties a callback to an object's being shown by adding a component that runs it. OnShow runs it on
 * enabling; OnEveryStep also runs it at the end of that frame and in each late update, so the
 * callback should be cheap and bear repeating.
 */
#include "content/kit/live.h"

#include "engine/scene/scene_object.h"

namespace kit {
namespace {

class OnShow : public Component {
public:
    explicit OnShow(std::function<void()> refresh) : refresh(std::move(refresh)) {}

protected:
    void OnEnable() override { refresh(); }

    std::function<void()> refresh;
};

class OnEveryStep : public OnShow {
public:
    using OnShow::OnShow;

private:
    void OnEnable() override {
        refresh();
        StartSequence(RefreshBeforeFirstFrame());
    }

    void LateUpdate() override { refresh(); }

    // Updates begin a step later, and whoever showed the object may still be filling it in.
    Sequence RefreshBeforeFirstFrame() {
        co_await EndOfFrame();
        refresh();
    }
};

}  // namespace

void WhenShown(SceneObject& object, std::function<void()> refresh) {
    object.Add<OnShow>(std::move(refresh));
}

void WhileShown(SceneObject& object, std::function<void()> refresh) {
    object.Add<OnEveryStep>(std::move(refresh));
}

void ShowWhile(SceneObject& object, std::function<bool()> condition) {
    // The watcher sits on the parent because a hidden object gets no updates and could not show
    // itself again. The object therefore needs a parent.
    WhileShown(*object.Parent(),
               [object = Ref(object), condition = std::move(condition)] { object->SetActive(condition()); });
}

}  // namespace kit
