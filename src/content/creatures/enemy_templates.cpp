/*
 * Turns a card id into a template for a monster, a boss or a grave. EnemyTemplate finds the id's
 * row in kEnemies, and the row's Build instance later adds the component, lets Dress give it what
 * the kinds share, and calls the Equip overload for the rest. That order matters, because Equip
 * works on the role and face that Dress has made. Boss status comes from an id of Crab or higher,
 * while boss looks also depend on the stage in GameManager at the moment the card is built.
 */
#include <concepts>

#include "board/game_manager.h"
#include "content/cards/card_face.h"
#include "content/creatures/creature_templates.h"
#include "content/effects/effects.h"
#include "content/kit/idle_motion.h"
#include "content/kit/live.h"
#include "creatures/bosses/boss_lv1.h"
#include "creatures/bosses/boss_lv10.h"
#include "creatures/bosses/boss_lv2.h"
#include "creatures/bosses/boss_lv3.h"
#include "creatures/bosses/boss_lv4.h"
#include "creatures/bosses/boss_lv5.h"
#include "creatures/bosses/boss_lv6.h"
#include "creatures/bosses/boss_lv7.h"
#include "creatures/bosses/boss_lv8.h"
#include "creatures/bosses/boss_lv9.h"
#include "creatures/enemies/anti_injury_enemy.h"
#include "creatures/enemies/attack_enemy.h"
#include "creatures/enemies/boom_enemy.h"
#include "creatures/enemies/box_enemy.h"
#include "creatures/enemies/doctor_enemy.h"
#include "creatures/enemies/enemy_cards.h"
#include "creatures/enemies/evolution_enemy.h"
#include "creatures/enemies/immune_enemy.h"
#include "creatures/enemies/make_poison_enemy.h"
#include "creatures/enemies/poison_enemy.h"
#include "creatures/enemies/quick_attack_enemy.h"
#include "creatures/enemies/remote_enemy.h"
#include "creatures/enemies/resurrection_enemy.h"
#include "creatures/enemies/seal_enemy.h"
#include "creatures/enemies/self_healing_enemy.h"
#include "creatures/enemies/steal_money_enemy.h"
#include "creatures/enemies/tombstone_cards.h"
#include "creatures/enemies/tutorial_enemy.h"
#include "creatures/enemies/weak_enemy.h"
#include "tables/cards_info.h"

namespace {

using namespace EnemyId;

constexpr float kBossSize = 110;
constexpr float kBossLift = 6;  // pixels: it towers over its card, clear of its numbers
constexpr int kLastStageWithoutGuards = 32;
constexpr float kRimSize = 110;

// Beaten bosses return as the castle's guards, and then look like any other monster.
bool LooksLikeBoss(int id) {
    // These two keep the boss look on any stage. The others lose it past stage 32: Crab looks like
    // a boss on stage 32 and like an ordinary monster on stage 33. GameManager::instance is read
    // only for those others, and must exist by then.
    if (id == ExplodingDragon || id == DemonKing) return true;
    return id >= Crab && GameManager::instance->level <= kLastStageWithoutGuards;
}

// Works from enemy.id, so the card must have its id before this is called. Second forms go through
// here too and get the same size and lift as the first.
SceneObject& AddFigure(const EnemyCards& enemy, CardFace& face, Sprite sprite) {
    if (!LooksLikeBoss(enemy.id)) return face.LivingFigure(sprite);
    SceneObject& figure = face.LivingFigure(sprite, kBossSize);
    figure.localPosition.y += kBossLift * kit::kPixel;
    return figure;
}

// Two flames beside it, for as long as it smoulders.
void AddEmbers(const EnemyCards& enemy, CardFace& face) {
    // The flames start hidden, and ShowWhile follows isBurning from then on. The condition holds a
    // reference to the enemy, so the embers must not outlive it.
    SceneObject& embers = kit::Hidden(face.base.AddChild("Embers"));
    embers.layer = layer::kStatuses;
    kit::Bob(kit::Picture(embers, "effects/flame", {{-36, -4}, Vec2(34)}).Object(), 0.06f, 0.8f);
    kit::Bob(kit::Picture(embers, "effects/flame", {{37, 4}, Vec2(28)}).Object(), 0.06f, 0.8f, 0.5f);
    kit::ShowWhile(embers, [&enemy] { return enemy.isBurning; });
}

void AddWarning(EnemyCards& enemy, CardFace& face) {
    enemy.warningSign = face.Sign("signs/warning", CardFace::kUpperLeft, 34);
    kit::Bob(*enemy.warningSign, 0.1f, 0.6f);
}

// Beneath the warning, since the other corner is where the bosses hold their gear.
void AddBossSign(EnemyCards& boss, CardFace& face) {
    boss.BossSign = face.Sign("signs/boss", CardFace::kUpperLeft + Vec2(-5, 5), 28);
    // A returning guard gets the sign as well, but switched off, so BossSign is set for each boss.
    boss.BossSign->SetActive(LooksLikeBoss(boss.id));
}

// The rim cannot be seen until an elite's gold gives it a colour.
void AddEliteSigns(EnemyCards& enemy, CardFace& face) {
    Image& rim = kit::Picture(face.base, "cards/card_rim", {.size = Vec2(kRimSize)});
    rim.Object().name = "EnemyBase";
    rim.color = kTransparent;
    enemy.EliteSign = face.Sign("signs/elite", CardFace::kUpperRight);
}

// What every enemy has.
CardFace Dress(EnemyCards& enemy, int id, Sprite sprite) {
    // Tag and family can differ: a Crab on stage 33 keeps bossTag but wears the Enemy family.
    const bool boss = id >= Crab;
    CardFace face(enemy, id, LooksLikeBoss(id) ? CardFamily::Boss : CardFamily::Enemy);
    face.root.tag = boss ? Cards::bossTag : Cards::enemyTag;
    enemy.role = AddFigure(enemy, face, sprite);
    if (boss) AddBossSign(enemy, face);
    enemy.skillSign = face.Sign("signs/action", CardFace::kUpperLeft, 34);

    const Badge hitPoints = face.HitPoints();
    enemy.hpTextObj = hitPoints.object;
    enemy.hpText = hitPoints.text;
    // The id needs a row in CardsInfo. With an AP of 0 no attack badge is made here and apText
    // stays as it was.
    if (CardsInfo::GetData(id)->AP > 0) enemy.apText = face.Attack().text;
    AddEmbers(enemy, face);
    face.AddEffects();
    return face;
}

// The usual grave step runs first, because it adds the TombstoneCards and buries a slime spider;
// the line after it replaces that with buriedId. The old step is copied into the new one before
// grave.build is overwritten.
Template GraveOf(int buriedId) {
    Template grave = EnemyTemplate(Grave);
    grave.build = [build = grave.build, buriedId](SceneObject& root) {
        build(root);
        root.Get<TombstoneCards>().resurrectionEnemy = EnemyTemplate(buriedId);
    };
    return grave;
}

// What some kinds have besides.

void Equip(EnemyCards&, CardFace&) {}

void Equip(StealMoneyEnemy& thief, CardFace&) {
    thief.stealMoney = StealMoneyEffect();
}

void Equip(RemoteEnemy& archer, CardFace& face) {
    AddWarning(archer, face);
    archer.bullet = BulletEffect(archer.id == MageSkeleton ? "effects/bolt" : "effects/arrow");
}

// An enemy that names its grave, which names the enemy again, does not loop: GraveOf only makes a
// template, and the next one is made when that grave is built.
void Equip(ResurrectionEnemy& enemy, CardFace&) {
    enemy.tomeStoneCard = GraveOf(enemy.id);
}

void Equip(TombstoneCards& grave, CardFace&) {
    grave.resurrectionEnemy = EnemyTemplate(SlimeSpider);
}

// Both forms exist from the start, the second one hidden along with the attack icon and its
// number. apText is pointed at this hidden number, whatever AP the table gives.
void Equip(EvolutionEnemy& slime, CardFace& face) {
    slime.role1 = slime.role;
    slime.role2 = kit::Hidden(AddFigure(slime, face, "enemies/variant_slime_evolved"));
    const Badge attack = face.Attack();
    slime.sword = kit::Hidden(attack.icon->Object());
    slime.apText = kit::Hidden(attack.text);
}

void Equip(BossLv1& crab, CardFace&) {
    crab.stealMoney = StealMoneyEffect();
}

void Equip(BossLv7& king, CardFace&) {
    king.skeleton = EnemyTemplate(TombSkeleton);
}

void Equip(BossLv8& king, CardFace& face) {
    king.role1 = king.role;
    king.role2 = kit::Hidden(AddFigure(king, face, "bosses/mutant_king_evolved"));
}

void Equip(BossLv10& dragon, CardFace& face) {
    // The pill and the three marks share this height, so they move together.
    constexpr float kFuseHeight = 56;  // above its eyes
    AddWarning(dragon, face);
    // The marks are the colour of its head, and need a dark ground.
    kit::Picture(face.badges, "ui/pill_white", {{0, kFuseHeight}, {60, 24}}).color = kit::kInk;
    dragon.time1 = face.FusePip(1, kFuseHeight);
    dragon.time2 = face.FusePip(2, kFuseHeight);
    dragon.time3 = face.FusePip(3, kFuseHeight);
}

// Equip is chosen at compile time by Kind, and a kind without its own overload falls back to that
// of a base, in the end the empty one. A new overload has to stand above this template, or Build
// does not find it and quietly uses the fallback.
template <class Kind>
void Build(SceneObject& root, int id, Sprite sprite) {
    Kind& enemy = root.Add<Kind>();
    CardFace face = Dress(enemy, id, sprite);
    // A plain if is enough, since AddWarning takes any EnemyCards and so compiles for every Kind.
    // RemoteEnemy and BossLv10 ask for their sign in Equip.
    if (std::derived_from<Kind, WarningEnemy>) AddWarning(enemy, face);
    if (!enemy.IsBoss()) AddEliteSigns(enemy, face);
    Equip(enemy, face);
}

struct Row {
    int id;
    const char* picture;
    void (*build)(SceneObject& root, int id, Sprite sprite);
};

constexpr Row kEnemies[] = {
    {Slime, "enemies/slime", Build<EnemyCards>},
    {SwordSlime, "enemies/sword_slime", Build<AttackEnemy>},
    {TombSkeleton, "enemies/tomb_skeleton", Build<AttackEnemy>},
    {PirateSkeleton, "enemies/pirate_skeleton", Build<AttackEnemy>},
    {ArmoredKnight, "enemies/armored_knight", Build<AttackEnemy>},
    {RegeneratingSlime, "enemies/regenerating_slime", Build<SelfHealingEnemy>},
    {BakaFlowerBud, "enemies/baka_flower_bud", Build<SelfHealingEnemy>},
    {LuminousSpider, "enemies/luminous_spider", Build<SelfHealingEnemy>},
    {MagnetizedSlime, "enemies/magnetized_slime", Build<StealMoneyEnemy>},
    {GraveRobber, "enemies/grave_robber", Build<StealMoneyEnemy>},
    {HealingSlime, "enemies/healing_slime", Build<DoctorEnemy>},
    {EvolvedHealingSlime, "enemies/evolved_healing_slime", Build<DoctorEnemy>},
    {LittleGhost, "enemies/little_ghost", Build<WeakEnemy>},
    {Ghost, "enemies/ghost", Build<WeakEnemy>},
    {RobeGhost, "enemies/robe_ghost", Build<WeakEnemy>},
    {EvolvedArcherSlime, "enemies/evolved_archer_slime", Build<RemoteEnemy>},
    {ArcherSkeleton, "enemies/archer_skeleton", Build<RemoteEnemy>},
    {MageSkeleton, "enemies/mage_skeleton", Build<RemoteEnemy>},
    {ArmoredArcher, "enemies/armored_archer", Build<RemoteEnemy>},
    {VenomousHornet, "enemies/venomous_hornet", Build<PoisonEnemy>},
    {PoisonousLizard, "enemies/poisonous_lizard", Build<PoisonEnemy>},
    {PoisonousTurtleLizard, "enemies/poisonous_turtle_lizard", Build<PoisonEnemy>},
    {EvolvedBombSlime, "enemies/evolved_bomb_slime", Build<BoomEnemy>},
    {BombSpider, "enemies/bomb_spider", Build<BoomEnemy>},
    {BombSkeleton, "enemies/bomb_skeleton", Build<BoomEnemy>},
    {PoisonousSkeleton, "enemies/poisonous_skeleton", Build<MakePoisonEnemy>},
    {SealBird, "enemies/seal_bird", Build<SealEnemy>},
    {SlimeSpider, "enemies/slime_spider", Build<ResurrectionEnemy>},
    {SlimeSkeleton, "enemies/slime_skeleton", Build<ResurrectionEnemy>},
    {ArmoredSlimeKnight, "enemies/armored_slime_knight", Build<ResurrectionEnemy>},
    {VariantSlime, "enemies/variant_slime", Build<EvolutionEnemy>},
    {Grave, "enemies/grave", Build<TombstoneCards>},
    {SpikedTurtle, "enemies/spiked_turtle", Build<AntiInjuryEnemy>},
    {ChestMonster, "enemies/chest_monster", Build<BoxEnemy>},
    {Gargoyle, "enemies/gargoyle", Build<QuickAttackEnemy>},
    {BlackBear, "enemies/black_bear", Build<ImmuneEnemy>},
    {Crab, "bosses/crab", Build<BossLv1>},
    {SlimeKing, "bosses/slime_king", Build<BossLv2>},
    {PoisonousSpider, "bosses/poisonous_spider", Build<BossLv3>},
    {BlueSkeleton, "bosses/blue_skeleton", Build<BossLv4>},
    {GrimReaper, "bosses/grim_reaper", Build<BossLv5>},
    {HeavilyArmoredKnight, "bosses/heavily_armored_knight", Build<BossLv6>},
    {SkeletonKing, "bosses/skeleton_king", Build<BossLv7>},
    {MutantKing, "bosses/mutant_king", Build<BossLv8>},
    {ExplodingDragon, "bosses/exploding_dragon", Build<BossLv10>},
    {DemonKing, "bosses/demon_king", Build<BossLv9>},
};

}  // namespace

// The first row with the id wins, and an unknown id gives an empty template.
Template EnemyTemplate(int cardId) {
    for (const Row& row : kEnemies) {
        if (row.id != cardId) continue;
        // The step may hold the row by reference, because kEnemies lasts as long as the program.
        return {std::string(Sprite(row.picture).Name()),
                [&row](SceneObject& root) { row.build(root, row.id, row.picture); }};
    }
    return {};
}

Template TutorialEnemyTemplate(bool withKey) {
    // Goes straight to Dress with the id of a Slime, so it uses that entry of the card table but
    // gets no elite signs and no Equip.
    return {"TutorialEnemy", [withKey](SceneObject& root) {
                Dress(root.Add<TutorialEnemy>(withKey), Slime, "enemies/slime");
            }};
}
