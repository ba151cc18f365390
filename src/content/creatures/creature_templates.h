// The cards of the heroes, monsters and bosses.
#pragma once

#include "board/game_manager.h"
#include "content/creatures/enemy_id.h"
#include "engine/scene/template.h"

Template HeroTemplate(GameManager::Hero kind);

// A monster or a boss by its card id. A grave made this way holds a slime spider.
Template EnemyTemplate(int cardId);

// A slime of one hit point, whose death leaves the stairs if it has the key.
Template TutorialEnemyTemplate(bool withKey);
