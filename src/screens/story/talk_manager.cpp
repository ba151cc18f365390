/*
 * InitTalk copies a dialogue from the table, and LoadTalkMessage then types one line per request.
 * Requests come from the cut-scene's events and, while `isTalk` is set, from taps. TypeLine moves
 * `talkIndex` on, so the next request names the following line.
 */
#include "screens/story/talk_manager.h"

#include "engine/base/utf8.h"
#include "engine/input/input.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "screens/story/animation_event_test.h"
#include "screens/ui_manager.h"

namespace {

constexpr float kSecondsPerCharacter = 0.05f;

}  // namespace

void TalkManager::InitTalk() {
    talkIndex = 0;
    talks.clear();
    const std::vector<Talk>* lines = Talk::GetData(talkNum);
    if (!lines) return;
    talks = *lines;
    // Dialogues count from 1 and backgrounds from 0: dialogue 3 shows `bgAvs` 2.
    SetBGAv(talkNum - 1);
}

void TalkManager::LoadTalkMessage(int num) {
    if (num == std::ssize(talks)) return Skip();
    const Talk& line = talks.at(num);
    if (num == 0) return TypeLine(line, *talkText0);

    skipButton->Show();
    // A paused cut-scene goes on first, and the line is asked for again.
    Animator& cutScene = *AnimationEventTest::instance->animator;
    // Nothing is typed and `talkIndex` stays, so the next request names the same line.
    if (cutScene.speed != 1) {
        cutScene.speed = 1;
        return;
    }
    SetAV(line.role);
    TypeLine(line, *talkText);
}

void TalkManager::TypeLine(const Talk& line, Text& text) {
    autoTalkText = text;
    word = line.say;
    // Time grows with length: 20 UTF-16 units take 1 second.
    tween = text.TypeOut(word, static_cast<float>(Utf16Length(word)) * kSecondsPerCharacter);
    ++talkIndex;
}

void TalkManager::Update() {
    if (!isTalk || !Input::PointerDown()) return;
    if (autoTalkText->GetText() == word) return LoadTalkMessage(talkIndex);
    // Stopped first, so that the typing cannot write over the full line set next.
    tween.Kill();
    autoTalkText->SetText(word);
}

void TalkManager::Skip() {
    UIManager& ui = *UIManager::instance;
    ui.conversationUI->Hide();
    isTalk = false;
    talkText->SetText({});
    talkText0->SetText({});
    ClearAV();
    skipButton->Hide();
    ui.SetTransition();
}

void TalkManager::SetAV(int num) {
    ClearAV();
    avs.at(num - 1)->Show();
}

void TalkManager::ClearAV() {
    for (const auto& portrait : avs)
        portrait->Hide();
}

void TalkManager::SetBGAv(int num) {
    ClearBGAv();
    bgAvs.at(num)->Show();
}

void TalkManager::ClearBGAv() {
    for (const auto& background : bgAvs)
        background->Hide();
}
