#pragma once

#include "data/TableRecords.h"
#include "engine/animation/Tween.h"
#include "engine/core/BigInt.h"
#include "engine/core/Streams.h"
#include "framework/BaseView.h"
#include "framework/RecycledList.h"
#include "ui/main/Watched.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

class Animation;
class Animator;
class Button;
class CustonScrollCtrl;
class DropCameraScroll;
class GatherAnimationController;
class Image;
class MapRoot;
class QuibTweenAlpha;
class QuibTweenRectTranPosition;
class SingleParticleSysCtrl;
class SpriteRenderer;
class Text;
class UI_BuffView;
class VerticalOrHorizontalLayoutLight;
struct CEventObj;
struct Sprite;

/// The main screen, which lies over the hall for the whole game. The rest of the game reaches it through the event hub.
/// Each topic below has a source file of its own. A `Loop...` operation is one tick that schedules the next itself.
/// Stored: "countRandomEventSPFill".
class UIMainFactory : public BaseView {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnter() override;

    /// Shows the level strip in place of the collect strip; nothing during the tutorial.
    void OnLevelMode();
    /// Rewrites the level strip's money.
    void UpdateOnlyCollectMoney();
    void UpdateTextMoney(const CEventObj* gain);
    /// Shows "+$" and the amount for a second.
    void ShowGatherTips(const BigInt& Money);
    /// Multiplies the money by a thousand; for development.
    void AddGlodBtn();
    /// Picks the mission of each kind that can be claimed next.
    void StartGetMissionData();
    /// Binds the side menu and lays it out.
    void Init_Awake_2020_9_7();
    void GuidanceOpenVehicle();
    /// Offers a special buff in the bubble.
    void AppearSpBUff();
    void TestApperSPBuff() { AppearSpBUff(); }

    Ref<GatherAnimationController> _coinAnimation;
    Ref<SceneObject> shopRedPoint, turntableRedPoint, truckRedPoint;

private:
    // The frame (UIMainFactory.cpp)

    void listen();
    /// Runs one of the screen's operations later.
    void schedule(void (UIMainFactory::*operation)(), float seconds, std::string_view key = {});
    void onPress(SceneObject* widget, void (UIMainFactory::*operation)());
    void onClick(Button* button, void (UIMainFactory::*operation)());
    void bindCaptions();
    void LanguageSetting();
    /// Moves what hangs from the top edge out of the way of a notch and a banner.
    void SetHeight();
    void loopUpBuyState();
    void LoopCheckShopAndBoostADS();
    /// Has the shop's and the boost list's rows show whether a video is ready.
    void refreshVideoRows();
    /// At a video's end: the video rows and the level up for a video show at once whether another video is ready.
    void showVideoState();

    Ref<MapRoot> _mapRoot;
    Ref<DropCameraScroll> DropCtrl;
    Ref<Text> _quckText, _topGathertex, _dashboradTex, levelUpText, _adsLevelUpText, MissionText;

    // Counters (UIMainFactoryCounters.cpp)

    void bindCounters();
    void startCounters();
    void UpGentext();
    void UpdateTopStarCount();
    void LoopShowCollectStr();
    void OnCollectBtn();
    void GatherMoney(const CEventObj* gain);
    void ShowCoinAnimation(const CEventObj* flight);

    /// Seconds between two refreshes of the money and the level bar.
    static constexpr float fillImageTimeRate = 0.25f;
    /// On the collect strip.
    Ref<Text> _currentMoney, _currentDiamond, _collectMoney, _collectTopTips;
    /// On the level strip.
    Ref<Text> _currentMoney2, _currentDiamond2, starCount;
    Ref<Button> _collectBtn;
    Ref<Animation> _collectBtnAnim;
    std::vector<Ref<SingleParticleSysCtrl>> diamondCollectEffects, coinCollectEffects;
    Vec2 endDiamondPos{0}, endCoinPos{0};
    /// The collect button's panel has not reported back yet.
    bool isOpenUIGather = false;

    // Level bar (UIMainFactoryLevel.cpp)

    void bindLevelBar();
    void showLevel();
    void refreshLevelBar();
    void CheckLevelUpButtonActive();
    void OnlevelUpBtn();
    void PlayLevelUpAnim();
    /// Watches the bar for a minute, and offers a level for a video if it hardly rose.
    void JudgeADSLevelUpExp();
    void finishJudgement();
    void UpdateADSButtonState();
    void ShowADSLevelUpBtn();
    void ShowOrHideADSLevelUpButton();
    void showLevelUpOffer(bool forVideo);
    void OnADSLevelUpBtn();
    void grantVideoLevel();

    Ref<Text> _collectLevel;
    Ref<Image> _FillImage;
    Ref<SceneObject> _LevelSliderTranAnim;
    Ref<Button> _LevelUpBtn, _adsLevelUpBtn;
    Ref<Animation> _LevelUpBtnAnim, _adsLevelUpBtnAnim;
    Tween _barTween;
    Watched<bool> _canLevelUp;
    /// Where the bar is heading; above 1 with experience to spare.
    float tempfill = 0;
    /// The bar's fill when the judgement began.
    float previousExp = 0;
    bool LevelUpAnimIsPlay = false;

    // Tab panel (UIMainFactoryTabs.cpp)

    enum TabIndex { ShopTab, BoostTab, UpgradesTab, VehicleTab, TabCount };
    struct Tab {
        Ref<SceneObject> root, button;
        Ref<Text> title;
        Ref<RecycledList> list;
        /// Catches presses while the list is not the shown one.
        Ref<Image> mask;
    };

    void bindTabs();
    void initAllEventTrigger();
    static void initEventByTranName(SceneObject* widget, Callback callback);
    static void initEventByTranName(SceneObject* widget, std::string_view name);
    static void initEventByTranName(SceneObject* widget, Callback callback, const Callback& unused);
    void onTabPressed(int index);
    /// Slides the panel in, if it is out, and shows the tab's list.
    void MovingRectCheck(int index);
    /// Hides the tab's list.
    static void RectPlayOpen(const Tab& tab);
    /// Marks the chosen tab; none for `TabCount`.
    void changeTextColor(int index);
    void OpenShopPlane();
    void OnPropertyPanelCloseBtn();
    void slidePanel(bool in);
    void UpdateOperationLayout();
    const Tab* shownTab() const;
    /// Writes the titles and refreshes the lists.
    void localizeTabs();
    void ShowUpgradesExclamation(const CEventObj* mark);
    void ShowVehicleExclamation(const CEventObj* mark);
    void LoopUpdateBoostTips();

    std::array<Tab, TabCount> _tabs;
    Ref<CustonScrollCtrl> vehicleScrollCtrl;
    Ref<QuibTweenRectTranPosition> propertyPanel;
    Ref<QuibTweenAlpha> propertyCloseButton, propertyCloseButtonBG, propertyCloseButtonBG2;
    Ref<SceneObject> propertyCloseButtonBody, _boostTipsOBJ, UpgradesExclamation;
    Ref<Image> propertyCloseImage, VehicleExclamation;
    bool AlreadyOpenRectPanel = false;

    // Side menu and corners (UIMainFactoryMenu.cpp)

    void bindCorners();
    /// Without a callback it toggles the menu. With one it closes the menu, if it is open, and then calls back.
    void OnChainButtonClick(Callback callback = {});
    void OnChainMaskButtonClick();
    void finishChainSlide();
    void SetChainTips();
    void LoopUpdateMissionTips();
    void ShowAchievementTips(const CEventObj* mark);
    void OnAchievementBtn();
    void OnTruckBtn();
    void OnDashboardBtn();
    void OnSettingBtn();
    void refreshDashboard();
    void TheInfoOfTruck();
    void refreshTruckTrip();

    Ref<SceneObject> chainGrid, gridRect, chainTips, MissionTips, uiAchievementNormal, uiAchievementHas;
    Ref<VerticalOrHorizontalLayoutLight> verticalOrHorizontalLayoutLight;
    Ref<Button> chainButton, chainMaskButton, MissionButton;
    /// The menu is closed, or closing.
    bool isForward = true;
    Vec2 _chainClosedPosition{0};
    Tween _chainSlide;
    Callback _afterChainSlide;
    /// Places in the mission table.
    std::vector<std::size_t> CheckMissionDataList;
    bool MissionTipsOpen = false;
    Ref<SceneObject> dashWindow1, dashWindow2, needleTransform;
    Ref<Animation> needleAnim, uiAchievementAnim, uiDashboardAnim;
    Ref<Text> mutipleDashText, timeDashText, truckText;
    Watched<int> _dashboardStep, _dashboardMultiple;
    Ref<Image> truckImage, truckFillImage, truckOriginImage;
    std::array<const Sprite*, 5> truckSpirte{};
    Watched<std::string> _truckTime;

    // Hand side and speed button (UIMainFactoryHand.cpp)

    void bindSpeedButton();
    void InitOperation();
    void ChangeHandOperation();
    /// Lays the screen out for "left" or "right" and lets the belt run that way. Any other name changes nothing.
    void takeHand(std::string_view handName);
    /// Takes the speed button's scale and corner and the buff column's corner. `direction` is +1 for the left hand.
    void UpdateOperation(Vec2 pos1Scale, Vec2 anchorRect, Vec2 anchorPos, int direction);
    void AddSpeedBtnClickDown();
    void OnAddSpeedBtnUp();
    void CheckAnimaPlayingAble();

    Ref<SceneObject> quickClickRect, quickClickText, multipleListRect, _AddSpeedBtnTransform;
    Ref<Animation> _AddSpeedBtnAnim;
    /// The button's own clip, then the ripples.
    std::vector<Ref<Animation>> btnClickAnim;
    Subscription addSpeedClickIDisposable;
    bool isLongPress = false;

    // Buff indicators and star popup (UIMainFactoryBuffs.cpp)

    void bindBuffs();
    void RandomBallbuff();
    void PermanentBuff();
    void RandomEventbuff();
    void StarPermanentBuff();
    /// The icon of special buff 1 to 4.
    static const Sprite* LoadTexturePackageImage(int BuffIndex);
    void bindStarPopup();
    void ShowUpgradeAnimation(const CEventObj* star);
    void showStarReward(bool revealed);

    std::array<Ref<UI_BuffView>, 4> uI_BuffViews;
    std::array<Watched<int>, 4> _buffNumbers;
    Watched<std::string> _specialBuffKind;
    /// The whole length of the running special buff, in seconds.
    float buffallAmount = 0;
    Ref<Button> upgradePanel;
    std::array<Ref<Animation>, 3> _starAnimation;
    Ref<Animator> _carAnimation;
    Ref<SpriteRenderer> _carSprite;
    Ref<Text> starCountText, descriptsText;
    Ref<Image> carImage, StarUpImage;

    // Special-buff bubble (UIMainFactoryBubble.cpp)

    void bindBubble();
    RandomContentText RandomSpBUff();
    static RandomContentText GetRandomtex(std::string_view str);
    void UpdateRandomBuffText();
    void LoopAppearSpBUffCoolDown();
    void hideBubble();
    void OnAppearSpBUffBtn();

    Ref<SceneObject> randomEventSPtrans, randomEventAds;
    Ref<Image> randomEventSPFill, randomEventSPBuffImage;
    /// How far the bubble has drained.
    float countRandomEventSPFill = 0;
    /// The place of the offered kind among the candidates.
    int randomIndex = 0;
    RandomContentText randomEventSPText;
    const Sprite* _buffSprite = nullptr;

    // Tutorial (UIMainFactoryGuidance.cpp)

    void spotlight(Image* target, void (UIMainFactory::*nextStep)());
    void onGuidedTabPressed();
    void guideToFirstVehicle();
    void onGuidedVehiclePressed();
    void LoopCheckLevelUpGUIDance();
    void onGuidedLevelUpPressed();
    void GuideBoost();
    void pointAtSpeedButton();
    void countGuidedSpeedTap();
    void GuideBoostEnd();

    /// The level-up step has begun.
    bool inshowguidance = false;
    /// The speed-button step runs, and its taps so far.
    bool IsGuideBoost = false;
    int GuideBoostCount = 0;
};

} // namespace scrapline
