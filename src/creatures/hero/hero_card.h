// The card that the player controls, and the base of the five hero kinds. It holds the hit points, the one
// weapon slot, the skill counters, the statuses, and the bonuses that relics and picks write.
#pragma once

#include "board/cards/cards.h"
#include "engine/scene/sprite.h"
#include "engine/scene/template.h"

class Animator;
class HeroManager;
class Image;
class Text;
struct Touch;

class HeroCard : public Cards {
public:
    static inline Ref<HeroCard> instance;
    static inline float minSwipeDistance = 5.5f;   // screen pixels
    static constexpr Vec3 kRoleRest{0, 0.1f, 0};   // where the figure stands on its card
    static constexpr float kBreakSeconds = 0.15f;  // from the blow until a broken weapon leaves the hand

    // The animator trigger that puts a weapon into the figure's hand; empty for bare hands.
    static std::string WeaponTrigger(AttackWay way, Property element);

    // Labels.
    void UpdateText();
    void SetSkillText();

    // Damage, healing and death. A fallen hero is healed by nothing but Relive.
    void BeHit_Boom(int power) override;
    void BeHit_Attack(int power) override;
    void BeHitAnimStart();
    virtual void AddHp(int power);
    virtual void AddHpWithoutLog(int power);
    void Relive();

    // The weapon. Its power is both the damage of the next hit and what is left of it.
    virtual void SetArms(Property armsProperty, AttackWay armsAttackWay, int armsAttackPower);
    virtual void SetAttackPower(int power);
    virtual void SetProperty(Property element) { property = element; }
    virtual void SetAttackWay(AttackWay way) { attackWay = way; }
    virtual int GetAttackPower() const { return attackPower; }
    virtual Property GetProperty() const { return property; }
    virtual AttackWay GetAttackWay() const { return attackWay; }
    void SetSword(Property element) { ShowWeapon(AttackWay::Normal, element); }
    void SetBow(Property element) { ShowWeapon(AttackWay::Remote, element); }
    void SetWand(Property element) { ShowWeapon(AttackWay::Magic, element); }
    void SetDoubleheadSpear(Property element) { ShowWeapon(AttackWay::DoubleheadSpear, element); }
    void SetHammer(Property element) { ShowWeapon(AttackWay::Hammer, element); }
    void ArmsBroken();
    void SwingWeapon();

    // Statuses.
    virtual void SetPoison();
    virtual void Detoxification();
    void IsSealed();
    void Unsealing();
    void WeakAttackPower(int num) { weakPower += num; }
    void GetKey();

    // Activating a neighbour. None of these tests the input lock.
    void ClickCard(Direction direction);
    void ClickUpCard() { ClickCard(Direction::Up); }
    void ClickDownCard() { ClickCard(Direction::Down); }
    void ClickLeftCard() { ClickCard(Direction::Left); }
    void ClickRightCard() { ClickCard(Direction::Right); }
    void AutoPlay();

    // Moving, and the world's turn that follows.
    void MoveTo(Vec2 target);
    void MoveToInCave(Vec2 target);
    // Takes a random blank card off the board and tells where it lay.
    Vec2 FindBlankCard();
    void SignFollowEnemy();
    // Lets the world take its turn once a blow has been seen, whatever becomes of its target meanwhile.
    void EndTurnAfter(float seconds);

    void Lunge(Direction direction);
    void RoleToUpStart() { StartSequence(RoleToUp()); }
    void RoleToDownStart() { StartSequence(RoleToDown()); }
    void RoleToLeftStart() { StartSequence(RoleToLeft()); }
    void RoleToRightStart() { StartSequence(RoleToRight()); }

    // The hero's own step, last in the world's turn.
    virtual void UpdateTextAfter();
    // These show the pulse; each kind adds its effect.
    virtual void Skill();
    virtual void SecondSkill();

    virtual void GameOver() {}
    virtual void GameWin() {}
    virtual void SaveMessage();
    virtual void LoadMessage();
    void InitRelics();

    // A long press on the hero shows no card information.
    void OnPress(const PointerEvent&) override {}

    bool isPoisoning = false;
    bool isSealing = false;
    int sealTime = 0;
    int maxHp = 0;
    int hp = 0;
    int attackPower = 0;  // 0 is bare hands
    int skillCD = 0;      // a skill is ready when its counter has reached its target
    int skillCD_Set = 0;
    int secondSkillCD = 0;
    int skill2CD_Set = 0;
    int skillLevel = 0;
    int skill2Level = 0;
    int skill3Level = 0;
    int weakPower = 0;  // taken off the weapon at the end of the turn
    int burnAddHp = 0;  // healed by burns in this turn, and shown as one number at its end
    Vec2 touchStartPosition{0};
    bool isShieldSliding = false;  // the next end of a touch is ignored

    // From the template.
    Ref<SceneObject> hpTextObj;
    Ref<SceneObject> apTextObj;
    Ref<Text> hpText;
    Ref<Text> apText;
    Ref<SceneObject> sword;      // the weapon label's icon
    Ref<SceneObject> atkDown;    // takes its place while a weakening counts down
    Ref<SceneObject> heroDie;    // shown at the hero's death
    Ref<SceneObject> other;      // hidden then
    Ref<SceneObject> armsPoint;  // where a broken weapon flies from
    Ref<Animator> animator;
    Template arrow;
    Material hitMaterial = Material::Flash;
    Material outLineMaterial = Material::Outline;
    Material oldMaterial = Material::Normal;

    // Bonuses.
    int normalUp = 0;         // power of a picked-up sword, spear or hammer
    int remoteUp = 0;         // power of a picked-up bow or staff
    int cureNewLevel = 0;     // healed on each new floor
    int powerUpNewLevel = 0;  // weapon power on each new floor
    int fireUp = 0;           // burn damage
    int iceUp = 0;            // frozen turns
    int poisonUp = 0;         // the enemies' poison damage, while the poison relic is worn
    int wandEffectUp = 0;     // a staff's damage to the other enemies
    int maxHpUp = 0;
    bool revival = false;     // the next death is undone
    int poisonAddPower = 0;   // weapon power whenever poison bites
    int moneyUp = 0;          // coins from each coin card
    int cureWithoutArms = 0;  // healed after a bare-handed kill
    int recoverArms = 0;      // weapon power after a hit that leaves it whole
    int allArmsPowerUp = 0;   // power of any picked-up weapon
    int poisonArmsUp = 0;     // power of a picked-up poison weapon
    bool ignoreStab = false;
    bool ignorePosion = false;
    int ignoreBoom = 0;  // percent off blasts
    int bloodUp = 0;     // healed by each potion

    Sequence HPTextAnim();
    Sequence APTextAnim();

protected:
    // What a kind's creation step ends with.
    void BeginRun(const HeroManager& progress, int fullHp, int firstCooldown);
    // The hit points of every kind that wears relics.
    int StartHp(const HeroManager& progress) const;
    static int CooldownAt(int level);
    // Restarts a skill's counter and names the skill in a floating message.
    void SpendSkill(int& counter, const std::string& name);

private:
    void Update() override;
    void TrackTouch(const Touch& touch);

    Image& Figure() const;
    bool CanBeHealed() const { return hp > 0 && hp < maxHp; }
    void LoseHp(int power);
    void Heal(int power);
    void HealQuietly(int power);
    void ShowWeapon(AttackWay way, Property element);
    void Refill(Vec2 emptied);
    void ApplyWeakening();
    void SufferPoison();
    void CountCooldowns();

    Sequence BeHitAnim();
    Sequence ArmsBrokenAnim(Property element, AttackWay way);
    Sequence MoveAnimationBegin(Vec2 from, Vec2 target);
    Sequence MoveAnimationInCave(Vec2 target);
    Sequence WorldTurnAfter(float seconds);
    Sequence RoleTo(Direction direction);
    Sequence RoleToUp() { return RoleTo(Direction::Up); }
    Sequence RoleToDown() { return RoleTo(Direction::Down); }
    Sequence RoleToLeft() { return RoleTo(Direction::Left); }
    Sequence RoleToRight() { return RoleTo(Direction::Right); }
    Sequence WeakAnim(int startNum, int weakNum);
    Sequence SkillAnim();
};
