// The three slots in which relics are worn: two for ordinary relics, the third for a rare one.
#pragma once

#include "engine/scene/component.h"

class GameManager;
class Image;

class RelicsBox : public Component {
public:
    static constexpr int kEmpty = 99;

    // The run controller's fields for the objects that show this slot during a run.
    struct RunDisplay {
        Ref<SceneObject>& box;
        Ref<Image>& image;
    };

    explicit RelicsBox(int slot) : slot(slot) {}

    RunDisplay DisplayIn(GameManager& game) const;
    bool HoldsRareRelics() const { return slot == 3; }

    // Owned, and worn in no slot.
    static bool CanWear(int relicNumber);

    // Opens the list that this slot takes its relic from.
    void ChooseRelicsBox();
    void CloseRelicsBox();
    // A slot that holds a relic is never emptied again.
    void ChangeRelics(int newRelicsNum);
    void SetRelicsBox_GameUI(int num);
    // Wears the saved relic.
    void LoadMessage();
    void SaveMessage();

    const int slot;  // 1 to 3
    int relicsNum = kEmpty;
    Ref<SceneObject> relicsImage;
};

template <int Slot>
class NumberedRelicsBox : public RelicsBox {
public:
    static inline Ref<RelicsBox> instance;

    NumberedRelicsBox() : RelicsBox(Slot) {}

protected:
    void Start() override { instance = this; }
};

using RelicsBox1 = NumberedRelicsBox<1>;
using RelicsBox2 = NumberedRelicsBox<2>;
using RelicsBox3 = NumberedRelicsBox<3>;
