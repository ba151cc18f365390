// One offer of the store: coins for diamonds.
#pragma once

#include "engine/scene/component.h"

class Button;
class Text;

class GiftBox : public Component {
public:
    void Set() { UpdateUI(); }
    void UpdateUI();
    void UpdateStoreUI() { UpdateUI(); }
    void BuyCoin(int diamond, int coin);

    int giftID = 0;  // in the store table
    // Each text is optional.
    Ref<Text> nameText;
    Ref<Text> countText;
    Ref<Text> payCountText;
    Ref<Button> PayButton;

protected:
    void OnEnable() override;
    void Start() override { UpdateUI(); }
    void OnDisable() override;

private:
    void Pay();
};
