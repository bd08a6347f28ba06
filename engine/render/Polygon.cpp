/*
 * Clips convex polygons to an axis-aligned rectangle, one side at a time, blending colour and uv
 * at the new corners.
 */
#include "engine/render/Polygon.h"

#include <glm/common.hpp>

namespace scrapline {

Rect Polygon::bounds() const {
    Vec2 low = corners[0].position, high = low;
    for (int index = 1; index < count; ++index) {
        low = glm::min(low, corners[index].position);
        high = glm::max(high, corners[index].position);
    }
    return Rect::between(low, high);
}

void Polygon::cut(int axis, float limit, float sign) {
    // The copy is read while corners is overwritten.
    const Polygon whole = *this;
    count = 0;
    for (int index = 0; index < whole.count && count + 2 <= std::ssize(corners); ++index) {
        const Vertex &a = whole.corners[index], &b = whole.corners[(index + 1) % whole.count];
        const float depthA = sign * (a.position[axis] - limit), depthB = sign * (b.position[axis] - limit);
        if (depthA >= 0)
            corners[count++] = a;
        // The edge crosses the line, so a corner is added there. From x = 2 to x = 6 with limit 5
        // and sign -1, the depths are 3 and -1, t is 0.75 and the new x is 5.
        if ((depthA >= 0) != (depthB >= 0)) {
            const float t = depthA / (depthA - depthB);
            corners[count++] = {lerp(a.position, b.position, t), lerp(a.uv, b.uv, t), lerp(a.color, b.color, t)};
        }
    }
}

void Polygon::cutTo(Rect area) {
    const Rect reach = bounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (reach.min()[axis] < area.min()[axis])
            cut(axis, area.min()[axis], 1);
        if (reach.max()[axis] > area.max()[axis])
            cut(axis, area.max()[axis], -1);
    }
}

} // namespace scrapline
