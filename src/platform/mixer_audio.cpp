#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "platform/asset_files.h"
#include "platform/owned.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 24;
constexpr int kAnyVoice = -1;
constexpr int kForever = -1;
// Leaves room for several sounds at once.
constexpr float kFullVolume = MIX_MAX_VOLUME * 0.8f;
// Copies of a clip that start together only add up to one that is too loud.
constexpr Uint64 kRepeatMilliseconds = 30;

// ALSA reports at length on stderr when a machine has no sound card, which is no fault.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    const int original = dup(STDERR_FILENO);
};

bool OpenDevice() {
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) == 0;
}

void WarnUnplayable(const AudioClip& clip) {
    Log::Warning(fmt::format("cannot play \"{}\": {}", clip.path, Mix_GetError()));
}

}  // namespace

struct MixerAudio::Output {
    struct Effect {
        Owned<Mix_Chunk, Mix_FreeChunk> samples;
        Uint64 notBefore = 0;
    };

    Owned<Mix_Music, Mix_FreeMusic> music;
    std::string track;  // the path of `music`
    std::map<std::string, Effect> effects;
};

MixerAudio::MixerAudio(const AssetFiles& assets) : assets(assets) {
    if (!OpenDevice()) {
        Log::Info(fmt::format("playing without sound: {}", SDL_GetError()));
        return;
    }
    output = std::make_unique<Output>();
    Mix_AllocateChannels(kVoices);
    Mix_VolumeMusic(static_cast<int>(kFullVolume));
}

MixerAudio::~MixerAudio() {
    if (output) {
        output.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The way home asks for its track twice, and must not be heard to start over.
void MixerAudio::PlayMusic(const AudioClip& clip) {
    if (output && output->music && output->track == clip.path) return;
    StopMusic();
    if (!output || !clip) return;
    output->track = clip.path;
    output->music.reset(Mix_LoadMUS(assets.ClipFile(clip).c_str()));
    if (!output->music || Mix_PlayMusic(output->music.get(), kForever) != 0) WarnUnplayable(clip);
}

void MixerAudio::StopMusic() {
    if (output) output->music.reset();
}

void MixerAudio::PlayOnce(const AudioClip& clip, float volume) {
    if (!output || !clip || volume <= 0) return;
    const auto [entry, isNew] = output->effects.try_emplace(clip.path);
    Output::Effect& effect = entry->second;
    if (isNew) {
        effect.samples.reset(Mix_LoadWAV(assets.ClipFile(clip).c_str()));
        if (!effect.samples) WarnUnplayable(clip);
    }
    const Uint64 now = SDL_GetTicks64();
    if (!effect.samples || now < effect.notBefore) return;
    effect.notBefore = now + kRepeatMilliseconds;

    int voice = Mix_GroupAvailable(kAnyVoice);
    if (voice < 0) voice = Mix_GroupOldest(kAnyVoice);
    Mix_Volume(voice, static_cast<int>(std::min(volume, 1.f) * kFullVolume));
    Mix_PlayChannel(voice, effect.samples.get(), 0);
}
