/*
 * Runs the mixer against SDL's substitute audio drivers, so no sound hardware is needed. A test
 * picks the driver before it constructs MixerAudio, then asks SDL_mixer what is really playing.
 * The drivers stand for a device that works, one that is absent and one that hangs while opening.
 */
#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/asset_files.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace {

constexpr std::chrono::seconds kPatience{20};

class MixerAudioTest : public testing::Test {
protected:
    // The override priority beats an SDL_AUDIODRIVER variable in the environment.
    static void UseDriver(const char* name) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, name, SDL_HINT_OVERRIDE);
    }

    CapturedLog log;
    AssetFiles assets{FindAssetFolder()};
};

TEST_F(MixerAudioTest, OverlapsClipsButNotCopiesThatStartTogether) {
    UseDriver("dummy");
    MixerAudio audio(assets);
    ASSERT_TRUE(audio.IsOpen(kPatience));
    audio.PlayMusic({"music/home"});
    audio.PlayOnce({"effects/boom"}, 1);
    for (int i = 0; i < 30; ++i) {
        audio.PlayOnce({"effects/get_coin"}, 1);
        audio.PlayOnce({"effects/nothing"}, 1);
    }
    // Thirty coins requested at once may occupy only a few channels. The missing clip is also
    // requested thirty times but warned about once.
    EXPECT_THAT(Mix_Playing(-1), testing::AllOf(testing::Ge(1), testing::Le(4)));
    EXPECT_THAT(log.warnings, testing::ElementsAre(testing::HasSubstr("effects/nothing")));
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerAudioTest, IsSilentWithoutADevice) {
    UseDriver("none");
    MixerAudio audio(assets);
    EXPECT_FALSE(audio.IsOpen(kPatience));
    audio.PlayMusic({"music/home"});
    audio.PlayOnce({"effects/boom"}, 1);
    EXPECT_THAT(log.warnings, testing::IsEmpty());
}

// The driver writes into a pipe, which cannot be opened until it has a reader.
TEST_F(MixerAudioTest, DoesNotWaitForADeviceThatHangsAndPlaysOnceItAnswers) {
    const TemporaryFolder folder;
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    setenv("SDL_DISKAUDIOFILE", pipe.c_str(), true);
    UseDriver("disk");
    MixerAudio audio(assets);
    audio.PlayMusic({"music/home"});
    audio.PlayOnce({"effects/boom"}, 1);
    // Asked without a time limit, IsOpen answers at once while the driver is still stuck on the
    // pipe.
    EXPECT_FALSE(audio.IsOpen());

    // The reader below closes at once, and writing to a pipe without a reader would otherwise kill
    // the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Opening the read end releases the driver's blocked open. The music requested before that has
    // to start afterwards.
    close(open(pipe.c_str(), O_RDONLY));
    ASSERT_TRUE(audio.IsOpen(kPatience));
    EXPECT_TRUE(Mix_PlayingMusic());
}

}  // namespace
