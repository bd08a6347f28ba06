#pragma once

#include "data/StateRecords.h"
#include "framework/BaseCell.h"

#include <string>
#include <vector>

namespace scrapline {

class Button;
class Text;

/// One achievement ladder: its progress, and the two ways to claim its level.
/// Stored: "icons", one for each kind in the order of `achievementCounters`.
class UIAchievementsOptionItem : public BaseCell<AchievementOptionData> {
public:
    /// The argument of `OnclickUnit`.
    enum Claim : int { Plain = 1, WithVideo = 2 };

    void describe(Description& description) override;
    void OnCreate() override;
    void OnEnable() override;
    void UpdateContent(const AchievementOptionData& item) override;

    void onNormalClick();
    void onDoubleClick();
    /// Claims the level shown: at once, or three times over after a video.
    void OnclickUnit(int mutil);

private:
    void showProgress();
    void showButtons();
    void press(Button* button, Claim claim);
    std::string tripleCaption() const;

    std::vector<const Sprite*> _icons;
    Ref<Text> _mainTitle, _textAchieve, _rewardText;
    /// The glow of a level that can be claimed.
    Ref<SceneObject> _GrowImgae;
    Ref<Button> _normalBtn, _doubleBtn;
    Ref<Text> _normalBtnText, _doubleBtnText;
    /// The kind's number in analytics events, from 1.
    int aplaceID = 0;
    std::string _strGather, _strLoading;
    AchievementOptionData _CurrentItem;
    /// A press is too recent for another to count.
    bool isClick = false;
};

} // namespace scrapline
