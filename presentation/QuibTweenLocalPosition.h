/*
 * Gives the shared move tween read and write access to the object's local position; timing and
 * style stay in the base classes.
 */
#pragma once

#include "presentation/MoveTweener.h"

namespace scrapline {

/// Moves its object's local position.
class QuibTweenLocalPosition : public MoveTweener {
public:
    Vec3 position() const { return object()->localPosition(); }

protected:
    Vec3 value() override { return position(); }
    void value(Vec3 position) override { object()->localPosition(position); }
};

} // namespace scrapline
