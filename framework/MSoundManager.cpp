/*
 * Keeps a table from sound ids to clips and plays them on the music, sound or interface channel.
 * Creating the component fills the table, which the static methods share, so an id played before
 * that is unknown unless it was added by hand. Volume changes go straight to the audio engine, and
 * the global one is also written to the preferences, where OnCreate and isAllVolumeOn read it.
 */
#include "framework/MSoundManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

#include <fmt/core.h>

#include <map>

namespace scrapline::inline CommonWorkFlow::inline SoundManager {

namespace {

constexpr std::string_view volumeKey = "GlobalVolume";

constexpr struct {
    std::string_view id, path;
} gameSounds[] = {
    {"MotionPush0", "sound/push0"},   {"MotionPush1", "sound/push1"}, {"MotionPush2", "sound/push2"},
    {"MotionPush3", "sound/push3"},   {"MotionBack0", "sound/back0"}, {"MotionBack1", "sound/back1"},
    {"MotionBack2", "sound/back2"},   {"MotionBack3", "sound/back3"}, {"Btn", "sound/ButtonNormal"},
    {"BtnSP", "sound/ButtonSpeedup"}, {"BGM", "sound/BGM"},           {"TapCar", "sound/TapCar"},
};

// The transparent comparison lets a string_view be looked up without making a string of it.
std::map<std::string, SoundDemoAudioData, std::less<>> soundDemoAudioDatas;
const ResetAfterRun reset([] { soundDemoAudioDatas.clear(); });

void play(std::string_view id, AudioChannel channel, float volume) {
    const auto entry = soundDemoAudioDatas.find(id);
    if (entry == soundDemoAudioDatas.end()) {
        Log::error(fmt::format("no sound has the id \"{}\"", id));
        return;
    }
    SoundDemoAudioData& sound = entry->second;
    // A clip that is missing was reported when it was loaded.
    if (!sound.audioclip)
        return;
    sound.audio = Audio::play(sound.audioclip, channel, volume);
    if (channel == AudioChannel::Music)
        sound.audio->loop(true);
}

// Uses the public setters, so the global volume is stored along with the change, and a muted game
// is still muted when the component is next created.
void setAllVolumes(float volume) {
    MSoundManager::GlobalVolumeChanged(volume);
    MSoundManager::GlobalMusicVolumeChanged(volume);
    MSoundManager::GlobalSoundVolumeChanged(volume);
}

} // namespace

void MSoundManager::OnCreate() {
    for (const auto& [id, path] : gameSounds)
        AddSoundDemoAudioData(id, Audio::load(path));
    // With nothing stored the game starts at full volume. A stored value out of range is pulled
    // in, so 1.5 is applied as 1.
    Audio::globalVolume(clamp01(Prefs::getFloat(volumeKey, 1)));
}

void MSoundManager::AddSoundDemoAudioData(std::string_view _strID, const AudioClip* _dataAudioClip) {
    // Adding an id a second time replaces its clip and lets go of the playback kept for it.
    soundDemoAudioDatas[std::string(_strID)] = {_dataAudioClip, nullptr};
}

void MSoundManager::PlaySound(std::string_view _strID, float vol) {
    play(_strID, AudioChannel::Sound, vol);
}

void MSoundManager::PlayMusic(std::string_view _strID, float vol) {
    play(_strID, AudioChannel::Music, vol);
}

void MSoundManager::PlayUISound(std::string_view _strID, float vol) {
    play(_strID, AudioChannel::Interface, vol);
}

void MSoundManager::GlobalVolumeChanged(float _value) {
    Audio::globalVolume(_value);
    Prefs::setFloat(volumeKey, _value);
}

void MSoundManager::GlobalMusicVolumeChanged(float _value) {
    Audio::musicVolume(_value);
}

void MSoundManager::GlobalSoundVolumeChanged(float _value) {
    Audio::soundVolume(_value);
}

void MSoundManager::StopAllSound() {
    // No playback is ended or released here; only the volumes go to 0.
    setAllVolumes(0);
}

void MSoundManager::OpenAllSound() {
    // Earlier levels are not remembered: a music volume of 0.4 before StopAllSound is 1 after
    // this.
    setAllVolumes(1);
}

bool MSoundManager::isAllVolumeOn() {
    // The exact comparison holds because OpenAllSound stores exactly 1; a stored 0.99 counts as
    // not on.
    return Prefs::getFloat(volumeKey) == 1;
}

} // namespace scrapline::CommonWorkFlow::SoundManager
