// Sound output: one looping music source and any number of overlapping one-shots.
#pragma once

#include <string>

// Names a sound file below the audio folder, without its extension: "effects/boom", "music/home".
struct AudioClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual void PlayMusic(const AudioClip& clip) = 0;
    virtual void StopMusic() = 0;
    virtual void PlayOnce(const AudioClip& clip, float volume) = 0;
};
