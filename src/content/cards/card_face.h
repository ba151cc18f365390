// What every card on the board looks like: a coloured face, a figure, and badges in its corners.
#pragma once

#include "content/kit/widgets.h"

class Cards;

enum class CardFamily { Hero, Enemy, Boss, Item, Hazard, Building, Path };

// A number on a card. `object` rests at the scale 0.3 that the label pulse returns to.
struct Badge {
    SceneObject& object;
    Text& text;
    Ref<Image> icon;
};

class CardFace {
public:
    static constexpr float kFigureSize = 92;  // pixels
    static constexpr Vec2 kLowerLeft{-35, -36};
    static constexpr Vec2 kLowerRight{35, -36};
    static constexpr Vec2 kUpperLeft{-39, 39};
    static constexpr Vec2 kUpperRight{39, 39};

    // Gives the card's object its collider and its face, and the card its id.
    CardFace(Cards& card, int id, CardFamily family);

    // A picture in the middle of the card, whose object has the Image and rests at scale 1.
    SceneObject& Figure(Sprite sprite, float size = kFigureSize);
    // The same for a creature: it takes tints well, and its object has the Animator that makes it breathe.
    SceneObject& LivingFigure(Sprite sprite, float size = kFigureSize);

    // A number alone in the lower right corner: a weapon's power, a coin's worth.
    Badge Number();
    // A number on a heart in the lower right corner.
    Badge HitPoints();
    // An icon with a number beside it in the lower left corner.
    Badge Attack();
    // Any other badge; its icon lies at `iconOffset` from the number, which shrinks to stay within `room`
    // where that is given.
    Badge AddBadge(Vec2 at, Sprite icon, Vec2 iconOffset, const kit::TextLook& look, Vec2 room = {});
    // A small picture above the figure, hidden at first.
    SceneObject& Sign(Sprite sprite, Vec2 at = kUpperLeft, float size = 30);
    // The countdown mark `number`, from 1 to 3, along the card's top edge.
    SceneObject& FusePip(int number, float height = 42);

    // The child with the EffectManager, which becomes the card's `effect`.
    void AddEffects();

    SceneObject& root;
    SceneObject& body;    // all that is seen of the card; it grows into place while the collider stays put
    SceneObject& base;    // the face, in pixels, below the figure
    SceneObject& badges;  // in pixels, above the figure

private:
    SceneObject& FigurePlace(Sprite sprite, float size);

    Cards& card;
};
