#pragma once

#include "engine/physics/Collider.h"

namespace scrapline {

/// A saw's tooth. It marks the pieces it touches, which then divide when they sink to the division height.
class TrianglesObj : public Component, public CollisionHandler {
public:
    void OnCollisionEnter(Collider* other) override;
};

} // namespace scrapline
