#include "screens/story/animation_event_test.h"

#include "engine/motion/animator.h"
#include "screens/story/talk_manager.h"

void AnimationEventTest::ShowText() {
    TalkManager& dialogue = *TalkManager::instance;
    // Set first, so that it is left clear when there is no further line and the dialogue ends.
    dialogue.isTalk = true;
    dialogue.LoadTalkMessage(dialogue.talkIndex);
}

void AnimationEventTest::StopAnim() {
    animator->speed = 0;
    ShowText();
}

void AnimationEventTest::ContinueAnim() {
    TalkManager::instance->isTalk = false;
    animator->speed = 1;
}
