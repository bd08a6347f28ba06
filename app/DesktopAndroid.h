#pragma once

#include "app/DesktopVideo.h"
#include "engine/platform/Java.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrapline {

/// What takes the place of the Android side on a desktop. A rewarded video is ready, plays (or is over before the
/// next frame) and is ready again five seconds after it ends; there are no banners or interstitials; the consent
/// dialog is the game's own.
class DesktopAndroid : public JavaRuntime {
public:
    /// Videos pay at once; are closed at once; are never ready; or play over the game for their length and pay if
    /// watched to the end, as on a phone.
    enum class Ads { Reward, Skip, None, Watch };
    /// The name of a call and its text argument, if it had one.
    using Sent = std::pair<std::string, std::string>;

    Ads ads() const { return _ads; }
    void ads(Ads ads) { _ads = ads; }
    int notchHeight() const { return _notchHeight; }
    void notchHeight(int height) { _notchHeight = height; }
    /// The remote configuration, which the game reads once at its start.
    const std::string& params() const { return _params; }
    void params(std::string json) { _params = std::move(json); }

    /// What the game has sent since the last call, questions aside; only the latest thousand are kept.
    std::vector<Sent> takeSent();
    /// Hands the game a message from the Android side at the start of the next frame.
    void deliver(std::string text);

    /// The video that is playing; null when none is.
    std::shared_ptr<DesktopVideo> video() const;

    std::shared_ptr<JavaScreen> screen() override { return video(); }
    JavaResult currentActivity() override;
    JavaResult callStatic(std::string_view className, std::string_view method,
                          const std::vector<JavaValue>& arguments) override;
    void update() override;

private:
    class Bridge;

    JavaResult answer(std::string_view method, const std::vector<JavaValue>& arguments);
    void playAdvert(const std::string& request);
    /// Tells the game how a video went.
    void endAdvert(bool watched);

    Ads _ads = Ads::Reward;
    int _notchHeight = 0;
    std::string _params;
    std::deque<Sent> _sent;
    std::vector<std::string> _outbox;
    /// The game's services have started and take messages.
    bool _connected = false;
    /// What the game believes.
    bool _videoReported = false;
    float _secondsToNextVideo = 0;
    std::shared_ptr<DesktopVideo> _video;
    bool _consentAsked = false;
};

} // namespace scrapline
