// The store's frame, and the home screen's button that opens it.
#pragma once

#include <vector>

#include "screens/frames/rv_frame.h"

class GiftBox;

class StoreUI : public RVFrame {
public:
    Ref<Button> closeButton;
    std::vector<Ref<GiftBox>> giftBoxes;

protected:
    void OnEnable() override { CloseOnClick(*closeButton); }
};

class MainUI : public Component {
public:
    Ref<Button> storeButton;

protected:
    void OnEnable() override;
};
