/*
 * Passes one alpha and duration to the graphics found at the call; later ones are unaffected.
 */
#include "framework/behaviours/fade.h"

#include "engine/scene/graphic.h"
#include "engine/scene/scene_object.h"

void RVFade::Fade(float dur, float to_alpha) {
    for (Graphic* graphic : Object().FindAll<Graphic>()) {
        graphic->CrossFadeAlpha(to_alpha, dur);
    }
}
