#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>

namespace scrapline {
struct AudioClip;
class Playback;
} // namespace scrapline

namespace scrapline::inline CommonWorkFlow::inline SoundManager {

struct SoundDemoAudioData {
    const AudioClip* audioclip = nullptr;
    /// Its latest playback; null until it is first played.
    std::shared_ptr<Playback> audio;
};

/// Plays the game's sounds by id. Creating the component fills the table and applies the stored global volume.
/// Volumes run from 0 to 1; an unknown id is an error in the log.
class MSoundManager : public Component {
public:
    void OnCreate() override;

    static void AddSoundDemoAudioData(std::string_view _strID, const AudioClip* _dataAudioClip);
    static void PlaySound(std::string_view _strID, float vol = 1);
    /// It loops.
    static void PlayMusic(std::string_view _strID, float vol = 1);
    static void PlayUISound(std::string_view _strID, float vol = 1);

    /// The only one of the three that is stored.
    static void GlobalVolumeChanged(float _value);
    static void GlobalMusicVolumeChanged(float _value);
    static void GlobalSoundVolumeChanged(float _value);
    /// Set all three volumes.
    static void StopAllSound();
    static void OpenAllSound();
    /// Whether the stored global volume is 1; false while none is stored.
    static bool isAllVolumeOn();
};

} // namespace scrapline::CommonWorkFlow::SoundManager
