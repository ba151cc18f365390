// The base of every card on the board: the grid and its probe, taps and long presses, the operations
// through which cards act on each other, and the ways in which a card leaves.
#pragma once

#include <string>
#include <vector>

#include "board/cards/weapon.h"
#include "board/direction.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/scene_object.h"

class EffectManager;
class EnemyCards;

class Cards : public Component, public PressHandler {
public:
    using AttackWay = ::AttackWay;
    using Property = ::Property;

    // The board's measures, in world units.
    static constexpr float cardX = 0.63f;
    static constexpr float cardY = 0.63f;
    static constexpr float spaceBetween = 0.05f;
    static constexpr float spaceBetweenCardX = 0.68f;
    static constexpr float spaceBetweenCardY = 0.68f;
    static constexpr float firstCardX = -1.02f;
    static constexpr float firstCardY = 1.62f;
    // Seconds between a card's puff of smoke and what takes its place.
    static constexpr float disappearTime = 0.05f;

    static constexpr const char* heroTag = "HeroCard";
    static constexpr const char* enemyTag = "EnemyCards";
    static constexpr const char* bossTag = "BossCards";
    static constexpr const char* stairTag = "StairCard";
    static constexpr const char* bloodTag = "BloodCards";
    static constexpr const char* poisonTag = "PoisonCards";
    static constexpr const char* armTag = "ArmsCards";
    static constexpr const char* flamethrowerTag = "FlamethrowerCards";

    // To the neighbouring cells, in the world.
    static constexpr Vec3 dirLeft{-spaceBetweenCardX, 0, 0};
    static constexpr Vec3 dirRight{spaceBetweenCardX, 0, 0};
    static constexpr Vec3 dirUp{0, spaceBetweenCardY, 0};
    static constexpr Vec3 dirDown{0, -spaceBetweenCardY, 0};
    // The same in the grid, whose y grows downwards: `dirUpGrid` leads a row down the screen.
    static constexpr Vec2 dirLeftGrid{-1, 0};
    static constexpr Vec2 dirRightGrid{1, 0};
    static constexpr Vec2 dirUpGrid{0, 1};
    static constexpr Vec2 dirDownGrid{0, -1};

    // The grid.
    static Vec2 GridToWorld(int x, int y);
    static Vec2 GridToWorld(Cell cell) { return GridToWorld(cell.x, cell.y); }
    static Vec2 WorldToGrid(float x, float y);
    static Cell CellAt(Vec2 position);
    static Vec3 WorldOffset(Direction direction);

    // The card on a cell, or null. One destroyed in this step is found only while nothing has replaced it.
    static Cards* FindCard(int x, int y);
    static Cards* FindCard(Cell cell) { return FindCard(cell.x, cell.y); }
    static Cards* GetLeftCard(int x, int y) { return FindCard(x - 1, y); }
    static Cards* GetRightCard(int x, int y) { return FindCard(x + 1, y); }
    static Cards* GetUpCard(int x, int y) { return FindCard(x, y - 1); }
    static Cards* GetDownCard(int x, int y) { return FindCard(x, y + 1); }
    // The neighbours that exist: up, down, left, right.
    static std::vector<Cards*> GetAroundCard(int x, int y);
    static bool FindHeroCard(int x, int y) { return GetHeroCard(x, y) != nullptr; }
    static Cards* GetHeroCard(int x, int y);
    static bool HeroCardAround(int x, int y);
    // The enemy that steps into the cell which the hero has left, or null.
    static EnemyCards* FollowEnemy(Vec2 heroPosBeforeMove);

    // This card's place.
    Vec3 Position() const { return Object().Position(); }
    Vec2 GridPosition() const;
    Cell GetCell() const { return CellAt(Position()); }
    Cards* Neighbour(Direction direction) const { return FindCard(GetCell() + Offset(direction)); }
    std::vector<Cards*> Neighbours() const;
    // The hero stands next to it.
    bool CanMove() const;
    bool HasTag(std::string_view tag) const { return Object().tag == tag; }
    bool IsEnemy() const { return HasTag(enemyTag) || HasTag(bossTag); }

    // What each kind answers in its own way.
    virtual void Test();
    void OnPress(const PointerEvent&) override;
    void OnRelease(const PointerEvent&) override;
    void OnPressCanceled() override { EndPress(); }
    // The hero steps towards the card. The base locks the board, unless the card is broken.
    virtual void CardEvent();
    virtual void BeHit_Boom(int /*power*/) {}
    virtual void BeHit_Attack(int /*power*/) {}
    virtual void BeHit_Other(int /*power*/) {}
    virtual void RemoveCard() {}

    // What a tap, a swipe or a key does: the card's event, unless it is on its way out.
    void Activate();
    void GetCardMessage();

    // A card leaves once. Whoever removes or replaces it claims it first, and does nothing when refused.
    bool BeginLeaving();
    bool IsLeaving() const { return leaving || Object().IsDoomed(); }
    // Gives the cell to the hero; also for a card that has claimed itself. If something has replaced the
    // card meanwhile, the hero stays and the turn ends.
    void DestroyAndMove();
    // Claims the card, then Vanish.
    void DieAnim();
    void DieAnim_Boom() { DieAnim(); }
    // For a card that is claimed: a puff of smoke, and a blank card in its place.
    void Vanish();
    // Claims the card and removes it in a puff of smoke. True when the caller must now fill its cell.
    bool Dissolve();
    void ShowDisappearEffect() const;
    // Another card on this one's cell; this one stays until it is removed.
    void ToBlank() const;
    void ToCoin() const;
    void ToBlood() const;
    void ToStair() const;

    // Explodes on the four cards around this one, which itself is not harmed.
    void BlastNeighbours(int power) const;
    // Where this card lies as the hero sees it; to the right unless it is one of the other neighbours.
    Direction DirectionFromHero() const;
    // The hero lunges towards this card.
    void GetDir() const;
    // The spear's thrust on this card, coming from the hero.
    void GetDir_DHSpear() const;
    // The answer of a card that shrugs a hit off.
    Sequence TestAnimation_Bug();

    int id = 0;  // in the card table
    std::string cardName;
    std::string cardMessage;
    AttackWay attackWay = AttackWay::Null;
    Property property = Property::Null;
    int money = 0;
    bool isBroken = false;
    bool isDown = false;
    float time = 0;  // for which it has been pressed
    Ref<EffectManager> effect;
    Ref<SceneObject> role;  // the picture

protected:
    // Times the long press.
    void Update() override;

    // The whole of most kinds' RemoveCard: leaves the registry and destroys the card's object.
    template <class Kind>
    void RemoveFrom(std::vector<Ref<Kind>>& registry) {
        std::erase_if(registry, [this](const Ref<Kind>& card) { return card.Get() == this; });
        Object().Destroy();
    }

private:
    void EndPress();

    bool leaving = false;
};
