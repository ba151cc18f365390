// Sound through SDL's mixer. Without an audio device the game is simply silent.
#pragma once

#include <memory>

#include "engine/ports/audio.h"

class AssetFiles;

class MixerAudio : public Audio {
public:
    explicit MixerAudio(const AssetFiles& assets);
    ~MixerAudio() override;

    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void PlayOnce(const AudioClip& clip, float volume) override;

private:
    struct Output;

    const AssetFiles& assets;
    std::unique_ptr<Output> output;  // null without a device
};
