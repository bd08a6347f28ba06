/*
 * Enters the framework's component types in the registry, each under the text by which templates
 * name it. Those texts are stored in templates, so when a class is renamed its text has to stay as
 * it is, or templates that use it no longer find their component.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/AnimationCBEvent.h"
#include "framework/AnimatorHelper.h"
#include "framework/Animator_Effect_hide.h"
#include "framework/AutoHide.h"
#include "framework/BezierBase.h"
#include "framework/ExampleList.h"
#include "framework/MSoundManager.h"
#include "framework/ObservableLongPointerDownTrigger.h"
#include "framework/ObservablePointerDownScaleTrigger.h"
#include "framework/PanelManager.h"
#include "framework/ShakeCamera.h"
#include "framework/VexaTextureManage.h"
#include "framework/VornBaseSprite.h"
#include "framework/VornTextMesh.h"

namespace scrapline {

void registerFrameworkComponents(ComponentRegistry& registry) {
    registry.add<AnimationCBEvent>("AnimationCBEvent");
    registry.add<AnimatorHelper>("AnimatorHelper");
    registry.add<Animator_Effect_hide>("Animator_Effect_hide");
    registry.add<AutoHide>("AutoHide");
    registry.add<BaseView>("BaseView");
    // Both CommonWorkFlow and VornFrame have a BezierBase, so these two entries spell out the
    // namespace in the type and in the text. The other entries get by with the bare class name.
    registry.add<CommonWorkFlow::BezierBase>("CommonWorkFlow.BezierBase");
    // The example classes sit in an inline namespace, which is why they can be named here without
    // it.
    registry.add<ExampleCell>("ExampleCell");
    registry.add<ExampleController>("ExampleController");
    registry.add<ExampleTableController>("ExampleTableController");
    registry.add<MSoundManager>("MSoundManager");
    registry.add<ObservableLongPointerDownTrigger>("ObservableLongPointerDownTrigger");
    registry.add<ObservablePointerDownScaleTrigger>("ObservablePointerDownScaleTrigger");
    registry.add<PanelManager>("PanelManager");
    registry.add<ShakeCamera>("ShakeCamera");
    registry.add<UIHelp>("UIHelp");
    registry.add<VexaTextureManage>("VexaTextureManage");
    registry.add<VornBaseSprite>("VornBaseSprite");
    registry.add<VornFrame::BezierBase>("VornFrame.BezierBase");
    registry.add<VornTextMesh>("VornTextMesh");
    registry.add<WindowSwitch>("WindowSwitch");
}

} // namespace scrapline
