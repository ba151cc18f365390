/*
 * Binds the hiding of the object to its own button once, at the start.
 */
#include "screens/results/introduce_level99.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"

void IntroduceLevel99::Start() {
    Object().Get<Button>().onClick.Add(Bind(Object(), &SceneObject::Hide));
}
