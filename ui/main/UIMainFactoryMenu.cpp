/*
 * Runs the buttons around the edge of the main screen: achievements, settings, and the side menu
 * with the dashboard, the truck and the missions. The menu slides between two positions, and
 * whoever needs it shut can pass a callback that runs once it is. Repeating checks light the red
 * marks from the buffs and the missions, and the mission check also chooses the tab on which the
 * quest board opens. The dashboard and truck displays are redrawn from their buff slots, and
 * remember what they last showed to skip needless work.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

// The shorter time is for closing the menu on the way to something else, such as a tab.
constexpr float toggleSlideTime = 0.3f, dismissSlideTime = 0.1f;
constexpr float chainTipPeriod = 1.5f, missionTipPeriod = 2;
/// The quest board's tabs.
constexpr int dailyMissionsTab = 1, lastingMissionsTab = 2;
/// Degrees, by the step of the advert cash boost.
constexpr std::array<float, 5> needleAngleArrays{90, 42.5f, 0, -42.5f, -90};
// The length of a whole trip, in the unit of the truck buff's `duration`.
constexpr float truckTripTime = 28800;
constexpr std::string_view truckBusyColor = "06F338", truckIdleColor = "FEB102";

/// The order in which waiting rewards decide the tab on which the quest board opens.
constexpr MissionType MissionKey[] = {
    MissionType::OnlineTime,   MissionType::ADSNum, MissionType::UpgradeTime, MissionType::TapSpeed,
    MissionType::TapCar,       MissionType::Stars,  MissionType::Crushed,     MissionType::LifeTimeCash,
    MissionType::TruckCollect, MissionType::GemNum, MissionType::SkipDays,
};

std::string colored(std::string_view text, std::string_view color) {
    return fmt::format("<color=#{}>{}</color>", color, text);
}

// Grows from 0 to 1 as the trip runs: with 7200 left of 28800 it is 0.75.
float truckTripShare() {
    return 1 - static_cast<float>(GameDataUtils::_AllBuffsList[BuffSlot::Truck].duration) / truckTripTime;
}

/// Plays the button sound, unless the tutorial runs and the press is to be ignored.
bool acceptsPress() {
    if (!GameDataUtils::IsinGuidance)
        playButtonSound();
    return !GameDataUtils::IsinGuidance;
}

} // namespace

void UIMainFactory::bindCorners() {
    uiAchievementNormal = bind("Achievements/Window/status0");
    uiAchievementHas = bind("Achievements/Window/status1");
    uiAchievementAnim = bind<Animation>("Achievements");
    onPress(bind("Achievements"), &UIMainFactory::OnAchievementBtn);
    onPress(bind("UITop/TopPanle/Button_Setting"), &UIMainFactory::OnSettingBtn);
    onPress(bind("UITop/UILevelUp/Button_Setting"), &UIMainFactory::OnSettingBtn);

    SceneObject* dashboard = bind("ChainGrid/Grid/Dashboard");
    uiDashboardAnim = dashboard->bind<Animation>();
    needleTransform = dashboard->bind("BG/NeedleParent");
    needleAnim = needleTransform->bind<Animation>("Needle");
    dashWindow1 = dashboard->bind("Window1");
    dashWindow2 = dashboard->bind("Window2");
    mutipleDashText = dashWindow2->bind<Text>("Text");
    timeDashText = dashWindow2->bind<Text>("status0/Text");
    turntableRedPoint = dashboard->bind("Tips");
    onPress(dashboard, &UIMainFactory::OnDashboardBtn);

    SceneObject* truck = bind("ChainGrid/Grid/TruckButton");
    truckText = truck->bind<Text>("Window/Text");
    truckImage = truck->bind<Image>("Window/status0");
    truckFillImage = truck->bind<Image>("Window/statusBG");
    truckOriginImage = truck->bind<Image>("Window/statusOriginBG");
    truckRedPoint = truck->bind("Window/Tips");
    // Sprite names count from 1 and the array from 0, so a truck with n loads uses entry n - 1.
    for (std::size_t index = 0; index < truckSpirte.size(); ++index)
        truckSpirte[index] = packSprite(fmt::format("GreenCar_{}", index + 1));
    onPress(truck, &UIMainFactory::OnTruckBtn);

    MissionButton = bind<Button>("ChainGrid/Grid/MissionButton");
    MissionTips = MissionButton->bind("Image/Tips");
    MissionButton->onClick.add(this, [] { gameController().OpenMissionPanel(); });
}

void UIMainFactory::Init_Awake_2020_9_7() {
    chainGrid = bind("ChainGrid");
    // Taken before any slide. Both targets are worked out from it, so a slide broken off midway
    // cannot shift the menu for good.
    _chainClosedPosition = chainGrid->anchoredPosition();
    gridRect = chainGrid->bind("Grid");
    verticalOrHorizontalLayoutLight = gridRect->bind<VerticalOrHorizontalLayoutLight>();
    chainButton = chainGrid->bind<Button>("Chain");
    chainTips = chainButton->bind("Tips");
    chainMaskButton = bind<Button>("ChainMaskButton");
    chainButton->onClick.add(this, [this] { OnChainButtonClick(); });
    onClick(chainMaskButton, &UIMainFactory::OnChainMaskButtonClick);
    verticalOrHorizontalLayoutLight->CompleteRebuild(0, 0);
}

// Without a callback this toggles the menu, and the tutorial can refuse it. With a callback the
// caller wants the menu shut first: an open menu closes and the callback waits for the slide,
// while a shut one lets it run at once. `isForward` is true while the menu is shut or closing.
void UIMainFactory::OnChainButtonClick(Callback callback) {
    if (callback && isForward) {
        callback();
        return;
    }
    if (!callback && !acceptsPress())
        return;

    // Ends a slide still under way and runs its waiting callback, which would otherwise be
    // overwritten below.
    finishChainSlide();
    isForward = !isForward;
    const bool opens = !isForward;
    // The same button opens and closes the menu, so it is flipped upside down while the menu is
    // open.
    chainButton->object()->localScale({1, opens ? -1 : 1, 1});
    chainMaskButton->image()->enabled(opens);
    if (opens)
        chainTips->active(false);

    // For a grid 300 wide the menu opens 300 to the right of its closed position. Closing returns
    // it to that position.
    const float travel = opens ? gridRect->rect().width : 0;
    _chainSlide = Tween::anchoredPosition(chainGrid, _chainClosedPosition + Vec2(travel, 0),
                                          callback ? dismissSlideTime : toggleSlideTime);
    _chainSlide.onComplete([this] { finishChainSlide(); });
    _afterChainSlide = std::move(callback);
}

// Reached from the tween's end and from the next press. The callback is taken out of the member
// before it is called, so it runs once, even if it starts another slide.
void UIMainFactory::finishChainSlide() {
    _chainSlide.kill();
    if (const Callback waiting = std::exchange(_afterChainSlide, {}))
        waiting();
}

void UIMainFactory::OnChainMaskButtonClick() {
    // The callback does nothing, but its presence selects the quick close and skips the sound and
    // the tutorial check. A tap on the mask can therefore never open the menu.
    OnChainButtonClick([] {});
}

void UIMainFactory::SetChainTips() {
    Timers::interval(this, chainTipPeriod, [this] {
        const auto& slots = GameDataUtils::_AllBuffsList;
        // An advert boost can be fetched: a video is ready and none is running.
        const bool dash = videoReady() && slots[BuffSlot::AdvertCash].duration <= 0;
        // The truck still has room, as there is one sprite for each load.
        const bool truck = videoReady() && slots[BuffSlot::Truck].mlevel < std::ssize(truckSpirte);
        turntableRedPoint->active(dash);
        truckRedPoint->active(truck);
        // The menu's own mark shows only while the menu is shut. It stands for the marks inside,
        // and for a truck that has arrived.
        chainTips->active(isForward && (truck || dash || MissionTipsOpen || _mapRoot->isGainTruck));
    });
}

// Keeps the first unfinished mission of each type, as an index into MissionData. If a type has one
// complete mission followed by two open ones, the first open one is taken. Types with nothing open
// are left out, and the order of `MissionKey` is kept, on which LoopUpdateMissionTips relies.
void UIMainFactory::StartGetMissionData() {
    const auto& missions = GameDataUtils::MissionData;
    CheckMissionDataList.clear();
    for (MissionType type : MissionKey) {
        const auto next = std::ranges::find_if(missions, [type](const MissionData& mission) {
            return !mission.Complete && mission.Type == EnumUtils::missionTypeName(type);
        });
        if (next != missions.end())
            CheckMissionDataList.push_back(next - missions.begin());
    }
}

void UIMainFactory::LoopUpdateMissionTips() {
    // A new day reopens the daily missions without any notice to the screen.
    StartGetMissionData();
    // The first match wins, so an earlier type in `MissionKey` decides the tab when several
    // rewards wait.
    const auto reached = std::ranges::find_if(CheckMissionDataList, [](std::size_t place) {
        const MissionData& mission = GameDataUtils::MissionData[place];
        return missionProgress(*EnumUtils::missionType(mission.Type)) >= mission.Target;
    });
    MissionTipsOpen = reached != CheckMissionDataList.end();
    // MissionTipsOpen is tested first, because `reached` may be the end iterator. With no reward
    // waiting the board opens on the daily tab.
    const bool isLasting = MissionTipsOpen && !EnumUtils::isDailyMission(GameDataUtils::MissionData[*reached].Type);
    gameController().MissionIndex = isLasting ? lastingMissionsTab : dailyMissionsTab;
    MissionTips->active(MissionTipsOpen);
    // Schedules itself again, so one call keeps the check going.
    schedule(&UIMainFactory::LoopUpdateMissionTips, missionTipPeriod, "LoopUpdateMissionTips");
}

void UIMainFactory::ShowAchievementTips(const CEventObj* mark) {
    // Without an event object the button falls back to its normal look.
    const bool rewardWaits = mark && mark->iShow;
    uiAchievementHas->active(rewardWaits);
    uiAchievementNormal->active(!rewardWaits);
}

void UIMainFactory::OnAchievementBtn() {
    if (!acceptsPress())
        return;
    uiAchievementAnim->play();
    gameController().OpenUIAchievements();
}

void UIMainFactory::OnTruckBtn() {
    if (acceptsPress())
        gameController().OpenUITruckPanel();
}

void UIMainFactory::OnDashboardBtn() {
    if (!acceptsPress())
        return;
    uiDashboardAnim->play();
    SDKSupervisorDemo::GADesignEvent("IncomePower_iconClick");
    gameController().OpenUIDashboard();
}

void UIMainFactory::OnSettingBtn() {
    if (acceptsPress())
        gameController().OpenUISetting();
}

void UIMainFactory::refreshDashboard() {
    const BaseBuff& boost = GameDataUtils::_AllBuffsList[BuffSlot::AdvertCash];
    const bool runs = boost.duration > 0;
    dashWindow1->active(!runs);
    dashWindow2->active(runs);
    // The step is clamped to the table: step 1 gives 42.5 degrees, and 7 would be read as 4,
    // giving -90.
    if (_dashboardStep.changes(boost.mlevel))
        needleTransform->localRotation(
            needleAngleArrays[std::clamp<int>(boost.mlevel, 0, needleAngleArrays.size() - 1)]);
    // Started only when it is not playing yet, or each refresh would set the clip back to its
    // beginning.
    if (const std::string_view clip = runs ? "Needle" : "ui_Needle"; !needleAnim->isPlaying(clip))
        needleAnim->play(clip);
    // The texts below belong to the window that is hidden while no boost runs.
    if (!runs)
        return;
    if (_dashboardMultiple.changes(boost.Multi))
        mutipleDashText->text(fmt::format("{}x{}", localized("PRICE"), boost.Multi));
    timeDashText->text(_mapRoot->timeTextBuffADS);
}

void UIMainFactory::TheInfoOfTruck() {
    const int mostLoads = static_cast<int>(truckSpirte.size());
    const bool arrived = _mapRoot->isGainTruck;
    // An arrived truck is shown full whatever its buff says. Otherwise the count is capped at the
    // number of sprites, which keeps the index below in range.
    const int loads = arrived ? mostLoads : std::min(GameDataUtils::_AllBuffsList[BuffSlot::Truck].mlevel, mostLoads);
    const bool idle = loads <= 0;
    truckFillImage->object()->active(!idle);
    truckImage->object()->active(!idle);
    truckOriginImage->object()->active(idle);
    truckFillImage->fillAmount(idle ? 0 : truckTripShare());
    if (!idle)
        truckImage->sprite(truckSpirte[loads - 1]);
    if (arrived)
        truckText->text(colored(localized("ARRIVE"), truckBusyColor));
    else if (idle)
        truckText->text(colored(localized("TRUCK"), truckIdleColor));
    // A truck on its way gets no text above. Forgetting the last time makes refreshTruckTrip write
    // it again, even if the time has not changed.
    _truckTime.forget();
}

void UIMainFactory::refreshTruckTrip() {
    // Text and fill are renewed only when the remaining time reads differently, not on each call.
    if (GameDataUtils::_AllBuffsList[BuffSlot::Truck].duration > 0 && _truckTime.changes(_mapRoot->truckDuration)) {
        truckText->text(colored(_mapRoot->truckDuration, truckBusyColor));
        truckFillImage->fillAmount(truckTripShare());
    }
}

} // namespace scrapline
