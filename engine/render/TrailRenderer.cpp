/*
 * Records the way of its object as points in the stage's space and draws them as a ribbon that
 * narrows and fades towards its oldest end. `advance` ages, drops and adds points; `draw` only
 * reads them and builds the triangles afresh each time.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/Painter.h"

#include <algorithm>

namespace scrapline {

void TrailRenderer::describe(Description& description) {
    Renderer::describe(description);
    description.field("sprite", _sprite);
    description.field("time", _time);
    description.field("width", _width);
}

bool TrailRenderer::advance(float seconds) {
    if (!running())
        return false;
    const Vec2 world = object()->worldMatrix().origin;
    // The position is exchanged first, so it is up to date even on the early return. A lone point
    // under a resting object needs no ageing.
    if (std::exchange(_lastWorldPosition, world) == world && _points.size() == 1)
        return true;

    for (Point& point : _points)
        point.age += seconds;
    // The newest point stays, however old, for the next move to start from.
    while (_points.size() > 1 && _points[1].age >= _time)
        _points.erase(_points.begin());

    const Vec2 here = stage().inverse().point(world);
    // Measured from the last stored point, so slow movement adds up until it counts: at width 0.1,
    // beyond 0.001.
    const float leastStep = _width / 100;
    if (_points.empty() || distance(_points.back().position, here) > leastStep)
        _points.push_back({here, 0});
    return true;
}

void TrailRenderer::draw(Painter& painter) {
    if (_points.size() < 2 || _time <= 0)
        return;
    const Affine toWorld = stage();
    // The width is in the object's units, the points are on the stage. The root of the area factor
    // gives one scale for both axes: 2 by 8 becomes 4.
    const float width = _width * std::sqrt(std::abs((toWorld.inverse() * object()->worldMatrix()).determinant()));

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    const int last = static_cast<int>(_points.size()) - 1;
    for (int index = 0; index <= last; ++index) {
        const Point& point = _points[index];
        // Taken across both neighbours, to bend smoothly at a corner; at the two ends one of them
        // is the point itself.
        const Vec2 along =
            normalized(_points[std::min(index + 1, last)].position - _points[std::max(index - 1, 0)].position);
        // The oldest point counts as fully faded whatever its age, so the ribbon ends in a tip.
        const float freshness = index == 0 ? 0 : clamp01(1 - point.age / _time);
        const Vec2 side = Vec2(-along.y, along.x) * (width * freshness / 2);
        const Color tint = color().withAlpha(color().a * freshness);
        vertices.push_back({point.position - side, {freshness, 0}, tint});
        vertices.push_back({point.position + side, {freshness, 1}, tint});
        // Joins this pair of vertices to the one before: at index 1 the triangles are 0, 1, 2 and
        // 1, 3, 2.
        if (index > 0)
            for (const int corner : {-2, -1, 0, -1, 1, 0})
                indices.push_back(static_cast<std::uint16_t>(2 * index + corner));
    }
    painter.triangles(toWorld, vertices, indices, _sprite, paint());
}

} // namespace scrapline
