#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace scrapline {

/// An upright orthographic view centred on its object. Screen points are pixels from the lower left.
/// Stored: "orthographicSize", "background", "lookDown" (a curve from the object's height to how far below the object
/// the view is centred; none by default).
class Camera : public Component {
public:
    /// The running camera; null when there is none.
    static Camera* main();
    void describe(Description& description) override;

    /// Half the height of the view, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void orthographicSize(float size) { _orthographicSize = size; }
    /// The part of the world that it shows.
    Rect view() const;
    Vec2 worldToScreen(Vec2 world) const;
    Vec2 screenToWorld(Vec2 screen) const;
    /// In fractions of the screen's width and height.
    Vec2 screenToViewport(Vec2 screen) const;
    Color background() const { return _background; }

private:
    float _orthographicSize = 5;
    Color _background{0, 0, 0, 1};
    Curve _lookDown;
};

} // namespace scrapline
