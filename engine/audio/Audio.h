#pragma once

#include "engine/core/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

struct AudioClip {
    /// Its resource path, such as "sound/TapCar".
    std::string path;
    /// Where the bake has put it.
    std::string file;
};

enum class AudioChannel { Sound, Interface, Music };

/// One playing of a clip.
class Playback {
public:
    Playback(const AudioClip* clip, AudioChannel channel, float volume)
        : _clip(clip), _channel(channel), _volume(volume) {}

    const AudioClip* clip() const { return _clip; }
    AudioChannel channel() const { return _channel; }
    float volume() const { return _volume; }
    bool loop() const { return _loop; }
    /// To be set in the frame in which it was started.
    void loop(bool on) { _loop = on; }

private:
    const AudioClip* _clip;
    AudioChannel _channel;
    float _volume;
    bool _loop = false;
};

class Mixer;

/// Sound output. Without a device everything works the same, silently.
class Audio : public Service<Audio> {
public:
    explicit Audio(bool openDevice);
    ~Audio();

    /// Kept for the run. Null, with an error in the log, when there is no such sound.
    static const AudioClip* load(std::string_view path);
    /// New music replaces the old; sounds mix.
    static std::shared_ptr<Playback> play(const AudioClip* clip, AudioChannel channel, float volume);

    // From 0 to 1, each 1 at first. They also apply to what is playing.
    static float globalVolume() { return current()._globalVolume; }
    static void globalVolume(float volume);
    static float musicVolume() { return current()._musicVolume; }
    static void musicVolume(float volume);
    static float soundVolume() { return current()._soundVolume; }
    static void soundVolume(float volume);

    /// While paused nothing sounds and no processor time is used. The music goes on afterwards.
    void pause(bool paused);
    /// Lets the playbacks that the frame has started sound.
    void update();
    /// Told of every playback as it starts.
    std::function<void(const Playback&)> onPlay;

private:
    void setVolume(float& setting, float volume);
    void openMixer();

    std::map<std::string, AudioClip, std::less<>> _clips;
    float _globalVolume = 1, _musicVolume = 1, _soundVolume = 1;
    std::vector<std::shared_ptr<Playback>> _starting;
    /// Null without a device and while paused.
    std::unique_ptr<Mixer> _mixer;
    bool _closedForPause = false;
    std::shared_ptr<Playback> _music;
    double _musicSeconds = 0;
};

} // namespace scrapline
