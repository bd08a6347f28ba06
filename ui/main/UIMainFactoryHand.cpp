#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "framework/MSoundManager.h"
#include "presentation/TransformExtension.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/BallsCollector.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"

namespace scrapline {

namespace {

constexpr std::string_view handKey = "handName";
constexpr int leftHand = 1, rightHand = -1;
/// Seconds after which a press of the speed button is a hold.
constexpr float holdTime = 0.2f;
/// From the edge across from the thumb.
constexpr float missionInset = 20, buffColumnInset = 79.37811f;

struct TabRow {
    /// In tab order.
    std::array<float, 4> tabX;
    Vec3 closeButton;
};
constexpr TabRow rightHandRow{{238.4f, 18.4f, -201.6f, -421.6f}, {440, 186, 0}};
constexpr TabRow leftHandRow{{422, 202, -18, -238}, {-430, 186, 0}};

/// 0 for a stored text that names neither hand.
int storedHand() {
    if (Prefs::getString(handKey).empty())
        Prefs::setString(handKey, "right");
    const std::string handName = Prefs::getString(handKey);
    return handName == "left" ? leftHand : handName == "right" ? rightHand : 0;
}

void anchorToBottomCorner(SceneObject* widget, bool right) {
    const Vec2 corner(right ? 1 : 0, 0);
    widget->anchorMin(corner);
    widget->anchorMax(corner);
}

} // namespace

void UIMainFactory::bindSpeedButton() {
    _AddSpeedBtnTransform = bind("QuckClickBtn/ClickBtn");
    btnClickAnim = animationsBelow(_AddSpeedBtnTransform);
    onPress(_AddSpeedBtnTransform, &UIMainFactory::AddSpeedBtnClickDown);
    GameController::AddEventTrigger(_AddSpeedBtnTransform, PointerEventType::Up,
                                    [this](const PointerEvent&) { OnAddSpeedBtnUp(); });
}

void UIMainFactory::InitOperation() {
    if (const int hand = storedHand())
        UpdateOperation(hand);
}

void UIMainFactory::ChangeHandOperation() {
    const int hand = -storedHand();
    if (hand == 0)
        return;
    Prefs::setString(handKey, hand == leftHand ? "left" : "right");
    UpdateOperation(hand);
    // The mission button has to stay in its place in the side menu.
    verticalOrHorizontalLayoutLight->CompleteRebuild(0, 0);
}

void UIMainFactory::UpdateOperation(int direction) {
    const bool left = direction == leftHand;
    const float mirror = left ? -1 : 1;

    // A caption is mirrored back inside its mirrored button.
    SceneObject* quickClickRect = bind("QuckClickBtn");
    for (SceneObject* widget : {quickClickRect, _AddSpeedBtnTransform->bind("Text"), MissionButton->object(),
                                MissionButton->bind("Image/MissionText")})
        TransformExtension::SetLocalScaleX(widget, mirror);
    anchorToBottomCorner(quickClickRect, !left);
    anchorToBottomCorner(MissionButton->object(), left);
    TransformExtension::SetRectPosX(MissionButton->object(), mirror * missionInset);
    SceneObject* multipleListRect = bind("MultipleList");
    anchorToBottomCorner(multipleListRect, left);
    TransformExtension::SetRectPosX(multipleListRect, mirror * buffColumnInset);

    const TabRow& row = left ? leftHandRow : rightHandRow;
    for (int index = 0; index < TabCount; ++index)
        TransformExtension::SetLocalPosX(_tabs[index].button, row.tabX[index]);
    propertyCloseButtonBody->localPosition(row.closeButton);

    _mapRoot->GarbgeDir(direction);
    _mapRoot->BallsCollector()->OnDirChange(direction);
}

void UIMainFactory::AddSpeedBtnClickDown() {
    if (GameDataUtils::IsinGuidance)
        return;
    isLongPress = false;
    addSpeedClickIDisposable.dispose();
    addSpeedClickIDisposable = Timers::everyFrame(this, [this, held = 0.0f]() mutable {
        held += Time::deltaTime();
        if (held < holdTime)
            return;
        addSpeedClickIDisposable.dispose();
        _mapRoot->_isPress = isLongPress = true;
        _mapRoot->AddSpeedBtnClick(true, true);
    });
}

void UIMainFactory::OnAddSpeedBtnUp() {
    if (GameDataUtils::IsinGuidance)
        return;
    addSpeedClickIDisposable.dispose();
    _mapRoot->_isPress = false;
    if (std::exchange(isLongPress, false)) {
        _mapRoot->AddSpeedBtnClick(true, false);
        return;
    }
    MSoundManager::PlaySound("BtnSP", 1);
    _AddSpeedBtnTransform->bind<Animation>()->play();
    CheckAnimaPlayingAble();
    _mapRoot->AddSpeedBtnClick(false, false);
    GameDataUtils::TapSpeedUpCount += 1;
    SDKSupervisorDemo::_ins->Shark();
    countGuidedSpeedTap();
}

void UIMainFactory::CheckAnimaPlayingAble() {
    playFirstIdle(btnClickAnim);
}

} // namespace scrapline
