#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace scrapline {

/// A fading ribbon along the way its object has come. Stored: "sprite" (its right end is at the object), "time"
/// (seconds), "width" (in the object's own units).
class TrailRenderer : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;
    bool mayShowIn(Rect) const override { return _points.size() > 1; }
    void OnEnable() override { startAdvancing(); }
    void OnDisable() override { clear(); }

    /// Forgets the way so far, as after a jump that should leave no streak.
    void clear() { _points.clear(); }

private:
    struct Point {
        /// On the `stage`.
        Vec2 position;
        float age;
    };

    bool advance(float seconds) override;

    const Sprite* _sprite = nullptr;
    float _time = 0.3f, _width = 0.1f;
    /// Oldest first.
    std::vector<Point> _points;
    Vec2 _lastWorldPosition{0};
};

} // namespace scrapline
