// The engine's own sample, and what the program lays over any scene.
#include "app/overlays/ad_clip.h"
#include "app/overlays/save_banner.h"
#include "play/sample_scene.h"
#include "play/tour.h"

TOUR_STOP_IN(sample, InstallSampleScene) {
    // The installed scene has to run before its objects are looked up and used; the other stops
    // here begin in the same way.
    game.Step(2);
    game.ScrollTo(game.Get("Row7"));
    game.Tap("Toss");
    game.Wait(0.4f);
    Snap("engine_sample");
}

TOUR_STOP_IN(ad_clip, InstallSampleScene) {
    game.Step(2);
    AdClip::Play();
    // The first picture falls in the middle of the clip, the second 5.3 s after its start, once it
    // counts as watched.
    game.Wait(2.3f);
    Snap("overlay_ad_clip");
    game.Wait(3);
    Snap("overlay_ad_clip_watched");
}

TOUR_STOP_IN(save_banner, InstallSampleScene) {
    game.Step(2);
    for (const auto& [notice, name] : {std::pair{SaveNotice::Restored, "overlay_save_banner_restored"},
                                       {SaveNotice::StartedAfresh, "overlay_save_banner_afresh"},
                                       {SaveNotice::CannotWrite, "overlay_save_banner_cannot_write"},
                                       {SaveNotice::WritingAgain, "overlay_save_banner_writing_again"}}) {
        // The notices follow one another in one scene without being closed, so each picture is
        // taken a second after its own notice.
        ShowSaveBanner(notice);
        game.Wait(1);
        Snap(name);
    }
}
