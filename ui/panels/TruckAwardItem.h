#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class Animation;
class Text;

/// The truck panel's cell for the reward of one load. It explains itself while it is held.
class TruckAwardItem : public Component {
public:
    /// The rows of the truck table, by what they pay.
    enum Row : int { Income, Diamonds, Levels, MoreIncome, MoreDiamonds, RowCount };

    void OnCreate() override;
    void OnDisable() override;

    void InitAwardItemInfo(int itemID);
    /// Shows or hides the "loaded" mark.
    void ChangeMaskActive(bool active);
    void RestoreAwardItemInfo(int itemID);
    void ButtonPointDown();
    void ButtonPointUp();

private:
    Ref<Text> awardText, descriptText;
    Ref<SceneObject> descriptObj, maskObj;
    Ref<Animation> descriptAnim, maskAnim;
};

} // namespace scrapline
