/*
 * Turns a stored outline into a mesh after loading and hands whatever mesh it holds to the
 * painter, in the renderer's one colour.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Painter.h"

#include <glm/common.hpp>

#include <algorithm>
#include <limits>

namespace scrapline {

void MeshRenderer::describe(Description& description) {
    Renderer::describe(description);
    description.field("sprite", _sprite);
    description.field("points", _points);
}

void MeshRenderer::OnAfterLoad() {
    // Too few points for a triangle leave the mesh as it was.
    if (_points.size() < 3)
        return;
    Vec2 low = _points.front(), high = low;
    for (const Vec2 point : _points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // The tiny minimum keeps a shape without width or height from dividing 0 by 0; its uv is then
    // 0 on that axis.
    const Vec2 size = glm::max(high - low, Vec2(std::numeric_limits<float>::min()));

    _mesh = std::make_shared<Mesh>();
    for (const Vec2 point : _points) {
        _mesh->vertices.emplace_back(point, 0);
        _mesh->uv.push_back((point - low) / size);
    }
    // A fan round the first point, which is why the shape must be convex: four points give 0, 1, 2
    // and 0, 2, 3.
    for (int corner = 2; corner < std::ssize(_points); ++corner)
        _mesh->triangles.insert(_mesh->triangles.end(), {0, corner - 1, corner});
}

void MeshRenderer::draw(Painter& painter) {
    if (!_mesh)
        return;
    std::vector<Vertex> vertices;
    vertices.reserve(_mesh->vertices.size());
    // Vertices beyond the end of the uv list get (0, 0).
    for (std::size_t index = 0; index < _mesh->vertices.size(); ++index)
        vertices.push_back({_mesh->vertices[index], index < _mesh->uv.size() ? _mesh->uv[index] : Vec2(0), color()});
    const std::vector<std::uint16_t> indices(_mesh->triangles.begin(), _mesh->triangles.end());
    painter.triangles(object()->worldMatrix(), vertices, indices, _sprite, paint());
}

} // namespace scrapline
