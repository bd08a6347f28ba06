/*
 * Lays the main screen out for the player's preferred hand and tells a tap on the speed button
 * from a hold. The stored preference is looked up in a table, and the row found drives
 * UpdateOperation and gives the map root and its balls collector the same direction sign. A press
 * starts a per-frame timer and the release decides the outcome: it ends a hold already reported,
 * or counts as a tap. The tutorial blocks both.
 */
#include "data/GameDataUtils.h"
#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MSoundManager.h"
#include "presentation/TransformExtension.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/BallsCollector.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "ui/main/MainScreenKit.h"
#include "ui/main/UIMainFactory.h"

#include <algorithm>

namespace scrapline {

namespace {

constexpr std::string_view handKey = "handName";
// Used as signs: the negated direction points from the far edge towards the middle of the screen.
constexpr int leftHand = 1, rightHand = -1;
/// Seconds after which a press of the speed button is a hold.
constexpr float holdTime = 0.2f;
/// From the edge across from the thumb.
constexpr float missionInset = 20, buffColumnInset = 79.37811f;
constexpr Vec2 bottomLeft{0, 0}, bottomRight{1, 0};

struct Hand {
    std::string_view name;
    // An x scale of -1 mirrors the speed button and the mission button for the left hand.
    Vec2 speedScale, thumbCorner, farCorner;
    int direction;
};
constexpr Hand hands[] = {
    {"left", {-1, 1}, bottomLeft, bottomRight, leftHand},
    {"right", {1, 1}, bottomRight, bottomLeft, rightHand},
};

struct TabRow {
    /// In tab order.
    std::array<float, 4> tabX;
    Vec3 closeButton;
};
// Tabs stand 220 apart in both rows. The left row is the right one moved by 183.6, which frees the
// other end for the close button.
constexpr TabRow rightHandRow{{238.4f, 18.4f, -201.6f, -421.6f}, {440, 186, 0}};
constexpr TabRow leftHandRow{{422, 202, -18, -238}, {-430, 186, 0}};

// The first read stores "right", so later reads find a value.
std::string storedHand() {
    if (Prefs::getString(handKey).empty())
        Prefs::setString(handKey, "right");
    return Prefs::getString(handKey);
}

// With both anchors in one point the widget is pinned to the corner, not stretched between two.
void anchorTo(SceneObject* widget, Vec2 corner) {
    widget->anchorMin(corner);
    widget->anchorMax(corner);
}

} // namespace

void UIMainFactory::bindSpeedButton() {
    quickClickRect = bind("QuckClickBtn");
    quickClickText = quickClickRect->bind("ClickBtn/Text");
    multipleListRect = bind("MultipleList");
    _AddSpeedBtnTransform = quickClickRect->bind("ClickBtn");
    _AddSpeedBtnAnim = _AddSpeedBtnTransform->bind<Animation>();
    btnClickAnim = animationsBelow(_AddSpeedBtnTransform);
    onPress(_AddSpeedBtnTransform, &UIMainFactory::AddSpeedBtnClickDown);
    GameController::AddEventTrigger(_AddSpeedBtnTransform, PointerEventType::Up,
                                    [this](const PointerEvent&) { OnAddSpeedBtnUp(); });
}

// Needs bindSpeedButton, bindCorners and bindTabs to have run, as UpdateOperation moves widgets
// bound in each of them.
void UIMainFactory::InitOperation() {
    takeHand(storedHand());
}

void UIMainFactory::ChangeHandOperation() {
    const std::string handName = storedHand();
    if (handName != "left" && handName != "right")
        return;
    Prefs::setString(handKey, handName == "left" ? "right" : "left");
    takeHand(storedHand());
    // The mission button has to stay in its place in the side menu.
    verticalOrHorizontalLayoutLight->CompleteRebuild(0, 0);
}

// A name without a row in the table changes nothing.
void UIMainFactory::takeHand(std::string_view handName) {
    const auto hand = std::ranges::find(hands, handName, &Hand::name);
    if (hand == std::end(hands))
        return;
    UpdateOperation(hand->speedScale, hand->thumbCorner, hand->farCorner, hand->direction);
    _mapRoot->GarbgeDir(hand->direction);
    _mapRoot->BallsCollector()->OnDirChange(hand->direction);
}

void UIMainFactory::UpdateOperation(Vec2 pos1Scale, Vec2 anchorRect, Vec2 anchorPos, int direction) {
    SceneObject *MissionBtnRect = MissionButton->object(), *MissionTextRect = MissionText->object();
    // A caption is mirrored back inside its mirrored button.
    for (SceneObject* widget : {quickClickRect.get(), quickClickText.get(), MissionBtnRect, MissionTextRect})
        widget->localScale({pos1Scale, 1});
    anchorTo(quickClickRect, anchorRect);

    // For the right hand this is 1, so the mission button sits at x = 20 from the left edge. For
    // the left hand it is -1, giving -20 from the right edge.
    const float inward = static_cast<float>(-direction);
    anchorTo(MissionBtnRect, anchorPos);
    TransformExtension::SetRectPosX(MissionBtnRect, inward * missionInset);
    anchorTo(multipleListRect, anchorPos);
    TransformExtension::SetRectPosX(multipleListRect, inward * buffColumnInset);

    const TabRow& row = direction == leftHand ? leftHandRow : rightHandRow;
    for (int index = 0; index < TabCount; ++index)
        TransformExtension::SetLocalPosX(_tabs[index].button, row.tabX[index]);
    propertyCloseButtonBody->localPosition(row.closeButton);
}

void UIMainFactory::AddSpeedBtnClickDown() {
    if (GameDataUtils::IsinGuidance)
        return;
    isLongPress = false;
    // Drops a timer left from an earlier press, so that two never measure at once.
    addSpeedClickIDisposable.dispose();
    // With frames of 0.06 seconds the fourth one, at 0.24, turns the press into a hold. The timer
    // then stops, so a hold is reported once.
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
    // A release before `holdTime` stops the timer, and no hold begins.
    addSpeedClickIDisposable.dispose();
    _mapRoot->_isPress = false;
    // Reads and clears the flag in one step. A hold ends here and skips the sound, the tap count
    // and the tutorial's count.
    if (std::exchange(isLongPress, false)) {
        _mapRoot->AddSpeedBtnClick(true, false);
        return;
    }
    MSoundManager::PlaySound("BtnSP", 1);
    _AddSpeedBtnAnim->play();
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
