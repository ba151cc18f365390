// The exploding dragon blasts the four cards around it every third turn, and counts down to it in plain
// sight.
#pragma once

#include "creatures/enemies/enemy_cards.h"

class BossLv10 : public EnemyCards {
public:
    int skillTime = 0;  // turns until the blast
    Ref<SceneObject> time1;
    Ref<SceneObject> time2;
    Ref<SceneObject> time3;

protected:
    void Start() override {
        EnemyCards::Start();
        skillTime = kFuseTurns;
    }

    void Act() override {
        if (isFreezing) return;
        if (--skillTime <= 0) {
            Boom();
            skillTime = kFuseTurns;
        }
        time1->SetActive(skillTime >= 1);
        time2->SetActive(skillTime >= 2);
        time3->SetActive(skillTime >= 3);
        SetWarning(skillTime == 1);
    }

private:
    static constexpr int kFuseTurns = 3;
    static constexpr int kBlast = 15;

    void Boom() { BlastNeighbours(kBlast); }
};
