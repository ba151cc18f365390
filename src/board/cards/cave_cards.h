// The cave's card. The generator never places one, but any spawner may.
#pragma once

#include "board/cards/cards.h"
#include "engine/scene/template.h"

class CaveCards : public Cards {
public:
    void CardEvent() override;
    void RemoveCard() override;

    void ShowCave();
    void CaveOver();

    int num = 0;
    Template caveUI;

protected:
    void Start() override;
};
