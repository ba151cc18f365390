// The settings frame with its two sound switches, and the language frame that it leads to.
#pragma once

#include "screens/frames/rv_frame.h"

class SettingUI : public RVFrame {
public:
    void Init(const NoticeArgs& objects) override;
    void UpdateMusicState();

    Ref<Button> closeButton;
    Ref<Button> musicButton;
    Ref<Button> effectButton;
    Ref<Button> languageButton;
    Ref<SceneObject> musicStopSign;
    Ref<SceneObject> effectStopSign;

protected:
    void OnEnable() override;

private:
    void ToggleMusic();
    void ToggleEffects();
};

// Choosing a language quits the game, so that the next start is in that language throughout.
class LanguageUI : public RVFrame {
public:
    Ref<Button> closeButton;
    Ref<Button> chineseButton;
    Ref<Button> englishBtton;
    Ref<Button> traditionalChineseButton;

protected:
    void OnEnable() override;
};
