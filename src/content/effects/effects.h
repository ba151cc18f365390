// The effects that cards and panels hold themselves.
#pragma once

#include "engine/scene/sprite.h"
#include "engine/scene/template.h"

class EffectManager;
class ParticleSystem;

// A child of the card with the effects that play on it.
EffectManager& CardEffects(SceneObject& card);

Template FlameJetEffect();           // points up until it is turned; lies on the cell that it burns
Template ArrowEffect();              // the hero's arrow; flies left until it is turned
Template BulletEffect(Sprite shot);  // an enemy's shot; points left until it is turned
Template StealMoneyEffect();         // coins that a thief draws to itself

// A burst of sparkles on the canvas, for a level gained. It waits for Play.
ParticleSystem& LevelUpSparkles(SceneObject& parent, Vec2 at);
