#pragma once

#include "engine/scene/Component.h"
#include "framework/Callback.h"

namespace scrapline::inline CommonWorkFlow::inline UIBase {

/// Base of every panel; it sits on the panel's root. Clips may call "OnAnimationEnd".
class BaseView : public Component {
public:
    void describe(Description& description) override;

    /// Opened, or on top again: activates the object. An override calls this first.
    virtual void OnEnter();
    /// Closed or hidden: deactivates the object. A panel that animates out plays its close clip instead, and the clip
    /// ends by calling `OnAnimationEnd`.
    virtual void OnExit();
    /// Runs `OnAnimEnd`, then deactivates the object.
    virtual void OnAnimationEnd();
    virtual void OnCloseWinBtn() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// After the `OnEnter` of every opening and every return to the top.
    virtual void OnReInit() {}
    void DestroySelf();

    const Callback& OnAnimEnd() const { return _onAnimEnd; }
    void OnAnimEnd(Callback callback) { _onAnimEnd = std::move(callback); }
    /// While off, presses on the panel end there unanswered. The panel stack turns it off before `OnExit` and on before
    /// `OnEnter`; only a panel that starts its close clip by itself has to turn it off.
    void takesPresses(bool on);

private:
    Callback _onAnimEnd;
};

class UIHelp : public Component {};

enum class DialogPanelType { Consume, Normal };
enum class ViewItemType { All, ImageAndPic, PicAndnNum };

} // namespace scrapline::CommonWorkFlow::UIBase
