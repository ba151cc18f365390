#include "board/effects/run_scoped.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void RunScoped::DestroyAll() {
    for (RunScoped* scoped : World::Current().Root().FindAll<RunScoped>(true)) {
        scoped->Object().Hide();
        scoped->Object().Destroy();
    }
}
