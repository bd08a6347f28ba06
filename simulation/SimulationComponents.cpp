/*
 * Ties each component class to the text by which templates name it, in a single pass over the
 * registry that is handed in. The texts match the class names today, but they are separate
 * literals: renaming a class leaves its text as it was, and changing a text also means changing
 * the templates that use it.
 */
#include "simulation/SimulationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "simulation/BallsCollector.h"
#include "simulation/CarPose.h"
#include "simulation/DPlateing.h"
#include "simulation/DivisionEffect.h"
#include "simulation/GameController.h"
#include "simulation/HallCamera.h"
#include "simulation/LoadingScene.h"
#include "simulation/MapRoot.h"
#include "simulation/MotionClip.h"
#include "simulation/NorProductsBall.h"
#include "simulation/PoolManager.h"
#include "simulation/ProductsBall.h"
#include "simulation/ProjectOutPosList.h"
#include "simulation/ProjectSpecific.h"
#include "simulation/SawPlate.h"
#include "simulation/TrackController.h"
#include "simulation/TrianglesObj.h"
#include "simulation/WarningLines.h"

namespace scrapline {

// A further component that templates are to name needs its header included above and a line here.
void registerSimulationComponents(ComponentRegistry& registry) {
    registry.add<BallsCollector>("BallsCollector");
    registry.add<CarPose>("CarPose");
    registry.add<DPlateing>("DPlateing");
    registry.add<DivisionEffect>("DivisionEffect");
    registry.add<GameController>("GameController");
    registry.add<HallCamera>("HallCamera");
    registry.add<LoadingScene>("LoadingScene");
    registry.add<MapRoot>("MapRoot");
    registry.add<MotionClip>("MotionClip");
    registry.add<NorProductsBall>("NorProductsBall");
    registry.add<PoolManager>("PoolManager");
    registry.add<ProductsBall>("ProductsBall");
    registry.add<ProjectOutPosList>("ProjectOutPosList");
    registry.add<ProjectSpecific>("ProjectSpecific");
    registry.add<SawPlate>("SawPlate");
    // Registered although it has no behaviour, so that templates can put the marker on an object.
    registry.add<TrackController>("TrackController");
    registry.add<TrianglesObj>("TrianglesObj");
    registry.add<WarningLines>("WarningLines");
}

} // namespace scrapline
