/*
 * Opens and closes interface panels, keeping the one on top in curPanel, the names to return to in
 * preStack, and a record of each opened panel in mPanelDic. Opening may push the current name and
 * hide its panel; closing pops a name, looks up its record and shows that panel again. Showing and
 * hiding go through ShowPanel, which also ends the animated-close guard when the guarded view
 * comes back.
 */
#include "framework/WindowSwitch.h"

#include "engine/scene/Template.h"
#include "framework/PanelManager.h"

#include <algorithm>

namespace scrapline::inline CommonWorkFlow::inline UIBase {

namespace {

constexpr std::string_view buildingPanel = "BuildFuncPanel";

/// A panel that was closed to be destroyed lasts to the end of the frame, and must not be found again.
SceneObject* livingChild(const SceneObject& parent, std::string_view name) {
    for (const auto& child : parent.children())
        if (child->name() == name && !child->isBeingDestroyed())
            return child.get();
    return nullptr;
}

} // namespace

void WindowSwitch::OnCreate() {
    instance = this;
}

BaseView* WindowSwitch::open(std::string_view name, std::string_view path, OpenPanelType openType, SceneObject* parent,
                             bool isDestory, ViewFinder findView, bool leaveShown) {
    if (!parent)
        parent = PanelManager::instance()->UITransform();
    SceneObject* panel = livingChild(*parent, name);
    const bool isNew = !panel;
    if (isNew) {
        const Template* source = Template::load(path);
        if (!source)
            return nullptr;
        panel = source->instantiate(parent);
        panel->name(std::string(name));
    }
    panel->moveToLastSibling();
    // The view is added only to a panel just made; a found child without one gives null, and
    // ShowPanel then merely switches the object's activation.
    BaseView* view = findView(panel, isNew);

    if (leaveShown)
        OpenWindow(panel, openType, isDestory, view);
    else
        PreOpenWindow(panel, openType, isDestory, view);
    if (view)
        view->OnReInit();
    return view;
}

void WindowSwitch::OpenWindow(SceneObject* obj, OpenPanelType openType, bool isDestory, BaseView* t) {
    const bool hides = openType == OpenPanelType::Open_Mul || openType == OpenPanelType::Open_Single;
    const bool pushes = hides || openType == OpenPanelType::Open_NotDisable;
    // Reopening the panel that is already on top neither hides it nor stacks it on itself.
    if (pushes && curPanel && curPanel->name != obj->name()) {
        preStack.push_back(curPanel->name);
        if (hides)
            ShowPanel(curPanel->t, false, curPanel->obj);
    }
    // Runs after the push, so the name just pushed goes too unless it is the building panel's.
    // With A, BuildFuncPanel, B stacked and C on top, C is pushed, then C and B are dropped,
    // leaving A and BuildFuncPanel.
    if (openType == OpenPanelType::Open_Single)
        ClearStack(true);

    ShowPanel(t, true, obj);
    curPanel = PanelInfo{obj->name(), obj, openType, isDestory, t};
    // Records of destroyed objects go first, so a panel remade under the same name is registered
    // with its new object. A record that is still alive keeps its earlier type and isDestory.
    std::erase_if(mPanelDic, [](const PanelInfo& entry) { return !entry.obj; });
    if (!registered(obj->name()))
        mPanelDic.push_back(*curPanel);
}

void WindowSwitch::PreOpenWindow(SceneObject* obj, OpenPanelType openType, bool isDestory, BaseView* t) {
    OpenWindow(obj, openType, isDestory, t);
    // For Open_Mul this pops the name that was just pushed, so the panel beneath is hidden and
    // then shown again.
    CloseCurrentWindow(false);
}

void WindowSwitch::CloseCurrentWindow(bool isAnim) {
    if (!curPanel)
        return;
    // A copy, because curPanel is replaced before the method ends.
    const PanelInfo closing = *curPanel;
    // Registered before ShowPanel calls OnExit, so an end reported from there is not missed. The
    // callback releases the guard only if it still belongs to this view.
    if (isAnim && closing.t)
        closing.t->OnAnimEnd([self = Ref(this), view = closing.t] {
            if (self && self->_closing == view)
                self->_closing = nullptr;
        });
    ShowPanel(closing.t, false, closing.obj);
    if (closing.isDestory && closing.obj) {
        std::erase_if(mPanelDic, [&](const PanelInfo& entry) { return entry.name == closing.name; });
        closing.obj->destroy();
    }

    // An empty stack gives an empty name, which is never registered, so no panel is left on top.
    const PanelInfo* entry = registered(PopStack());
    if (!entry) {
        curPanel.reset();
        return;
    }
    // Copied because OnEnter may open another panel and grow mPanelDic, which would leave the
    // pointer dangling.
    const PanelInfo below = *entry;
    curPanel = below;
    ShowPanel(below.t, true, below.obj);
    if (BaseView* view = below.obj->get<BaseView>())
        view->OnReInit();
}

void WindowSwitch::CloseWindowAnim() {
    if (!curPanel || (isOpenPanelOnce() && curPanel->obj == _revealed))
        return;
    // Set before the close, since the end callback compares against it.
    _closing = curPanel->t;
    CloseCurrentWindow(true);
    // By now curPanel is the panel beneath, or nothing when the stack ran out.
    _revealed = curPanel ? curPanel->obj : nullptr;
}

bool WindowSwitch::isOpenPanelOnce() const {
    // An inactive or destroyed object also ends the guard, even if its clip never reports an end.
    return _closing && _closing->object()->activeInScene();
}

void WindowSwitch::CloseAllWindow() {
    // Emptying the stack first leaves the close no name to return to, so no lower panel flashes
    // up.
    ClearStack(false);
    CloseCurrentWindow(false);
}

void WindowSwitch::CloseSomePanel(int count) {
    // Stops early once no panel is open; a count of zero or less closes nothing.
    for (; count > 0 && curPanel; --count)
        CloseCurrentWindow(false);
}

void WindowSwitch::ShowPanel(BaseView* t, bool isShow, SceneObject* obj) {
    if (!t) {
        if (obj)
            obj->active(isShow);
        return;
    }
    t->takesPresses(isShow);
    if (!isShow) {
        t->OnExit();
        return;
    }
    // Its opening cuts its close clip short, so the end that would release the guard never comes.
    if (_closing == t)
        _closing = nullptr;
    t->OnEnter();
}

void WindowSwitch::ClearStack(bool saveBuilding) {
    while (!preStack.empty() && !(saveBuilding && preStack.back() == buildingPanel)) {
        // The stack is not empty here, so an empty result means an empty name was stored, and the
        // rest is dropped with it.
        if (PopStack().empty())
            preStack.clear();
    }
}

std::string WindowSwitch::PopStack() {
    std::string top = PeekStack();
    if (!preStack.empty())
        preStack.pop_back();
    return top;
}

std::string WindowSwitch::PeekStack() const {
    return preStack.empty() ? std::string() : preStack.back();
}

const WindowSwitch::PanelInfo* WindowSwitch::GetPreObj() const {
    return registered(PeekStack());
}

const WindowSwitch::PanelInfo* WindowSwitch::registered(std::string_view name) const {
    const auto entry = std::ranges::find(mPanelDic, name, &PanelInfo::name);
    // A record whose object has been destroyed counts as unregistered.
    return !name.empty() && entry != mPanelDic.end() && entry->obj ? &*entry : nullptr;
}

} // namespace scrapline::CommonWorkFlow::UIBase
