// The looks that the effects are made of, measured in screen pixels. A look is a few particle systems that
// play together; a picture that swells and fades is simply a single particle.
#pragma once

#include <string>
#include <vector>

#include "engine/motion/particles.h"
#include "engine/scene/template.h"

using Look = std::vector<ParticleStyle>;

namespace looks {

Look Appear();
Look Disappear();
Look Blast();
Look BlastHit();
Look Slash();
Look HammerBlow();
Look SpearThrust();
Look Punch();
Look Poison();
Look Cure();
Look Flames();
Look IceShards();
Look SkillReady();
Look Unlock();
Look Revival();
Look Sparkles();
Look JetEmbers();

}  // namespace looks

// Gives the object the look's first particle system, and a child each of the others.
ParticleSystem& AddLook(SceneObject& object, const Look& look, bool playsWhenShown = true);

// Makes the root of a template an effect of the run: in pixels, on a layer, and gone at the tear-down.
void MakeRunEffect(SceneObject& root, int layer);
