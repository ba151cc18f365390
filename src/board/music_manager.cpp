/*
 * Sends clips to the audio port if their switch allows it, and keeps both switches among the
 * user's saved values. Start loads them, and each change is saved at once. The static players work
 * without an instance too, treating both switches as on.
 */
#include "board/music_manager.h"

#include <algorithm>
#include <array>

#include "board/game_manager.h"
#include "board/user_value.h"
#include "creatures/hero/hero_card.h"
#include "engine/ports/ports.h"

namespace {

constexpr std::string_view kMusicKey = "MusicState";
constexpr std::string_view kEffectKey = "EffectState";
constexpr float kEffectVolume = 1;
// Music that is switched on during a run goes by bands of its own, narrower than the maps'.
constexpr int kStagesPerResumedTrack = 6;

const std::array kMapTracks{&MusicManager::m_Map1, &MusicManager::m_Map2, &MusicManager::m_Map3,
                            &MusicManager::m_Map4, &MusicManager::m_Map5};

}  // namespace

void MusicManager::Start() {
    instance = this;
    LoadMessage();
}

void MusicManager::LoadMessage() {
    // One key answers for both, since SaveMessage writes them together.
    if (!UserValue(kMusicKey).Exists()) {
        musicState = effectState = kOn;
        SaveMessage();
    }
    musicState = UserValue(kMusicKey).Load();
    effectState = UserValue(kEffectKey).Load();
}

void MusicManager::SaveMessage() const {
    UserValue(kMusicKey).Save(musicState);
    UserValue(kEffectKey).Save(effectState);
}

void MusicManager::PlayEffectSound(const AudioClip& clip) {
    if (!instance || instance->effectState != kOff) CurrentPorts().audio.PlayOnce(clip, kEffectVolume);
}

void MusicManager::PlayMusic(const AudioClip& clip) {
    if (!instance || instance->musicState != kOff) CurrentPorts().audio.PlayMusic(clip);
}

void MusicManager::Music_Map(int index) {
    PlayMusic(*kMapTracks.at(index));
}

void MusicManager::ChangeMusicState() {
    if (musicState == kOn) {
        musicState = kOff;
        CurrentPorts().audio.StopMusic();
    } else {
        // Set before ResumeMusic, because PlayMusic would refuse the track while the switch is
        // off.
        musicState = kOn;
        ResumeMusic();
    }
    SaveMessage();
}

void MusicManager::ResumeMusic() {
    if (!HeroCard::instance) return Music_MainUI();
    // Stages 1 to 6 give band 0 and stage 7 gives 1. The endless level gives 98 / 6 = 16, which is
    // clamped to the last track, 4.
    const int band = (GameManager::instance->level - 1) / kStagesPerResumedTrack;
    Music_Map(std::clamp<int>(band, 0, kMapTracks.size() - 1));
}

void MusicManager::ChangeEffectState() {
    effectState = effectState == kOn ? kOff : kOn;
    SaveMessage();
}
