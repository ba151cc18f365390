/*
 * Fades the logos in and out one after another, then shows the loader object, whose Awake starts
 * loading the home scene.
 */
#include "screens/startup/first_scene.h"

#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"

void RVLogoManager::Awake() {
    for (const LogoStruct& logo : logos) {
        // Hides all logos at once, so the later ones do not show while the first is playing.
        logo.animation->Fade(0, 0);
    }
}

Sequence RVLogoManager::activelogo() {
    for (const LogoStruct& logo : logos) {
        logo.animation->Fade(0, 0);
        co_await RealSeconds(logo.start_delay);
        logo.animation->Fade(logo.fadein, 1);
        // Fade does not wait, so this covers the fade and the hold: 0.5 and 2 make 2.5 seconds.
        co_await RealSeconds(logo.fadein + logo.dur);
        logo.animation->Fade(logo.fadeout, 0);
        co_await RealSeconds(logo.fadeout);
    }
    co_await EndOfFrame();
    dataLoader->Show();
}

Sequence DataLoader::PreLoadData() {
    co_await EndOfFrame();
    Application::LoadScene("home");
}
