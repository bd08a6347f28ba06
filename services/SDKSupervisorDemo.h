#pragma once

#include "data/DBManager.h"
#include "engine/core/Json.h"
#include "framework/Callback.h"
#include "services/SDKSupervisor.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

class JavaObject;

/// The kinds of advert, as the Android side numbers them.
namespace AdType {
enum : int { Banner, Interstitial, RewardedVideo };
} // namespace AdType

/// The "msgType" of an advert message from the Android side.
namespace AdMessage {
enum : int { Availability, Reward, PlayStatus };
} // namespace AdMessage

/// The platform services: adverts, analytics, requests to the Android side and the remote configuration.
/// Its creation brings them up, has the `DBManager` beside it load the game's data, and runs the launch's day change.
class SDKSupervisorDemo : public SDKSupervisor {
public:
    static inline Ref<SDKSupervisorDemo> _ins;
    /// Adverts and most events are dropped until it is set.
    static inline bool isInitSDK = false;
    Ref<DBManager> _dBManager;

    ~SDKSupervisorDemo() override;

    // Start-up (SDKSupervisorDemo.cpp)

    void OnCreate() override;
    void init() override;
    void DeployPlatform() override;
    void DeployUsefullFunc() override;
    void DeployStatistical() override;
    /// Obtains and keeps the bridge object, null without an Android side, and reads the remote configuration.
    std::shared_ptr<JavaObject> sdkLogicInit();
    void GetConfigParam();

    // Days

    /// Records the day of the first run and tags the player as new or old.
    void UserbirthDayInfor();
    /// For the whole of the first calendar day.
    static bool isNewPlayer();
    /// Today's local date as "yyyyMMdd".
    static std::string getCurDayString();
    /// The day change at launch, and the event of the first week.
    void caculatePlayer7Day();

    // Adverts (SDKSupervisorDemoAdverts.cpp)

    /// Asks for an advert of an `AdType`. `isfinish` runs at most once: at a video's reward or an interstitial's end.
    /// The caller checks that a video or a banner is ready; an interstitial that is not due is dropped.
    void ShowADS(int adType, int adPlace, Callback isfinish = {}, const Json& EventJson = {});
    /// The event-hub key, without a payload, of a rewarded video's end: its reward, or its stop, watched or not. A
    /// paid video may bring both.
    static constexpr std::string_view videoEndKey = "RewardedVideoEnded";
    void receivedAdMsg(const Json& jobj);
    void SetADSState(int adType, bool state);
    /// One step of the interstitials' cool-down.
    void loopAdsShowCD();
    /// The number of vehicle kinds bought.
    static int CaculateUnluck();

    /// From the request of a video or an interstitial until its reward or its end.
    bool ADSPlaying() const { return m_ADSPlaying; }
    void ADSPlaying(bool playing) { m_ADSPlaying = playing; }
    bool HasBanner() const { return m_HasBanner; }
    void HasBanner(bool ready) { m_HasBanner = ready; }
    bool HasScreenADS() const { return m_HasScreenADS; }
    void HasScreenADS(bool ready) { m_HasScreenADS = ready; }
    bool HasVideoADS() const { return m_HasVideoADS; }
    void HasVideoADS(bool ready) { m_HasVideoADS = ready; }
    int AdPlace() const { return m_AdPlace; }
    void AdPlace(int place) { m_AdPlace = place; }

    // Analytics (SDKSupervisorDemoMessages.cpp); see also `Analytics::progress`

    /// The value of an event that has none.
    static constexpr float noValue = -1;
    /// The event that "Configs/StatisticsData" has for a key, with further parts: `GADesignEvent("Key", {"2"})`.
    static void GADesignEvent(std::string_view strArgs, std::initializer_list<std::string_view> args = {});
    /// Sends the text itself with a value, also before the start and without echo.
    static void GADesignEvent(std::string_view strArgs, float eventValue);
    /// Sends the text itself.
    static void GADesignEvent_NoKey(std::string_view strArgs, float value = noValue);
    static void NewDesignEvent(std::string_view strEnd, float value = noValue);
    /// Whether the remote configuration asks for events to be echoed to the log.
    static bool isTest();
    /// The event object of an advert request: an empty one.
    static Json log2TTFixedADS(std::string_view eventName, std::string_view value, bool SendInJava);

    // Requests to the Android side (SDKSupervisorDemoMessages.cpp)

    /// Vibrates, if vibration is on.
    void Shark();
    /// Asks for the consent dialog.
    void Privacy();
    void UnlockForADS(std::string_view level);
    void FBDataLevel(int level);
    void FBDataTrutorial(int success);
    void FBDataUnlock(int line);
    /// From 0 to `highestNotch`.
    int GetNotchHeight();
    std::string GetDeviceId();
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

    // The remote configuration (SDKSupervisorDemo.cpp). A text is nothing while there is no configuration.
    // A number outside what makes sense is brought into it when the configuration is read.

    /// The notch and the banner are taken off the top of the main screen, which is at least 1920 high. The largest
    /// banners take 15 % of a screen, and a status bar with a notch less than 8 %.
    static constexpr int highestBanner = 300, highestNotch = 150;

    /// From 0 to `highestBanner`.
    static int GetBannerHeight();
    static bool IsShowReview();
    static std::optional<std::string> GetReviewUrl();
    static bool IsProgressAnalyticsOn();
    static std::optional<std::string> GetProgressAppKey();
    static std::string GetProgressChannel();
    static bool IsDesignAnalyticsOn();
    static std::optional<std::string> GetDesignGameKey();
    static std::optional<std::string> GetDesignSecretKey();

    // Hooks for other platforms; on this one they do nothing.

    static void log2TT(std::string_view /*eventName*/, std::initializer_list<std::string_view> /*keyArray*/,
                       std::initializer_list<std::string_view> /*valueArray*/) {}
    static void SharedApplication() {}
    static void GameUserLevel() {}
    static void ShowConsent() {}
    static void Event_Headlines(std::string_view /*eventName*/, std::string_view /*JsonStr*/) {}
    static void ShowIOSAdvertisement(int /*adType*/, const Callback& /*finish*/) {}
    void RewardVedioLoaded(std::string_view /*adsStr*/) {}
    void RewardVedioFinished(std::string_view /*isFinish*/) {}
    void RemoveBanner() {}

private:
    static constexpr int interstitialCoolDown = 30, vehiclesForInterstitials = 3, notRead = -1;

    /// A named message to the Android side.
    void send(std::string_view name, std::optional<std::string_view> text = {});
    static std::optional<std::string> configText(std::string_view name);

    static inline std::shared_ptr<JavaObject> sdkLogic;
    /// Null until a configuration has been read.
    static inline Json configParams;
    static inline int isCommonLog = notRead;

    std::string deviceId;
    /// The callback that waits for its advert, and the kind that it was passed with.
    Callback _isfinish;
    int _isfinishAdType = AdType::Banner;

    bool m_ADSPlaying = false, m_HasBanner = false, m_HasScreenADS = false, m_HasVideoADS = false;
    int m_AdPlace = 0;
    int ScreenASDShowCD = interstitialCoolDown;
    bool CanScreenASDShow = true;
};

/// A place for an advert network's own component.
class NetworkADSClass : public Component {};

} // namespace scrapline
