// The templates of every board card that is no creature.
#pragma once

#include "board/cards/trap_shape.h"
#include "board/cards/weapon.h"
#include "engine/scene/template.h"

// Things to pick up, and the path (item_cards.cpp).
Template WeaponTemplate(AttackWay way, Property element);
Template PotionTemplate();
Template PoisonTemplate();
Template CoinTemplate();
Template GemTemplate();
Template KeyTemplate();
Template BlankTemplate();
Template TutorialBlankTemplate();

// Hazards (hazard_cards.cpp).
Template SpikesTemplate(TrapShape shape, Direction direction = Direction::Up);
Template FlamethrowerTemplate(TrapShape shape);
Template BombTemplate();
Template RockTemplate();

// Buildings (building_cards.cpp).
Template StairsTemplate();
Template GoddessStairsTemplate();  // of a stage's last floor
Template ChestTemplate();
Template ShopTemplate();
Template TransferTemplate();
Template FateTemplate();
Template CasinoTemplate();
Template CaveTemplate();
Template CaveExitTemplate();
