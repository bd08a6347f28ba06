/*
 * Drives the look of the belt by turning a direction into signed speeds for two gears and three
 * strip materials. OnCreate finds them by their paths, so it has to run before OnDirChange or
 * OnGlowAlphaChange uses them.
 */
#include "simulation/BallsCollector.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/AutoRotate.h"

namespace scrapline {

namespace {

MaterialPtr materialOf(const SpriteRenderer* strip) {
    if (strip->material())
        return strip->material();
    // A strip without a material is logged and gets a Material built from null, so that the later
    // setFloat calls still have an object to write to.
    Log::error(strip->object()->path() + ": a belt strip needs a material");
    return std::make_shared<Material>(nullptr);
}

} // namespace

void BallsCollector::describe(Description& description) {
    Component::describe(description);
    description.field("_collectSpeed", _collectSpeed);
}

void BallsCollector::OnCreate() {
    ar_0 = bind<AutoRotate>("GarbageCollect/gear");
    ar_1 = bind<AutoRotate>("GarbageCollect/gear (1)");
    topMat = materialOf(bind<SpriteRenderer>("GarbageCollect/DownLvdai/ToplvSprite"));
    centerMat = materialOf(bind<SpriteRenderer>("GarbageCollect/DownLvdai/CenterlvSprite"));
    downMat = materialOf(bind<SpriteRenderer>("GarbageCollect/DownLvdai/DownlvSprite"));
}

void BallsCollector::OnDirChange(int dir) {
    const float speed = _collectSpeed * static_cast<float>(dir);
    // With dir -1 and the default 60, speed is -60: the gears get 60, the top and centre strips
    // -60, the down strip 60.
    ar_0->Speed(-speed);
    ar_1->Speed(-speed);
    topMat->setFloat("_Speed", speed);
    centerMat->setFloat("_Speed", speed);
    downMat->setFloat("_Speed", -speed);
}

void BallsCollector::OnGlowAlphaChange(float aplha) {
    for (Material* strip : {topMat.get(), centerMat.get(), downMat.get()})
        strip->setFloat("_GlowAlpha", aplha);
}

} // namespace scrapline
