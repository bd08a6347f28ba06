#include "data/GameDataUtils.h"
#include "framework/CEventMonitor.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"

#include <algorithm>

namespace scrapline {

namespace {

/// What shows whether a video is ready checks now and then on game time, which stands still while a video plays: it
/// would learn late that this one is used up.
void announceVideoEnd() {
    CEventMonitor<CEventObj>::DisPatchEvent(SDKSupervisorDemo::videoEndKey);
}

} // namespace

void SDKSupervisorDemo::ShowADS(int adType, int adPlace, Callback isfinish, const Json& EventJson) {
    if (!isInitSDK)
        return;
    if (adType == AdType::Interstitial) {
        if (!HasScreenADS() || !CanScreenASDShow || CaculateUnluck() < vehiclesForInterstitials)
            return;
        CanScreenASDShow = false;
        loopAdsShowCD();
    }
    AdPlace(adPlace);
    if (isfinish) {
        _isfinish = std::move(isfinish);
        _isfinishAdType = adType;
    }
    SetADSState(adType, false);
    if (adType == AdType::Interstitial || adType == AdType::RewardedVideo)
        ADSPlaying(true);

    Json request = Json::object({{"adType", adType}, {"adPlace", adPlace}});
    if (!EventJson.isNull())
        request.set("eventJsonStr", EventJson);
    send("cc", request.dump());
}

void SDKSupervisorDemo::receivedAdMsg(const Json& jobj) {
    // The callback is taken out before it runs: it pays once, and may ask for the next advert.
    const int adType = jobj.getInt("adType");
    switch (jobj.getInt("msgType")) {
    case AdMessage::Availability: SetADSState(adType, jobj.getInt("hasAd") != 0); break;
    case AdMessage::Reward:
        if (jobj.getInt("reward") == 0)
            break;
        if (const Callback grant = std::exchange(_isfinish, {})) {
            grant();
            ++GameDataUtils::WachADSNum;
        }
        ADSPlaying(false);
        announceVideoEnd();
        break;
    case AdMessage::PlayStatus:
        if (jobj.getInt("adPlayStatus") != 0)
            break;
        ADSPlaying(false);
        // A video's callback stays, since its reward may be reported after its end.
        if (adType == AdType::Interstitial && _isfinishAdType == AdType::Interstitial && _isfinish)
            std::exchange(_isfinish, {})();
        if (adType == AdType::RewardedVideo)
            announceVideoEnd();
        break;
    }
}

void SDKSupervisorDemo::SetADSState(int adType, bool state) {
    switch (adType) {
    case AdType::Banner: HasBanner(state); break;
    case AdType::Interstitial: HasScreenADS(state); break;
    case AdType::RewardedVideo: HasVideoADS(state); break;
    }
}

void SDKSupervisorDemo::loopAdsShowCD() {
    if (--ScreenASDShowCD > 0 && GameController::_instance)
        return GameController::_instance->mLogicScheduler.Schedule(
            this, [this] { loopAdsShowCD(); }, 1, "loopAdsShowCD");
    CanScreenASDShow = true;
    ScreenASDShowCD = interstitialCoolDown;
}

int SDKSupervisorDemo::CaculateUnluck() {
    return static_cast<int>(std::ranges::count_if(GameDataUtils::_ballOptionData, &OptionData::IsUpgrades));
}

} // namespace scrapline
