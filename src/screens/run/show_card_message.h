// The panel that names and describes a card, a skill or a relic.
#pragma once

#include "engine/scene/component.h"

class Text;

class ShowCardMessage : public Component {
public:
    static inline Ref<ShowCardMessage> instance;

    // The panel holds the input lock only while it is shown.
    void ClosePanel();

    Ref<Text> cardNameText;
    Ref<Text> cardLevelText;
    Ref<Text> cardMessageText;

protected:
    void Start() override { instance = this; }
};
