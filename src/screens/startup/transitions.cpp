/*
 * Each cover starts its sequence in OnEnable, so every showing runs it again. The music or the run
 * is started while the cover is still up, and hiding comes last.
 */
#include "screens/startup/transitions.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/scene/scene_object.h"

namespace {

constexpr float kLogoSeconds = 1.5f;
constexpr float kOpeningPanelSeconds = 1.2f;

}  // namespace

Sequence Transition::Anim() {
    co_await Seconds(kSeconds);
    MusicManager::Music_MainUI();
    Object().Hide();
}

Sequence TransitionLogo::LogoAnim() {
    MusicManager::PlayEffectSound(MusicManager::a_Logo);
    co_await Seconds(kLogoSeconds);
    GameManager::instance->GameStart();
    Object().Hide();
}

Sequence OpeningPanel::OpeningPanelAnim() {
    co_await Seconds(kOpeningPanelSeconds);
    Object().Hide();
}
