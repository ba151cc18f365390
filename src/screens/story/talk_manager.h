// Plays the story dialogue that opens a region of the island: a line of narration, then spoken lines.
// A tap completes the line that is being typed, and the next tap asks for the next line.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/component.h"
#include "tables/talk.h"

class Text;

class TalkManager : public Component {
public:
    static inline Ref<TalkManager> instance;

    // Prepares dialogue `talkNum`; the cut-scene then asks for its first line.
    void InitTalk();
    // Shows line `num`, or after the last line ends the dialogue.
    void LoadTalkMessage(int num);
    // Ends the dialogue and lets the run begin.
    void Skip();
    void SetAV(int num);
    void ClearAV();
    void SetBGAv(int num);
    void ClearBGAv();

    int talkNum = 0;
    int talkIndex = 0;  // of the next line
    std::vector<Talk> talks;
    std::string word;  // the whole of the line that is being shown
    Tween tween;
    bool isTalk = false;  // taps advance the dialogue

    std::array<Ref<SceneObject>, 5> avs;  // the portraits, of role 1 first
    std::vector<Ref<SceneObject>> bgAvs;  // the backgrounds, of dialogue 1 first
    Ref<Text> talkText0;                  // for the narration
    Ref<Text> talkText;                   // for the speakers
    Ref<Text> autoTalkText;               // whichever is being typed into
    Ref<SceneObject> skipButton;

protected:
    // Its panel is shown in the very step in which the first dialogue is asked for.
    void Awake() override { instance = this; }

private:
    void Update() override;
    void TypeLine(const Talk& line, Text& text);
};
