/*
 * Shows and hides a panel by activating its object, and ends an animated close by running a
 * callback first and deactivating afterwards.
 */
#include "framework/BaseView.h"

#include "engine/scene/Description.h"
#include "engine/ui/Canvas.h"

namespace scrapline::inline CommonWorkFlow::inline UIBase {

void BaseView::describe(Description& description) {
    Component::describe(description);
    description.method("OnAnimationEnd", [this] { OnAnimationEnd(); });
}

void BaseView::OnEnter() {
    object()->active(true);
}

void BaseView::OnExit() {
    object()->active(false);
}

void BaseView::OnAnimationEnd() {
    if (const Callback callback = _onAnimEnd)
        callback();
    object()->active(false);
}

void BaseView::DestroySelf() {
    object()->destroy();
}

// Switching off adds a group if there is none; switching on only looks for one, since a panel
// without a group was not switched off here.
void BaseView::takesPresses(bool on) {
    if (CanvasGroup* group = on ? get<CanvasGroup>() : object()->getOrAdd<CanvasGroup>())
        group->interactable = on;
}

} // namespace scrapline::CommonWorkFlow::UIBase
