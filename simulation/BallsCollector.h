#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace scrapline {

class AutoRotate;

/// The look of the belt: two gears and three scrolling strips. The small pieces ride it by their own rule.
/// Stored: "_collectSpeed".
class BallsCollector : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    /// +1 runs to the right, -1 to the left.
    void OnDirChange(int dir);
    void OnGlowAlphaChange(float aplha);

private:
    /// Degrees per second of the gears, and the strips' scroll speed.
    float _collectSpeed = 60;
    Ref<AutoRotate> ar_0, ar_1;
    MaterialPtr topMat, centerMat, downMat;
};

} // namespace scrapline
