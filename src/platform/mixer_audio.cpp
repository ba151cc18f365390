#include "platform/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <thread>
#include <utility>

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

constexpr std::chrono::milliseconds kPatienceAtExit{500};

void IgnoreReport(const char*, int, const char*, int, const char*, ...) {}

// ALSA reports at length on stderr when a machine has no sound card, which is no fault.
void SilenceAlsa() {
    using SetReporter = int (*)(decltype(&IgnoreReport));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    void* setReporter = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setReporter) reinterpret_cast<SetReporter>(setReporter)(IgnoreReport);
}

// The device is held to the clips' own format, so that none has to be resampled when it is first played.
std::string OpenDevice() {
    constexpr int kNoChanges = 0;
    SilenceAlsa();
    const bool opened =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, kNoChanges) == 0;
    std::string failure = opened ? "" : fmt::format("playing without sound: {}", SDL_GetError());
    SDL_TLSCleanup();  // SDL frees its error buffer by itself only on threads of its own making
    return failure;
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
    std::map<std::string, Effect> effects;
};

MixerAudio::MixerAudio(const AssetFiles& assets) : assets(assets) {
    std::packaged_task<std::string()> open(OpenDevice);
    opening = open.get_future();
    std::thread(std::move(open)).detach();
}

MixerAudio::~MixerAudio() {
    track = {};
    if (!IsOpen(kPatienceAtExit) && opening.valid()) return;
    if (output) {
        output.reset();
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::IsOpen(std::chrono::milliseconds patience) {
    if (!opening.valid() || opening.wait_for(patience) != std::future_status::ready) return output != nullptr;
    if (const std::string failure = opening.get(); !failure.empty()) {
        Log::Info(failure);
        return false;
    }
    output = std::make_unique<Output>();
    Mix_AllocateChannels(kVoices);
    Mix_VolumeMusic(static_cast<int>(kFullVolume));
    StartTrack();
    return true;
}

// The way home asks for its track twice, and must not be heard to start over.
void MixerAudio::PlayMusic(const AudioClip& clip) {
    const bool open = IsOpen();
    if (std::exchange(track, clip).path != clip.path && open) StartTrack();
}

void MixerAudio::StopMusic() {
    PlayMusic({});
}

void MixerAudio::StartTrack() {
    output->music.reset();
    if (!track) return;
    output->music.reset(Mix_LoadMUS(assets.ClipFile(track).c_str()));
    if (!output->music || Mix_PlayMusic(output->music.get(), kForever) != 0) WarnUnplayable(track);
}

void MixerAudio::PlayOnce(const AudioClip& clip, float volume) {
    if (!IsOpen() || !clip || volume <= 0) return;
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
