/*
 * Ties component classes to the names by which templates refer to them. A single call fills the
 * registry it is given, and nothing is kept here.
 */
#include "presentation/PresentationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "presentation/AutoRotate.h"
#include "presentation/DropCameraScroll.h"
#include "presentation/HexColor.h"
#include "presentation/MovingCamera.h"
#include "presentation/PathCreator.h"
#include "presentation/PathPlacer.h"
#include "presentation/QuibTweenAlpha.h"
#include "presentation/QuibTweenLocalPosition.h"
#include "presentation/QuibTweenLocalRotation.h"
#include "presentation/QuibTweenPosition.h"
#include "presentation/QuibTweenRectTranPosition.h"
#include "presentation/QuibTweenScale.h"
#include "presentation/QuibTweenSpriteAlpha.h"
#include "presentation/QuibTweenSpriteColor.h"
#include "presentation/QuibTweenTextAlpha.h"
#include "presentation/RectTransFixAble.h"
#include "presentation/SelfAdaption.h"
#include "presentation/SingleParticleSysCtrl.h"
#include "presentation/TerrainGenerator.h"
#include "presentation/TrailSortingOrder.h"
#include "presentation/TransformFixResAble.h"
#include "presentation/UICanvasAdptiveCom.h"
#include "presentation/VerticalOrHorizontalLayoutLight.h"
#include "presentation/WaveGenerator.h"
#include "presentation/testGrey.h"

namespace scrapline {

// A new component needs its header included above and a line here before a template can name it.
// Shared bases such as StyledTweener are left out: it has pure virtual methods, so no object of it
// can be created.
void registerPresentationComponents(ComponentRegistry& registry) {
    // The template argument picks the class and the string is what templates write. Renaming a
    // class therefore leaves templates working as long as its string stays, while changing a
    // string breaks the templates that use it.
    registry.add<AutoRotate>("AutoRotate");
    registry.add<DropCameraScroll>("DropCameraScroll");
    registry.add<HexColor>("HexColor");
    registry.add<MovingCamera>("MovingCamera");
    registry.add<PathCreator>("PathCreator");
    registry.add<PathPlacer>("PathPlacer");
    registry.add<QuibTweenAlpha>("QuibTweenAlpha");
    registry.add<QuibTweenLocalPosition>("QuibTweenLocalPosition");
    registry.add<QuibTweenLocalRotation>("QuibTweenLocalRotation");
    // A class of its own, though it adds nothing to QuibTweenLocalPosition, so that both names can
    // be used in templates.
    registry.add<QuibTweenPosition>("QuibTweenPosition");
    registry.add<QuibTweenRectTranPosition>("QuibTweenRectTranPosition");
    registry.add<QuibTweenScale>("QuibTweenScale");
    registry.add<QuibTweenSpriteAlpha>("QuibTweenSpriteAlpha");
    registry.add<QuibTweenSpriteColor>("QuibTweenSpriteColor");
    // QuibTweenAlpha also adds this one from code, without going through its name.
    registry.add<QuibTweenTextAlpha>("QuibTweenTextAlpha");
    registry.add<RectTransFixAble>("RectTransFixAble");
    registry.add<SelfAdaption>("SelfAdaption");
    registry.add<SingleParticleSysCtrl>("SingleParticleSysCtrl");
    registry.add<TerrainGenerator>("TerrainGenerator");
    registry.add<TrailSortingOrder>("TrailSortingOrder");
    registry.add<TransformFixResAble>("TransformFixResAble");
    registry.add<UICanvasAdptiveCom>("UICanvasAdptiveCom");
    registry.add<VerticalOrHorizontalLayoutLight>("VerticalOrHorizontalLayoutLight");
    registry.add<WaveGenerator>("WaveGenerator");
    registry.add<testGrey>("testGrey");
}

} // namespace scrapline
