#pragma once

#include "data/TableRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string_view>

namespace scrapline {

class RigidBody;

/// The prop that drops through the hall now and then. A tap on it opens the offer it carries.
class ProjectSpecific : public Component, public WorldPressHandler {
public:
    void OnCreate() override;
    void OnFrame() override;
    void OnPressReleased() override;

    /// Drops it with a newly drawn offer.
    void movingBall();
    /// Parks it out of sight.
    void StopMovingBall();
    /// Draws an offer by weight; no multiplier while one runs.
    static RandomContentText RandomEvent();
    /// The texts of an offer; none for an unknown one.
    static RandomContentText GetRandomtex(std::string_view str);

    /// Between a drop and the next parking.
    bool isOut() const;

private:
    Ref<RigidBody> _rig;
    /// The time for which this drop stays has begun.
    bool isCountdown = false;
    RandomContentText _randomContent;
};

} // namespace scrapline
