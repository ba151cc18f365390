/*
 * The only behaviour defined here is a debug message.
 */
#include "board/cards/tutorial_blank_card.h"

#include "engine/base/log.h"

void TutorialBlankCard::Test() {
    Log::Debug("success");
}
