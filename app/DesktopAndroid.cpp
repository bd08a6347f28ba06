/*
 * Answers the game's Java calls within the process and plays the phone's part in showing videos.
 * The game gets a `Bridge` from `callStatic`, and its calls end in `answer`, which replies to
 * questions and records the rest in `_sent`. Messages to the game go the other way: `deliver`
 * queues them in `_outbox` and `update` posts them. None is posted until the game has read
 * `params`, which sets `_connected`.
 */
#include "app/DesktopAndroid.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

constexpr float secondsBetweenVideos = 5;
constexpr std::size_t mostSentKept = 1000;
/// Calls that need no more than to be heard.
constexpr std::string_view notices[] = {"vibrator", "ff", "hh", "ii", "jj"};

// An empty result stands for a failed call, unlike the empty `JavaValue` of a call that has
// nothing to return.
JavaResult missing(std::string_view name) {
    Log::error(fmt::format("a Java call failed: the desktop has no \"{}\"", name));
    return std::nullopt;
}

std::string advertMessage(int msgType, int adType, const char* member, int value) {
    return Json::object({{"function", "receivedAdMsg"}, {"msgType", msgType}, {"adType", adType}, {member, value}})
        .dump();
}

} // namespace

class DesktopAndroid::Bridge : public JavaObject {
public:
    explicit Bridge(DesktopAndroid& android) : _android(android) {}

    JavaResult call(std::string_view method, const std::vector<JavaValue>& arguments) override {
        return _android.answer(method, arguments);
    }

    JavaResult field(std::string_view name) override {
        if (name != "params")
            return missing(name);
        // The game reads this as it starts, when it knows of no video yet.
        _android._connected = true;
        // With the report forgotten and the wait at zero, the next `update` announces a video at
        // once, unless `_ads` is `None`.
        _android._videoReported = false;
        _android._secondsToNextVideo = 0;
        _android._video.reset();
        return _android._params;
    }

private:
    // A plain reference, so the runtime must outlive the bridges it has handed out.
    DesktopAndroid& _android;
};

std::vector<DesktopAndroid::Sent> DesktopAndroid::takeSent() {
    std::vector<Sent> sent(_sent.begin(), _sent.end());
    _sent.clear();
    return sent;
}

void DesktopAndroid::deliver(std::string text) {
    _outbox.push_back(std::move(text));
}

JavaResult DesktopAndroid::currentActivity() {
    return JavaValue();
}

JavaResult DesktopAndroid::callStatic(std::string_view className, std::string_view method,
                                      const std::vector<JavaValue>& /*arguments*/) {
    if (className != AndroidSDKMsgHandler::bridgeClass || method != AndroidSDKMsgHandler::bridgeGetter)
        return missing(fmt::format("{}.{}", className, method));
    return std::make_shared<Bridge>(*this);
}

JavaResult DesktopAndroid::answer(std::string_view method, const std::vector<JavaValue>& arguments) {
    if (method == "nh")
        return _notchHeight;
    if (method == "de")
        return std::string("desktop");

    const std::string* text = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments.front());
    Sent message(method, text ? *text : "");
    if (method == "cc")
        playAdvert(message.second);
    else if (method == "showConsent")
        _consentAsked = true;
    else if (std::ranges::find(notices, method) == std::end(notices))
        return missing(method);
    // Making room first keeps the queue at 1000: the next message drops the oldest. An unknown
    // name has already returned and takes no place.
    if (_sent.size() == mostSentKept)
        _sent.pop_front();
    _sent.push_back(std::move(message));
    return JavaValue();
}

std::shared_ptr<DesktopVideo> DesktopAndroid::video() const {
    // A finished video stays in `_video`, because `endAdvert` runs inside that video's own
    // `finish` and must not destroy it there.
    return _video && _video->up() ? _video : nullptr;
}

void DesktopAndroid::playAdvert(const std::string& request) {
    if (Json::parse(request).value_or(Json()).getInt("adType") != AdType::RewardedVideo)
        return;
    // The video is used up without a `hasAd` of 0; the next report is that one is ready.
    _videoReported = false;
    if (_ads == Ads::Watch)
        _video = std::make_shared<DesktopVideo>([this](bool watched) { endAdvert(watched); });
    else
        endAdvert(_ads == Ads::Reward);
}

void DesktopAndroid::endAdvert(bool watched) {
    if (watched)
        deliver(advertMessage(AdMessage::Reward, AdType::RewardedVideo, "reward", 1));
    // The status is 0 either way, so only the reward message before it tells a watched video from
    // a closed one.
    deliver(advertMessage(AdMessage::PlayStatus, AdType::RewardedVideo, "adPlayStatus", 0));
    _secondsToNextVideo = secondsBetweenVideos;
}

void DesktopAndroid::update() {
    if (!_connected)
        return;
    // Clamping to exactly 0 is what makes the comparison below reliable.
    _secondsToNextVideo = std::max(_secondsToNextVideo - Time::unscaledDeltaTime(), 0.f);
    const bool ready = _ads != Ads::None && _secondsToNextVideo == 0;
    if (std::exchange(_videoReported, ready) != ready)
        deliver(advertMessage(AdMessage::Availability, AdType::RewardedVideo, "hasAd", ready));
    // The queue is emptied before posting, so a text delivered meanwhile waits for the next frame.
    for (std::string& text : std::exchange(_outbox, {}))
        Java::post({SDKSupervisor::objectName, "ReceiveMessage", std::move(text)});
    if (std::exchange(_consentAsked, false) && GameController::_instance)
        GameController::_instance->OpenEUAgreement();
}

} // namespace scrapline
