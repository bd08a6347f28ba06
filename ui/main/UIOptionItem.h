#pragma once

#include "data/StateRecords.h"
#include "data/TableRecords.h"
#include "framework/BaseCell.h"

#include <functional>

namespace scrapline {

class Animation;
class Button;
class Image;
class Text;

/// A row of an option list. Its buy button acts when it is pressed and again and again while it is held.
/// Stored: "_HasFreeUpgrades": the template has the button that gives a level for a video.
class UIOptionItem : public BaseCell<OptionData> {
public:
    void describe(Description& description) override;
    void OnCreate() override;
    void UpdateContent(const OptionData& item) override;

    /// What the tutorial's spotlight aims at.
    Image* ButtonImage() const;

protected:
    virtual void ItemAddEventTrigger();
    virtual void OnItemPointDown();
    virtual void OnItemPointUp();
    virtual void OnItemPointExit();
    /// The action of a press, and of each repeat of a hold.
    virtual void UpgradesEvent();
    virtual void OnBtnClick() {}
    virtual void FreeUpgrades();

    /// Runs `pressed` when the buy button goes down, and follows the finger off it.
    void listenToButton(std::function<void()> pressed);
    /// Shows the free button if this is the row on offer, and records that in the row's list.
    void CheckFreeUpgrades(const OptionData& curData, bool isCar);
    /// Takes the record and shows its title, from the current language's `titles`.
    void showTitle(const OptionData& item, const TextMap<std::string>& titles);
    /// At `scale` times the sprite's own size.
    void showPicture(const Sprite* picture, float scale = 1);
    /// The buy button's tip icon, and whether it can be used.
    void showPurchaseState(const OptionData& item);
    /// The player level at which this row's vehicle can be unlocked.
    int unlockLevel() const;
    void showUnlockLevel();

    Ref<Text> _lebel, _LebelScend, _LebelBtnText;
    Ref<Image> _icon, _TipsImage, ImageBtn;
    Ref<Button> _btn, _freeBtn;
    const Sprite *buttonNormal = nullptr, *buttonClick = nullptr;
    /// The picture of a locked vehicle.
    const Sprite* ICON_Unlock = nullptr;
    OptionData _CurrentItem;
    int indexID = 0;
    /// The finger has left the buy button.
    bool isup = false;

private:
    void TimeCounter();
    void OnHoldPoint();
    void endHold();

    bool _HasFreeUpgrades = false;
    Ref<Text> _FreeBtnText;
    Ref<Animation> btnAnim, freeBtnAnim;
    const Sprite *lvup = nullptr, *iconLock = nullptr, *iconUnlock = nullptr;
    /// Steps of the wait before a hold repeats.
    int Count = 0;
    /// The record on which the hold began.
    int _heldIndex = 0;
};

} // namespace scrapline
