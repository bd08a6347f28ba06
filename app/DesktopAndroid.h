#pragma once

#include "engine/platform/Java.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrapline {

/// What takes the place of the Android side on a desktop. A rewarded video is ready, is over before the next frame
/// and is ready again five seconds later; there are no banners or interstitials; the consent dialog is the game's own.
class DesktopAndroid : public JavaRuntime {
public:
    /// Videos pay, are closed early, or are never ready.
    enum class Ads { Reward, Skip, None };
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

    JavaResult currentActivity() override;
    JavaResult callStatic(std::string_view className, std::string_view method,
                          const std::vector<JavaValue>& arguments) override;
    void update() override;

private:
    class Bridge;

    JavaResult answer(std::string_view method, const std::vector<JavaValue>& arguments);
    void playAdvert(const std::string& request);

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
    bool _consentAsked = false;
};

} // namespace scrapline
