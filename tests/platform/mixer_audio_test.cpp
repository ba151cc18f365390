#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include "platform/asset_files.h"
#include "support/captured_log.h"

namespace {

class MixerAudioTest : public testing::Test {
protected:
    static void UseDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    CapturedLog log;
    AssetFiles assets{FindAssetFolder()};
};

TEST_F(MixerAudioTest, OverlapsClipsButNotCopiesThatStartTogether) {
    UseDriver("dummy");
    MixerAudio audio(assets);
    audio.PlayMusic({"music/home"});
    audio.PlayOnce({"effects/boom"}, 1);
    for (int i = 0; i < 30; ++i) {
        audio.PlayOnce({"effects/get_coin"}, 1);
        audio.PlayOnce({"effects/nothing"}, 1);
    }
    EXPECT_THAT(Mix_Playing(-1), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("effects/nothing")));
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, IsSilentWithoutADevice) {
    UseDriver("none");
    MixerAudio audio(assets);
    audio.PlayMusic({"music/home"});
    audio.PlayOnce({"effects/boom"}, 1);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

}  // namespace
