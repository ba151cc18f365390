// Sound through SDL's mixer. Without an audio device the game is simply silent. The device is
// opened on another thread, because a sound server that does not answer must not hold up the game.
#pragma once

#include <chrono>
#include <future>
#include <memory>
#include <string>

#include "engine/ports/audio.h"

class AssetFiles;

class MixerAudio : public Audio {
public:
    explicit MixerAudio(const AssetFiles& assets);
    ~MixerAudio() override;

    void PlayMusic(const AudioClip& clip) override;
    void StopMusic() override;
    void PlayOnce(const AudioClip& clip, float volume) override;

    // Whether sound can be played, after waiting at most so long for the device.
    bool IsOpen(std::chrono::milliseconds patience = {});

private:
    struct Output;

    void StartTrack();

    const AssetFiles& assets;
    std::future<std::string> opening;  // gives why it failed, or nothing
    std::unique_ptr<Output> output;    // null without a device
    AudioClip track;                   // the music asked for
};
