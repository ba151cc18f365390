// The base of every monster and boss: its rolled numbers, how it takes damage and statuses, how it strikes,
// and how it dies. On its own it is the plain slime, which does nothing in its turn.
#pragma once

#include <string_view>

#include "board/cards/cards.h"
#include "engine/base/guarded_int.h"
#include "engine/scene/sprite.h"
#include "engine/scene/template.h"

class Image;
class Text;

class EnemyCards : public Cards {
public:
    void Test() override;
    // The fight.
    void CardEvent() override;
    void RemoveCard() override;
    // The enemy's turn: its statuses tick, and then it acts if it still lives.
    virtual void UpdateTextAfter();

    // Damage. Only the hero's weapon, which is BeHit_Attack, ends the player's move.
    void BeHit_Boom(int power) override;
    void BeHit_Attack(int power) override;
    void BeHit_Other(int power) override;
    virtual void BeHitWithArms(int power, AttackWay heroAttackWay, Property heroProperty);
    virtual void BeHitWithoutArms();
    // The assassin stands directly above this enemy.
    bool AssassinSkill() const;

    // Healing also cures poison. AddHP stops at `maxHP`.
    void AddHP(int hpPower);
    void AddHP_Over(int hpPower);

    // An enemy has one status at a time.
    virtual void SetPoison();
    virtual void SetBurn();
    virtual void SetFrozen();
    void Afflict(Property element);
    void StateClear();
    void FrozenClear();
    void BurnClear();
    void PoisonClear();

    void Lunge(Direction direction) { StartSequence(RoleTo(direction)); }
    void RoleToUpStart() { StartSequence(RoleToUp()); }
    void RoleToDownStart() { StartSequence(RoleToDown()); }
    void RoleToLeftStart() { StartSequence(RoleToLeft()); }
    void RoleToRightStart() { StartSequence(RoleToRight()); }

    void GetEnemyData();
    // Makes it an elite.
    void IsEliteEnemy();
    // Counts the kill, which makes the floor's key likelier.
    virtual void AddKeyEnemyRate();
    void UpdateText();
    bool IsBoss() const { return HasTag(bossTag); }
    // For a hero in this enemy's row or column.
    Direction TowardsHero() const;

    static SceneObject* FindChildByName(const SceneObject* parent, std::string_view childName);

    GuardedInt hp_Min;
    GuardedInt hp_Max;
    GuardedInt hp;  // the killing hit may take it below 0
    GuardedInt maxHP;
    GuardedInt enemyLevel;
    GuardedInt ap;
    bool isPoisoning = false;
    bool isBurning = false;
    bool isFreezing = false;
    int freezingTime = 0;
    int burningTime = 0;
    bool enemyWithKey = false;  // its death leaves the stairs
    bool isEliteEnemy = false;
    bool isAniming = false;
    Vec3 rolePos{0};

    // From the template.
    Ref<SceneObject> skillSign;
    Ref<SceneObject> warningSign;  // only on kinds that warn
    Ref<SceneObject> EliteSign;    // without it the enemy is never an elite
    Ref<SceneObject> BossSign;
    Ref<SceneObject> hpTextObj;
    Ref<Text> hpText;
    Ref<Text> apText;  // only on kinds that deal damage
    Ref<SceneObject> cardBase;
    Material myMaterial = Material::Flash;

protected:
    void Start() override;
    // What the kind does in its turn, frozen or not.
    virtual void Act() {}

    // Pieces that the kinds' actions are made of.
    bool IsBesideHero() const { return CanMove(); }
    void SetWarning(bool shown);
    void GetDir_Enemy();          // lunges at the hero
    void StrikeHero(int damage);  // with a lunge
    void ShowAction();
    void Steal(const Template& coins, int amount);
    // Heals the first wounded enemy on the board by this one's level; false when nobody is wounded.
    bool HealFirstWounded();
    // It is the last enemy on the board, and has been there for more than a turn.
    static bool IsReadyToEvolve(int liveTurn);
    // Triples the hit points and swaps the figure.
    void Evolve(SceneObject& newFigure);
    static void ShrugOffStatus();
    // A shot that points left until it is turned.
    static void Shoot(const Template& shot, Vec3 from, Direction direction);

    // Takes `power` off the hit points and floats the number `shown`.
    void LoseHp(int power, int shown);
    void LoseHp(int power);
    // A flinch or a death. The first is for the hero's weapon, and leads to the world's turn.
    void BeHitAnim();
    void BeHitAnim_Other();

    // What takes the cell of an enemy that does not leave the stairs.
    virtual void LeaveRemains();
    // Kinds that leave something else than loot leave it after a bare-handed kill too.
    virtual bool AlwaysLeavesRemains() const { return false; }
    // After a bare-handed kill, the stairs rise only once the dust of the death has settled.
    virtual bool RaisesStairsLate() const { return false; }

private:
    void RollKey(int draw);
    void RollHitPoints();
    bool IsFinalBoss() const;

    void Attack(int power, AttackWay way, Property element);
    void ShowWeaponHit(AttackWay way);
    void GetDir_Arrow() const;

    Image& Figure() const;
    void TickPoison();
    void TickFreeze();
    void TickBurn();

    // Every death begins with it; false when the card is already on its way out.
    bool Die();
    bool LeavesStairs() const;
    void FillCell();
    Sequence EnemyDieAnim();              // by the hero's weapon
    void EnemyDieAnim_Other();            // by anything but the hero's own blow, so without a world's turn
    Sequence EnemyDieAnim_Key();          // of a key carrier, by bare hands
    Sequence EnemyDieAnim_WithoutArms();  // the hero takes the cell

    Sequence Flinch();
    void HPTextAnim();
    Sequence SkillSignAnim();
    Sequence RoleTo(Direction direction);
    Sequence RoleToUp() { return RoleTo(Direction::Up); }
    Sequence RoleToDown() { return RoleTo(Direction::Down); }
    Sequence RoleToLeft() { return RoleTo(Direction::Left); }
    Sequence RoleToRight() { return RoleTo(Direction::Right); }

    bool isWarning = false;
    SequenceHandle actionSign;
};
