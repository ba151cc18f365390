// Who lives where. A stage's first enemy is always there and the later ones join on deeper floors, so a
// new kind stands behind a familiar one.
#include "board/enemy_manager.h"
#include "content/creatures/creature_templates.h"
#include "content/home_scene.h"

namespace {

using namespace EnemyId;

struct Pool {
    int level;
    std::vector<int> enemies;
};

const Pool kPools[] = {
    {GameManager::kTutorialLevel, {Slime}},
    // The shore.
    {1, {Slime}},
    {2, {Slime, SwordSlime}},
    {3, {SwordSlime, RegeneratingSlime}},
    {4, {Slime, SwordSlime, MagnetizedSlime}},
    {5, {RegeneratingSlime, EvolvedArcherSlime}},
    {6, {SwordSlime, EvolvedBombSlime}},
    {7, {RegeneratingSlime, SpikedTurtle}},
    {8, {MagnetizedSlime, EvolvedArcherSlime, HealingSlime}},
    // The forest.
    {9, {MagnetizedSlime, BakaFlowerBud}},
    {10, {EvolvedArcherSlime, VenomousHornet}},
    {11, {HealingSlime, SlimeSpider}},
    {12, {EvolvedArcherSlime, VenomousHornet, VariantSlime}},
    {13, {BakaFlowerBud, EvolvedBombSlime, TombSkeleton}},
    {14, {SlimeSpider, TombSkeleton, LittleGhost}},
    {15, {VenomousHornet, ArcherSkeleton, BlackBear}},
    {16, {TombSkeleton, ArcherSkeleton, SealBird}},
    // The swamp.
    {17, {LittleGhost, VenomousHornet, PoisonousLizard}},
    {18, {TombSkeleton, SpikedTurtle, SlimeSkeleton}},
    {19, {VariantSlime, SealBird, LuminousSpider}},
    {20, {LittleGhost, SlimeSkeleton, Ghost}},
    {21, {SpikedTurtle, PoisonousLizard, BombSpider}},
    {22, {PoisonousLizard, ArcherSkeleton, PoisonousSkeleton}},
    {23, {Ghost, GraveRobber, EvolvedHealingSlime}},
    {24, {LuminousSpider, PoisonousLizard, PirateSkeleton}},
    // The castle walls.
    {25, {GraveRobber, PirateSkeleton, Gargoyle}},
    {26, {PirateSkeleton, EvolvedHealingSlime, MageSkeleton}},
    {27, {BombSpider, Gargoyle, PoisonousTurtleLizard}},
    {28, {PoisonousSkeleton, MageSkeleton, ArmoredSlimeKnight}},
    {29, {PirateSkeleton, ArmoredSlimeKnight, BombSkeleton}},
    {30, {BlackBear, BombSkeleton, RobeGhost}},
    {31, {Gargoyle, RobeGhost, ArmoredKnight}},
    {32, {PoisonousTurtleLizard, ArmoredKnight, ArmoredArcher}},
    // The castle, where the beaten bosses stand guard.
    {33, {BombSkeleton, ArmoredKnight, Crab}},
    {34, {RobeGhost, Crab, SlimeKing}},
    {35, {PoisonousTurtleLizard, SlimeKing, PoisonousSpider}},
    {36, {BombSkeleton, ArmoredArcher, BlueSkeleton}},
    {37, {ArmoredKnight, PoisonousSpider, GrimReaper}},
    {38, {RobeGhost, BlueSkeleton, HeavilyArmoredKnight}},
    {39, {ArmoredKnight, GrimReaper, SkeletonKing}},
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

std::vector<Template> TemplatesOf(const std::vector<int>& cardIds) {
    std::vector<Template> templates;
    for (const int id : cardIds) {
        templates.push_back(EnemyTemplate(id));
    }
    return templates;
}

}  // namespace

void BuildCreatures(const HomeScene& scene) {
    using enum GameManager::Hero;
    scene.game.heroCards = {HeroTemplate(Assassin), HeroTemplate(Fate), HeroTemplate(Fire),
                            HeroTemplate(Pharmacist), HeroTemplate(Warrior)};
    scene.game.bossCards =
        TemplatesOf({Crab, SlimeKing, PoisonousSpider, BlueSkeleton, GrimReaper, HeavilyArmoredKnight,
                     SkeletonKing, MutantKing, ExplodingDragon, DemonKing});

    auto& manager = scene.root.AddChild("EnemyManager").Add<EnemyManager>();
    for (const Pool& pool : kPools) {
        SceneObject& holder = manager.Object().AddChild("Level" + std::to_string(pool.level));
        manager.pools[pool.level] = holder.Add<EnemyPool>(pool.level, TemplatesOf(pool.enemies));
    }
}
