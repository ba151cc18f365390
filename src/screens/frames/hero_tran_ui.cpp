/*
 * Shows one hero picture, plays the logo sound, waits, and then starts the run before closing
 * itself.
 */
#include "screens/frames/hero_tran_ui.h"

#include "board/game_manager.h"
#include "board/music_manager.h"
#include "engine/scene/scene_object.h"

void HeroTranUI::Init(const NoticeArgs& objects) {
    RVFrame::Init(objects);
    const int index = objects.Get<int>(1);
    // A negative, too large or empty index falls back to picture 0; with four pictures, index 4
    // shows the first.
    const bool hasPicture = index >= 0 && index < std::ssize(hero) && hero[index];
    for (int i = 0; i < std::ssize(hero); ++i) {
        if (hero[i]) hero[i]->SetActive(i == (hasPicture ? index : 0));
    }
    StartSequence(LogoAnim());
}

Sequence HeroTranUI::LogoAnim() {
    MusicManager::PlayEffectSound(MusicManager::a_Logo);
    co_await Seconds(kSeconds);
    GameManager::instance->GameStart();
    Close();
}
