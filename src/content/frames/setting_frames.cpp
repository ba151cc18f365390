/*
 * Builds the settings dialog and the language dialog, and connects their buttons to SettingUI and
 * LanguageUI on the roots. The settings hold two switches, for music and for effects, each a
 * button with a sign for "off" laid over its icon. The languages are listed one to a row, with a
 * check mark on the one in use.
 */
#include "content/frames/frames.h"
#include "content/kit/dialog.h"
#include "framework/language/language_manager.h"
#include "screens/frames/setting_ui.h"

namespace {

constexpr Tr kSettings{"设置", "設定", "Settings"};
constexpr Tr kLanguage{"语言", "語言", "Language"};
// A player who cannot read the current language must still find the way to their own.
constexpr Tr kLanguageButton{"语言 / Language", "語言 / Language", "Language / 语言"};
constexpr Tr kWillQuit{"切换语言后将退出游戏，进度已保存。", "切換語言後將退出遊戲，進度已儲存。",
                       "The game quits when you choose a language. Your progress is saved."};

// Carries the two parts of a switch back to the builder; both belong to the scene, and this merely
// refers to them.
struct Switch {
    Button& button;
    SceneObject& offSign;
};

Switch AddSwitch(SceneObject& row, std::string name, Sprite icon, Key caption, float x) {
    Button& button = kit::IconButton(row, std::move(name), icon, kit::Neutral, {{x, 18}, {110, 104}});
    kit::Label(row, caption, {{x, -54}, {160, 30}});
    // The sign is a child of the button's face, so it moves with the face and covers the icon.
    return {button, kit::Picture(*button.face, "icons/off", {{0, 3}, Vec2(84)}).Object()};
}

// `ownName` is plain text and not a Tr, so each language is written in its own script whatever the
// current one is.
Button& AddLanguage(kit::Dialog& dialog, std::string name, const char* ownName,
                    LanguageManager::LanguageType language) {
    // Decided once, when the frame is built; the mark does not follow a later change while the
    // dialog is open.
    const bool inUse = language == LanguageManager::GetLanguageType();
    // Each call opens a new row, which stacks the languages. An empty Sprite stands for no icon.
    return dialog.ButtonRow().Add(std::move(name), ownName, kit::Neutral, inUse ? "icons/check" : Sprite());
}

}  // namespace

void BuildSettingFrame(SceneObject& root) {
    auto& frame = root.Add<SettingUI>();
    kit::Dialog dialog(root, kSettings);

    SceneObject& switches = dialog.Row(148);
    // The two switches mirror each other about the middle: centres at -85 and 85 and a width of
    // 110 leave a gap of 60.
    const Switch music = AddSwitch(switches, "MusicButton", "icons/music", Key("音乐"), -85);
    const Switch effects = AddSwitch(switches, "EffectButton", "icons/sound", Key("音效"), 85);
    frame.musicButton = music.button;
    frame.musicStopSign = music.offSign;
    frame.effectButton = effects.button;
    frame.effectStopSign = effects.offSign;

    frame.languageButton =
        dialog.ButtonRow().Add("LanguageButton", kLanguageButton, kit::Neutral, "icons/language");
    frame.closeButton = dialog.CloseButton();
}

void BuildLanguageFrame(SceneObject& root) {
    auto& frame = root.Add<LanguageUI>();
    kit::Dialog dialog(root, kLanguage);
    using enum LanguageManager::LanguageType;
    frame.englishBtton = AddLanguage(dialog, "EnglishButton", "English", English);
    frame.chineseButton = AddLanguage(dialog, "ChineseButton", "简体中文", Chinese);
    frame.traditionalChineseButton =
        AddLanguage(dialog, "TraditionalChineseButton", "繁體中文", TraditionalChinese);
    dialog.Paragraph(kWillQuit, 2, {.size = 19, .color = kit::kPaleGold});
    frame.closeButton = dialog.CloseButton();
}
