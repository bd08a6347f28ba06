#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

struct AudioClip {
    /// Its resource path, such as "sound/TapCar".
    std::string path;
};

enum class AudioChannel { Sound, Interface, Music };

/// One playing of a clip.
class Playback {
public:
    const AudioClip* clip() const;
    AudioChannel channel() const;
    float volume() const;
    bool loop() const;
    void loop(bool on);
};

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
    static float globalVolume();
    static void globalVolume(float volume);
    static float musicVolume();
    static void musicVolume(float volume);
    static float soundVolume();
    static void soundVolume(float volume);

    /// While paused nothing sounds and no processor time is used.
    void pause(bool paused);
    void update();
    /// Told of every playback as it starts.
    std::function<void(const Playback&)> onPlay;
};

} // namespace scrapline
