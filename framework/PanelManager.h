#pragma once

#include "framework/WindowSwitch.h"

namespace scrapline {
class UIMainFactory;
}

namespace scrapline::inline CommonWorkFlow::inline UIBase {

/// The interface root, and the way by which the game opens and closes panels.
class PanelManager : public Component {
public:
    /// Makes the interface root "UI_Canvas" when the scene has none. Never null.
    static PanelManager* instance();

    void OnCreate() override;

    /// See `WindowSwitch::OpenWindow`.
    template <class T>
    T* OpenPanel(std::string_view name, std::string_view path, OpenPanelType openType, bool isNeedOcclusion = true,
                 SceneObject* parent = nullptr, bool isdestory = false) {
        return windowswitch->OpenWindow<T>(name, path, openType, isNeedOcclusion, parent, isdestory);
    }
    void CloseCurrentPanel();
    /// Ignored while an earlier animated close is under way.
    void CloseCurrentPanelWithAnim();
    void CloseAllPanel();
    /// Closes at most two.
    void CloseSomePanel();

    /// The root's child "UI", under which the panels live.
    SceneObject* UITransform();
    /// The main screen on "UI/UISettelment"; null when there is none.
    UIMainFactory* uIMainFactory();

private:
    static inline Ref<PanelManager> mInstance;

    Ref<WindowSwitch> windowswitch;
    Ref<SceneObject> mUITransform;
};

} // namespace scrapline::CommonWorkFlow::UIBase
