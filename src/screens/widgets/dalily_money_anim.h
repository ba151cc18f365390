// Makes the daily reward's icon swell and shrink by turns while the reward is ready.
#pragma once

#include "engine/scene/component.h"

class DalilyMoneyAnim : public Component {
public:
    static inline Ref<DalilyMoneyAnim> instance;

    float time = 0;  // since it last turned round
    bool isAdd = false;
    bool isReady = false;

protected:
    void Start() override;

private:
    void Update() override;
};
