#pragma once

#include "ui/main/UIOptionItem.h"

#include <array>
#include <vector>

namespace scrapline {

class Animation;

/// The row of one vehicle kind: its picture, level, stars and worth, and the price of its next level.
class UICarOptionItem : public UIOptionItem {
public:
    void OnCreate() override;
    void UpdateContent(const OptionData& item) override;

protected:
    void ItemAddEventTrigger() override;
    /// Also asks for the star popup when the level bought earns a star.
    void UpgradesEvent() override;
    void FreeUpgrades() override;

private:
    void OnCarItemPointDown();
    /// Flashes the row for as long as its button is held.
    void CarTimeCounter();
    void showProgress(const OptionData& item);

    const Sprite* _greenBtnIcon = nullptr;
    std::array<Ref<Image>, 3> _stars;
    Ref<Image> _levelfillImg;
    Ref<Text> _levelLvTex;
    Ref<SceneObject> _BarTran;
    std::vector<Ref<Animation>> flashAniamtion;
};

} // namespace scrapline
