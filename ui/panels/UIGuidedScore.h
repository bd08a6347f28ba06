#pragma once

#include "ui/panels/AnimatedPanel.h"

#include <array>

namespace scrapline {

class Image;

/// Asks for one to five stars. Five lead to the store page, fewer to a suggestion form whose text goes nowhere.
class UIGuidedScore : public AnimatedPanel {
public:
    UIGuidedScore() : AnimatedPanel("UIGuidedScoreOpen", "UIGuidedScoreClose") {}
    void OnCreate() override;

    /// With `isOnSetting` the player asked for the prompt: nothing is reported and closing it is not counted.
    void OnShow(bool isOnSetting);
    /// Lights the stars up to this one, counted from 0. The last one is final.
    void showStars(int index);
    void closePlane();
    /// Either "next time" button.
    void closeNextPlane();
    /// Opens the store page.
    void moreGoogle();
    /// Turns to the suggestion form.
    void lessSuggest();
    void OnSend();
    void RestSetOnly();

private:
    enum class Page { Stars, FewStars, AllStars, Suggestion };
    static constexpr int starCount = 5;

    void showPage(Page page);
    void lightStars(int count);
    void dismiss(std::string_view answer);

    Ref<Button> _btnClose, _btn4lessSuggest, _btn4moreGoogle, _btnSend;
    std::array<Ref<Image>, starCount> _trigglers;
    std::array<Ref<SceneObject>, starCount> starsImages;
    /// The pages for one to four stars, for five, and of the suggestion form.
    Ref<SceneObject> _star4less, _star4More, _panelSend;
    /// The pointing hand, and the question that shows until a star is picked.
    Ref<SceneObject> shouzhi, sendtext;
    Ref<SceneObject> button1BG, button2BG, sendButtonBG;
    bool _isOnSetting = false;
};

} // namespace scrapline
