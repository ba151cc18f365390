// A run for trying creatures out: a hero who can take a beating, and turns in which the hero stands still.
#pragma once

#include <gtest/gtest.h>

#include "board/cards/board_cards.h"
#include "content/creatures/creature_templates.h"
#include "engine/ui/text.h"
#include "play/board_invariants.h"
#include "play/run_fixture.h"

using Rows = std::vector<std::string_view>;

class Arena : public RunFixture {
public:
    static constexpr int kFullHp = 50;

    using RunFixture::RunFixture;
    ~Arena() { EXPECT_EQ(log.errors, std::vector<std::string>{}); }

    // Lays the board out anew, with a hero who is whole, well and unarmed.
    void Set(const Rows& rows) {
        Lay(rows);
        HeroCard& hero = Hero();
        hero.hp = hero.maxHp = kFullHp;
        hero.SetArms(Property::Null, AttackWay::Null, 0);
        hero.Detoxification();
        hero.Unsealing();
    }

    void Pass(int turns = 1) {
        for (int turn = 0; turn < turns; ++turn) {
            Manager().UpdateAfter();
            ASSERT_TRUE(Settle());
            ASSERT_EQ(BoardFault(), "");
        }
    }

    void Hit(int x, int y, int power, AttackWay way = AttackWay::Normal, Property element = Property::Null) {
        Hero().SetArms(element, way, power);
        Play(x, y);
    }

    static int Wounds() { return kFullHp - Hero().hp; }
    static EnemyCards& Enemy(int x, int y) { return *Ref(At<EnemyCards>(x, y)); }
    static int Hp(int x, int y) { return Enemy(x, y).hp; }
};
