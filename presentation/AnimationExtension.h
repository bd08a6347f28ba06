#pragma once

#include <string_view>

namespace scrapline {

class Animation;
class AnimationClip;

/// Shorthand for playing the clips of an `Animation` and adding events to them.
/// A clip name that the animation does not hold logs an error and changes nothing.
class AnimationExtension {
public:
    AnimationExtension() = delete;

    /// Seconds.
    static float GetClipLength(Animation* anim, std::string_view clipName);
    static void ForwardPlay(Animation* anim, std::string_view clipName);
    /// From the end, or with `useCurrentTime` from where the clip stands if that is past its start.
    static void BackwardPlay(Animation* anim, std::string_view clipName, bool useCurrentTime = false);
    /// Both take the pose at once and leave the clip stopped.
    static void ResetAnimToFirst(Animation* anim, std::string_view name);
    static void ResetAnimToLast(Animation* anim, std::string_view name);

    // The event's text is the clip's name. A clip that calls the method already, at whatever time, is left as it is.
    static void AddEventStarting(Animation* anim, std::string_view clipName, std::string_view methodName);
    static void AddEventEnding(Animation* anim, std::string_view clipName, std::string_view methodName);
    static void AddEventRuntime(Animation* anim, std::string_view clipName, std::string_view methodName,
                                float eventTime);
    static void AddAnimEventInSometime(Animation* anim, std::string_view clipName, std::string_view methodName,
                                       float _time);
    static bool IsContainAnimEvent(const AnimationClip* animationClip, std::string_view methodName);
};

} // namespace scrapline
