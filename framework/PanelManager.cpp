/*
 * Provides the single interface root, building it on first use, and passes requests to close
 * panels on to the window switch on the same object. OnCreate fetches that switch, so it must have
 * run before a panel is opened or closed.
 */
#include "framework/PanelManager.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/main/UIMainFactory.h"

namespace scrapline::inline CommonWorkFlow::inline UIBase {

PanelManager* PanelManager::instance() {
    if (mInstance)
        return mInstance;
    const Template* source = Template::load("Prefabs/UI/Common/UI_Canvas");
    // If the template cannot be loaded, an empty object takes its place, and getOrAdd below
    // supplies the canvas and manager it lacks.
    SceneObject* root = source ? source->instantiate() : SceneObject::create({});
    root->name("UI_Canvas");

    Canvas* canvas = root->getOrAdd<Canvas>();
    canvas->camera(Camera::main());
    canvas->sortingLayer("UIObj");
    mInstance = root->getOrAdd<PanelManager>();
    return mInstance;
}

void PanelManager::OnCreate() {
    mInstance = this;
    windowswitch = object()->getOrAdd<WindowSwitch>();
}

void PanelManager::CloseCurrentPanel() {
    windowswitch->CloseCurrentWindow(false);
}

void PanelManager::CloseCurrentPanelWithAnim() {
    windowswitch->CloseWindowAnim();
}

void PanelManager::CloseAllPanel() {
    windowswitch->CloseAllWindow();
}

void PanelManager::CloseSomePanel() {
    windowswitch->CloseSomePanel(2);
}

SceneObject* PanelManager::UITransform() {
    // Looked up again only while the reference is empty.
    if (!mUITransform)
        mUITransform = bind("UI");
    return mUITransform;
}

UIMainFactory* PanelManager::uIMainFactory() {
    // Searched for on each call, so a main screen that is made or removed later is noticed.
    const SceneObject* holder = object()->find("UI/UISettelment");
    return holder ? holder->get<UIMainFactory>() : nullptr;
}

} // namespace scrapline::CommonWorkFlow::UIBase
