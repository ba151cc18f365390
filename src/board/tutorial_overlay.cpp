/*
 * Hides the mask, sends the hero right, and shows the mask again 0.1 seconds later.
 */
#include "board/tutorial_overlay.h"

#include "creatures/hero/hero_card.h"

Sequence Test::StepRight() {
    constexpr float kUnmaskedSeconds = 0.1f;
    mask->Hide();
    HeroCard::instance->ClickRightCard();
    co_await Seconds(kUnmaskedSeconds);
    mask->Show();
}
