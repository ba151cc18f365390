/*
 * Collects the RunScoped components under the current world's root and discards the objects
 * carrying them.
 */
#include "board/effects/run_scoped.h"

#include "board/discard.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

void RunScoped::DestroyAll() {
    for (RunScoped* scoped : World::Current().Root().FindAll<RunScoped>(true)) {
        Discard(scoped->Object());
    }
}
