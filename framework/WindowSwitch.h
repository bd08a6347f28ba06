#pragma once

#include "framework/BaseView.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace scrapline::inline CommonWorkFlow::inline UIBase {

/// What opening a panel does to the one on top.
enum class OpenPanelType {
    /// Pushes it on the back stack and hides it.
    Open_Mul,
    /// The same, then clears the back stack down to "BuildFuncPanel".
    Open_Single,
    /// Leaves it alone.
    Open_Single_WithFunction,
    /// Pushes it and leaves it shown.
    Open_NotDisable,
};

/// The panels that have been made, the one on top, and a back stack of names. It sits on the interface root.
class WindowSwitch : public Component {
public:
    struct PanelInfo {
        std::string name;
        Ref<SceneObject> obj;
        OpenPanelType type = OpenPanelType::Open_Mul;
        /// The object is destroyed when the panel closes.
        bool isDestory = false;
        Ref<BaseView> t;
    };

    static inline Ref<WindowSwitch> instance;

    void OnCreate() override;

    /// Finds the child `name` of `parent` (null: the root's "UI") or makes it from the template at `path`, and opens
    /// it: `OnEnter`, then `OnReInit`. Null when the template is missing or the child found has no `T`.
    template <class T>
    T* OpenWindow(std::string_view name, std::string_view path, OpenPanelType openType, bool /*isNeedOcclusion*/,
                  SceneObject* parent, bool isdestory) {
        return static_cast<T*>(open(name, path, openType, parent, isdestory, &viewOf<T>, true));
    }
    void OpenWindow(SceneObject* obj, OpenPanelType openType, bool isDestory, BaseView* t);
    /// Makes a panel ready without leaving it shown.
    template <class T>
    void PerOpenWindow(std::string_view name, std::string_view path, OpenPanelType openType, SceneObject* parent,
                       bool isDestory) {
        open(name, path, openType, parent, isDestory, &viewOf<T>, false);
    }
    void PreOpenWindow(SceneObject* obj, OpenPanelType openType, bool isDestory, BaseView* t);

    /// Closes the top panel and shows the one below at once.
    void CloseCurrentWindow(bool isAnim);
    /// Ignored while an earlier animated close is under way.
    void CloseWindowAnim();
    void CloseAllWindow();
    void CloseSomePanel(int count);
    /// Through the view, or by activation alone when there is none.
    void ShowPanel(BaseView* t, bool isShow, SceneObject* obj);

    /// With `saveBuilding` it stops at "BuildFuncPanel".
    void ClearStack(bool saveBuilding);
    /// Both give "" for an empty stack.
    std::string PopStack();
    std::string PeekStack() const;
    /// The panel whose name is on top of the back stack; null when it is not registered.
    const PanelInfo* GetPreObj() const;
    /// Null when no panel is open. Valid until the next opening or closing.
    const PanelInfo* CurPanel() const { return curPanel ? &*curPanel : nullptr; }
    /// Whether an animated close is under way. It ends with the panel's clip, or when the panel is shown again, hidden
    /// or destroyed before that.
    bool isOpenPanelOnce() const;

private:
    using ViewFinder = BaseView* (*)(SceneObject*, bool addIfMissing);

    template <class T>
    static BaseView* viewOf(SceneObject* panel, bool addIfMissing) {
        return addIfMissing ? panel->getOrAdd<T>() : panel->get<T>();
    }
    BaseView* open(std::string_view name, std::string_view path, OpenPanelType openType, SceneObject* parent,
                   bool isDestory, ViewFinder findView, bool leaveShown);
    const PanelInfo* registered(std::string_view name) const;

    std::optional<PanelInfo> curPanel;
    std::vector<std::string> preStack;
    std::vector<PanelInfo> mPanelDic;
    /// The view whose guarded close is under way.
    Ref<BaseView> _closing;
    /// The panel that the guarded close left on top. Only a second close of that one is held back: a panel opened on
    /// top during the clip closes as asked, or it would be left open with its buttons already spent.
    Ref<SceneObject> _revealed;
};

} // namespace scrapline::CommonWorkFlow::UIBase
