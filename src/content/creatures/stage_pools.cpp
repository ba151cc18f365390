// Who lives where. A stage's first enemy is always there and the later ones join on deeper floors, so a
// new kind stands behind a familiar one.
#include "board/enemy_manager.h"
#include "content/creatures/creature_templates.h"
#include "content/home_scene.h"

namespace {

using namespace EnemyId;

// One stage's enemies as card ids, which TemplatesOf later turns into templates. The order of the
// ids is part of the data.
struct Pool {
    int level;
    std::vector<int> enemies;
};

// Each level may stand here once, because BuildCreatures files the pools by level and a second row
// would replace the first in manager.pools. Bosses join from stage 33 on, which has to agree with
// kLastStageWithoutGuards in enemy_templates.cpp, or the guards would still look like bosses.
// ExplodingDragon and DemonKing are in no pool. In the endless row only the order is data: the
// floors stand in comments, and a kind put in the middle shifts all those after it.
const Pool kPools[] = {
    {GameManager::kTutorialLevel, {Slime}},
    // The shore.
    {1, {Slime}},
    {2, {Slime, SwordSlime}},
    {3, {SwordSlime, RegeneratingSlime}},
    {4, {Slime, SwordSlime, MagnetizedSlime}},
    {5, {SwordSlime, EvolvedArcherSlime}},
    {6, {EvolvedArcherSlime, EvolvedBombSlime}},
    {7, {EvolvedArcherSlime, SpikedTurtle}},
    {8, {MagnetizedSlime, EvolvedArcherSlime, HealingSlime}},
    // The forest.
    {9, {EvolvedBombSlime, BakaFlowerBud}},
    {10, {EvolvedArcherSlime, VenomousHornet}},
    {11, {VenomousHornet, SlimeSpider}},
    {12, {EvolvedArcherSlime, VenomousHornet, VariantSlime}},
    {13, {BakaFlowerBud, EvolvedArcherSlime, TombSkeleton}},
    {14, {TombSkeleton, LittleGhost, ArcherSkeleton}},
    {15, {VenomousHornet, TombSkeleton, BlackBear}},
    {16, {TombSkeleton, SlimeSpider, SealBird}},
    // The swamp.
    {17, {LittleGhost, ArcherSkeleton, PoisonousLizard}},
    {18, {BlackBear, SpikedTurtle, SlimeSkeleton}},
    {19, {ArcherSkeleton, SealBird, LuminousSpider}},
    {20, {LittleGhost, SlimeSkeleton, Ghost}},
    {21, {BlackBear, PoisonousLizard, BombSpider}},
    {22, {PoisonousLizard, ArcherSkeleton, PoisonousSkeleton}},
    {23, {BlackBear, GraveRobber, EvolvedHealingSlime}},
    {24, {LuminousSpider, PoisonousLizard, PirateSkeleton}},
    // The castle walls.
    {25, {BlackBear, PirateSkeleton, Gargoyle}},
    {26, {PirateSkeleton, EvolvedHealingSlime, MageSkeleton}},
    {27, {Gargoyle, MageSkeleton, PoisonousTurtleLizard}},
    {28, {PoisonousSkeleton, BombSpider, ArmoredSlimeKnight}},
    {29, {PirateSkeleton, MageSkeleton, BombSkeleton}},
    {30, {BlackBear, MageSkeleton, RobeGhost}},
    {31, {Gargoyle, MageSkeleton, ArmoredKnight}},
    {32, {PoisonousTurtleLizard, ArmoredKnight, ArmoredArcher}},
    // The castle, where the beaten bosses stand guard.
    {33, {ArmoredKnight, MageSkeleton, Crab}},
    {34, {MageSkeleton, Crab, SlimeKing}},
    {35, {ArmoredKnight, PoisonousTurtleLizard, PoisonousSpider}},
    {36, {BombSkeleton, ArmoredArcher, BlueSkeleton}},
    {37, {RobeGhost, SlimeKing, GrimReaper}},
    {38, {ArmoredKnight, BlueSkeleton, HeavilyArmoredKnight}},
    {39, {ArmoredKnight, PoisonousSpider, SkeletonKing}},
    {40, {RobeGhost, ArmoredKnight, MutantKing}},
    // Here the floor decides everybody's hit points, so the order is that of what they can do.
    {GameManager::kEndlessLevel,
     {// From the first floor.
      Slime, SwordSlime, RegeneratingSlime, MagnetizedSlime, HealingSlime, EvolvedArcherSlime,
      EvolvedBombSlime, LittleGhost, BakaFlowerBud, TombSkeleton,
      // From floor 11.
      VenomousHornet, SlimeSpider, SpikedTurtle, VariantSlime, EvolvedHealingSlime, BombSpider,
      ArcherSkeleton,
      // From floor 31.
      Ghost, PoisonousLizard, LuminousSpider, GraveRobber, SlimeSkeleton,
      // From floor 51.
      PoisonousSkeleton, SealBird,
      // From floor 61.
      Gargoyle, BombSkeleton, PirateSkeleton, PoisonousTurtleLizard, ArmoredSlimeKnight, RobeGhost, BlackBear,
      MageSkeleton,
      // From floor 81.
      ArmoredKnight, ArmoredArcher, Crab, SlimeKing, PoisonousSpider, BlueSkeleton, GrimReaper,
      HeavilyArmoredKnight, SkeletonKing, MutantKing}},
};

// Keeps the order and any repeats of the ids. An id unknown to EnemyTemplate is not left out but
// puts an empty template in the list. No card is built here; the build step does that later, so a
// boss's looks follow the stage of that moment.
std::vector<Template> TemplatesOf(const std::vector<int>& cardIds) {
    std::vector<Template> templates;
    templates.reserve(cardIds.size());
    for (const int id : cardIds) {
        templates.push_back(EnemyTemplate(id));
    }
    return templates;
}

}  // namespace

void BuildCreatures(const HomeScene& scene) {
    using enum GameManager::Hero;
    // All five templates have the name Hero, so in this list only their place and their build step
    // tell them apart. The order is not that of the cases in HeroTemplate.
    scene.game.heroCards = {HeroTemplate(Assassin), HeroTemplate(Fate), HeroTemplate(Fire),
                            HeroTemplate(Pharmacist), HeroTemplate(Warrior)};
    // The dragon stands ninth but is built by BossLv10, and the demon king tenth by BossLv9, so
    // the number of a class is not always its place in this list.
    scene.game.bossCards =
        TemplatesOf({Crab, SlimeKing, PoisonousSpider, BlueSkeleton, GrimReaper, HeavilyArmoredKnight,
                     SkeletonKing, MutantKing, ExplodingDragon, DemonKing});

    auto& manager = scene.root.AddChild("EnemyManager").Add<EnemyManager>();
    for (const Pool& pool : kPools) {
        SceneObject& holder = manager.Object().AddChild("Level" + std::to_string(pool.level));
        // The pool of stage 12 thus hangs under the manager as Level12, holds templates for three
        // enemies, and is found in manager.pools by its number.
        manager.pools[pool.level] = holder.Add<EnemyPool>(pool.level, TemplatesOf(pool.enemies));
    }
}
