/*
 * Draws one achievement row and pays out its level, plainly or for a video. UpdateContent stores
 * the record it is given, then derives the progress bar, icon, captions and button states from
 * that copy. Both buttons go through press, which filters quick repeats, reports the press and
 * hands over to OnclickUnit. The captions cached in OnEnable are used when the buttons are drawn,
 * so they must be loaded before the first UpdateContent.
 */
#include "ui/panels/UIAchievementsOptionItem.h"

#include "data/GameDataUtils.h"
#include "engine/scene/Description.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/SDKSupervisorDemo.h"
#include "simulation/AchievementCounter.h"
#include "simulation/MapRoot.h"
#include "ui/panels/AnimatedPanel.h"
#include "ui/panels/QuestKit.h"
#include "ui/panels/ScreenKit.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace scrapline {
namespace {

constexpr int videoPlacement = 11;
constexpr int videoFactor = 3;
constexpr float secondsBetweenPresses = 0.5f;
constexpr float idleButtonAlpha = 0.9f;
constexpr Color idleCaption{0.75f, 0.75f, 0.75f};

std::string titleOf(const std::string& kind) {
    const auto& titles = GameDataUtils::_languageInfor.Achievements;
    // A kind with no entry in the language table is shown under its own id.
    const auto title = titles.find(kind);
    return title == titles.end() ? kind : title->second;
}

/// A video's reward may be reported after its end, when the level has been claimed plainly meanwhile.
bool isUnclaimed(const AchievementOptionData& level) {
    return std::ranges::any_of(GameDataUtils::_achievementsData, [&](const AchievementOptionData& row) {
        // Kind and target together identify the level, so a row that has moved on to another
        // target no longer matches.
        return row._StrID == level._StrID && row._targetNum == level._targetNum && !row.isMAX;
    });
}

} // namespace

void UIAchievementsOptionItem::describe(Description& description) {
    BaseCell::describe(description);
    description.field("icons", _icons);
}

void UIAchievementsOptionItem::OnCreate() {
    BaseCell::OnCreate();
    _mainTitle = bind<Text>("Panel/Text_Title");
    _textAchieve = bind<Text>("Panel/Text_Achieve");
    _rewardText = bind<Text>("Panel/Reward/Text");
    _GrowImgae = bind("Grow");
    _normalBtn = bindButton(this, "Button_Gather", [this] { onNormalClick(); });
    _doubleBtn = bindButton(this, "Button_Double", [this] { onDoubleClick(); });
    _normalBtnText = _normalBtn->bind<Text>("Text");
    _doubleBtnText = _doubleBtn->bind<Text>("Text");
}

void UIAchievementsOptionItem::OnEnable() {
    _strGather = localized("Gather");
    _strLoading = localized("Loading...");
    // A finished ladder leaves this caption as it finds it.
    if (_doubleBtnText->text().empty())
        _doubleBtnText->text(tripleCaption());
}

void UIAchievementsOptionItem::UpdateContent(const AchievementOptionData& item) {
    // Stored first, because showProgress, showButtons and a later claim all read this copy.
    _CurrentItem = item;
    _mainTitle->text(titleOf(item._StrID));
    _rewardText->text(std::to_string(item._reworldNum));
    showProgress();
    showButtons();
}

void UIAchievementsOptionItem::onNormalClick() {
    press(_normalBtn, Plain);
}

void UIAchievementsOptionItem::onDoubleClick() {
    press(_doubleBtn, WithVideo);
}

void UIAchievementsOptionItem::OnclickUnit(int mutil) {
    if (_CurrentItem.isMAX)
        return;
    // A copy, since the cell may show another level or another kind by the time it is paid.
    const AchievementOptionData level = _CurrentItem;
    if (mutil != WithVideo) {
        factoryMap().AddDiamond(level._reworldNum, level._StrID);
        return;
    }
    // The analytics number is captured along with the level, since aplaceID changes too when the
    // cell is given another kind.
    showRewardedVideo(this, videoPlacement, [level, number = aplaceID] {
        // Either branch brings the level to three times its reward. For a level of 10, an
        // unclaimed one pays 30 through the map; one claimed plainly during the video has already
        // paid 10, so the remaining 20 are granted directly.
        if (isUnclaimed(level))
            factoryMap().AddDiamond(videoFactor * level._reworldNum, level._StrID);
        else
            grantDiamonds(static_cast<float>((videoFactor - 1) * level._reworldNum));
        SDKSupervisorDemo::GADesignEvent(fmt::format("Achieve{}_x2Click_Ads", number), {"2"});
    });
}

void UIAchievementsOptionItem::showProgress() {
    // Both in thousandths, as the money formatter takes them.
    const BigInt target = GameDataUtils::GetBigIntegerInString(_CurrentItem._targetNum) * GameDataUtils::intshift;
    BigInt reached;
    const Sprite* icon = nullptr;
    if (const AchievementCounter* counter = findAchievementCounter(_CurrentItem._StrID)) {
        // The counter's position in the table gives both the icon's index and, plus one, the
        // number used in analytics. The icons must therefore keep the table's order.
        const auto index = static_cast<int>(counter - achievementCounters.data());
        aplaceID = index + 1;
        // Brings the count to thousandths whatever its own scale: a scale of 1 turns 7 into 7000,
        // while a count with a scale of 1000 is multiplied by 1.
        reached = GameDataUtils::_achievementBuriedPoint.*counter->count * (GameDataUtils::intshift / counter->scale);
        icon = index < std::ssize(_icons) ? _icons[index] : nullptr;
    }
    auto* picture = bind<Image>("Panel/Icon");
    picture->sprite(icon);
    // The picture is switched off when the kind has no counter or the icon list is too short for
    // it.
    picture->enabled(icon != nullptr);

    const std::string figures = _CurrentItem._StrID == "LifeTimeCash"
                                    ? fmt::format("${}/${}", moneyText(reached), moneyText(target))
                                    : fmt::format("{}/{}", moneyText(reached, 0), moneyText(target, 0));
    _textAchieve->text(_CurrentItem.isMAX ? "MAX" : figures + " " + _CurrentItem._unitStr);
    bind<Image>("Panel/Bar/Fill")->fillAmount(_CurrentItem.isMAX ? 1 : fractionOf(reached, target));
}

void UIAchievementsOptionItem::showButtons() {
    const bool claimable = _CurrentItem.canGather && !_CurrentItem.isMAX;
    const bool withVideo = claimable && videoReady();
    _GrowImgae->active(claimable);

    // The plain claim is grey either way, so that the video stands out.
    _normalBtn->interactable(claimable);
    setGrey(_normalBtn->image(), true);
    _normalBtn->image()->color({1, 1, 1, claimable ? 1 : idleButtonAlpha});
    _normalBtnText->text(_strGather);
    _normalBtnText->color(claimable ? Color{} : idleCaption);

    setUsable(_doubleBtn, withVideo);
    // A level that cannot be claimed yet also reads as loading, even when a video is ready.
    if (!_CurrentItem.isMAX)
        _doubleBtnText->text(withVideo ? tripleCaption() : _strLoading);
}

void UIAchievementsOptionItem::press(Button* button, Claim claim) {
    // The flag is shared by both buttons, so a plain claim and a video claim cannot follow each
    // other within half a second.
    if (std::exchange(isClick, true))
        return;
    // The number after the x is the Claim value, not the payout: a video press on the third kind
    // sends Achieve3_x2Click.
    SDKSupervisorDemo::GADesignEvent(fmt::format("Achieve{}_x{}Click", aplaceID, static_cast<int>(claim)));
    playPressClip(button);
    runLater(this, secondsBetweenPresses, [this] { isClick = false; });
    OnclickUnit(claim);
}

std::string UIAchievementsOptionItem::tripleCaption() const {
    return fmt::format("{} X{}", _strGather, videoFactor);
}

} // namespace scrapline
