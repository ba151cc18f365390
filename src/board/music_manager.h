// All of the game's music and sound effects, and the player's two switches for them.
#pragma once

#include <vector>

#include "engine/ports/audio.h"
#include "engine/scene/component.h"

// Keeps two independent switches and offers static players, so that callers need no reference to
// the component. Outside code can start music only through the named tracks or a map index, while
// an arbitrary clip goes through PlayEffectSound and obeys the effect switch.
class MusicManager : public Component {
public:
    // On is 0 and off is 1, so a state must be compared with these names: used as a condition, it
    // would be true when switched off. SaveMessage stores these very numbers, so swapping them
    // would reverse the choices already saved.
    static constexpr int kOn = 0;
    static constexpr int kOff = 1;

    // Set by Start just before the saved switches are loaded.
    static inline Ref<MusicManager> instance;

    // Before the login there are no switches yet, and everything plays.
    static void PlayEffectSound(const AudioClip& clip);
    // With the music off the request is dropped, not remembered. Switching it on later picks a
    // track from the state of the run instead.
    static void Music_MainUI() { PlayMusic(m_MainUI); }
    // The source file lists the same five clips in this order for Music_Map, so index 0 is this
    // track. Keep both in step.
    static void Music_Map1() { PlayMusic(m_Map1); }
    static void Music_Map2() { PlayMusic(m_Map2); }
    static void Music_Map3() { PlayMusic(m_Map3); }
    static void Music_Map4() { PlayMusic(m_Map4); }
    static void Music_Map5() { PlayMusic(m_Map5); }
    // The track of the map with this index, from 0 to 4.
    static void Music_Map(int index);

    // For a user without saved switches it first stores both as on, then reads them back like any
    // others.
    void LoadMessage();
    void SaveMessage() const;
    int GetMusicState() const { return musicState; }
    int GetEffectState() const { return effectState; }
    // Switching off stops the current track, and switching on starts one chosen anew.
    void ChangeMusicState();
    // Governs later effects; one that is already sounding is not stopped.
    void ChangeEffectState();

    // Holds kOn or kOff. Change it through ChangeMusicState, as a plain assignment neither saves
    // the choice nor stops or starts the music.
    int musicState = kOn;
    int effectState = kOn;
    std::vector<Ref<SceneObject>> musicStopSign;
    std::vector<Ref<SceneObject>> effectStopSign;

    // The map table in the source file keeps pointers to these clips, so they must remain static
    // objects.
    static inline const AudioClip m_MainUI{"music/home"};
    static inline const AudioClip m_Map1{"music/shore"};
    static inline const AudioClip m_Map2{"music/forest"};
    static inline const AudioClip m_Map3{"music/swamp"};
    static inline const AudioClip m_Map4{"music/walls"};
    static inline const AudioClip m_Map5{"music/castle"};

    static inline const AudioClip a_Logo{"effects/logo"};
    static inline const AudioClip a_NextFloor{"effects/next_floor"};
    static inline const AudioClip a_ArmsBroken{"effects/arms_broken"};
    static inline const AudioClip a_Poison{"effects/poison"};
    static inline const AudioClip a_OpenBox{"effects/open_box"};
    static inline const AudioClip a_IceBroken{"effects/ice_broken"};
    static inline const AudioClip a_Appear{"effects/appear"};
    static inline const AudioClip a_Stone{"effects/stone"};
    static inline const AudioClip a_Hit{"effects/hit"};
    static inline const AudioClip a_Hit_SwordSpear{"effects/hit_sword_spear"};
    static inline const AudioClip a_ChangeTab{"effects/change_tab"};
    static inline const AudioClip a_Weak{"effects/weak"};
    static inline const AudioClip a_EatChicken{"effects/eat_chicken"};
    static inline const AudioClip a_FateAppear{"effects/fate_appear"};
    static inline const AudioClip a_Flamethrower{"effects/flamethrower"};
    static inline const AudioClip a_AddHP{"effects/add_hp"};
    static inline const AudioClip a_Bow{"effects/bow"};
    static inline const AudioClip a_WindowsAppear{"effects/windows_appear"};
    static inline const AudioClip a_EnemyDie{"effects/enemy_die"};
    static inline const AudioClip a_EnemyBow{"effects/enemy_bow"};
    static inline const AudioClip a_GameWinBgm{"effects/game_win_bgm"};
    static inline const AudioClip a_GameWin{"effects/game_win"};
    static inline const AudioClip a_SkillLevelUp{"effects/skill_level_up"};
    static inline const AudioClip a_Wand{"effects/wand"};
    static inline const AudioClip a_Fire{"effects/fire"};
    static inline const AudioClip a_Boom{"effects/boom"};
    static inline const AudioClip a_StabandFlamethrower{"effects/staband_flamethrower"};
    static inline const AudioClip a_Fate{"effects/fate"};
    static inline const AudioClip a_Get{"effects/get"};
    static inline const AudioClip a_GetBlood{"effects/get_blood"};
    static inline const AudioClip a_GetArms{"effects/get_arms"};
    static inline const AudioClip a_GetRelics{"effects/get_relics"};
    static inline const AudioClip a_GetCoin{"effects/get_coin"};
    static inline const AudioClip a_Steal{"effects/steal"};
    static inline const AudioClip a_Frozen{"effects/frozen"};
    static inline const AudioClip a_HitWithoutArms{"effects/hit_without_arms"};
    static inline const AudioClip a_HeroBeHit{"effects/hero_be_hit"};
    static inline const AudioClip a_Unlock{"effects/unlock"};
    static inline const AudioClip a_ShopandCasino{"effects/shopand_casino"};
    static inline const AudioClip a_ChooseLevel{"effects/choose_level"};
    static inline const AudioClip a_ChooseNormal{"effects/choose_normal"};
    static inline const AudioClip a_BeHitWithBow{"effects/be_hit_with_bow"};
    static inline const AudioClip a_CoinToCoinPos{"effects/coin_to_coin_pos"};
    static inline const AudioClip a_Hammer{"effects/hammer"};
    static inline const AudioClip a_Roll{"effects/roll"};
    static inline const AudioClip a_MusicOn{"effects/music_on"};
    static inline const AudioClip a_HeroDie{"effects/hero_die"};
    static inline const AudioClip a_Skill{"effects/skill"};
    static inline const AudioClip a_transfer{"effects/transfer"};

protected:
    void Start() override;

private:
    static void PlayMusic(const AudioClip& clip);
    // Takes the main screen's track when there is no hero, and otherwise one that suits the stage.
    static void ResumeMusic();
};
