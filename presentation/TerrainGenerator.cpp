/*
 * Builds a strip of triangles between the x axis and sampled points of the scene's path.
 * CreatePathPoint must run, or Points be set, before Generator, which does no sampling itself. The
 * mesh is shared with the renderer, so filling it changes what is drawn.
 */
#include "presentation/TerrainGenerator.h"

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "presentation/PathCreator.h"

namespace scrapline {

void TerrainGenerator::describe(Description& description) {
    Component::describe(description);
    description.field("autoUpdate", autoUpdate);
}

void TerrainGenerator::OnCreate() {
    pathCreator = World::findComponent<PathCreator>();
    mesh = bind<MeshRenderer>()->mesh();
}

PathCreator* TerrainGenerator::Creator() const {
    return pathCreator;
}

void TerrainGenerator::TerrainEnable() {
    mesh = std::make_shared<Mesh>();
    bind<MeshRenderer>()->mesh(mesh);
    pathCreator = World::findComponent<PathCreator>();
}

const std::vector<Vec2>& TerrainGenerator::CreatePathPoint() {
    constexpr float spacing = 0.6f, resolution = 0.1f;
    // Without a path the earlier points stay and are returned.
    if (const CurvesPath* curve = path())
        points = curve->CalculateEvenlySpacedPoints(spacing, resolution);
    return points;
}

void TerrainGenerator::Generator() {
    // Returns before anything is cleared, so the mesh keeps its last shape.
    if (const CurvesPath* curve = path(); !curve || curve->NumPoints() == 0 || !mesh)
        return;
    vertices.clear();
    triangles.clear();
    _uv.clear();
    for (std::size_t k = 0; k < points.size(); ++k) {
        AddTerrainPoint({points[k], 0});
        // Runs from 0 at the first column to 1 at the last; five points give 0, 0.25, 0.5, 0.75
        // and 1. The test for k == 0 avoids 0 / 0 with a single point.
        const float v = k == 0 ? 0 : static_cast<float>(k) / static_cast<float>(points.size() - 1);
        // Two entries per column, to match the two vertices AddTerrainPoint adds.
        _uv.insert(_uv.end(), {Vec2(0, v), Vec2(1, v)});
    }
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    mesh->uv = _uv;
}

void TerrainGenerator::AddTerrainPoint(Vec3 point) {
    const int foot = static_cast<int>(vertices.size()), top = foot + 1;
    const int lastFoot = foot - 2, lastTop = top - 2;
    vertices.insert(vertices.end(), {Vec3(point.x, 0, 0), point});
    // The first column has no neighbour to join. The second has foot 2 and top 3, which gives the
    // triangles 0, 1, 2 and 1, 3, 2.
    if (lastFoot >= 0)
        triangles.insert(triangles.end(), {lastFoot, lastTop, foot, lastTop, top, foot});
}

CurvesPath* TerrainGenerator::path() const {
    if (pathCreator)
        return &pathCreator->path;
    Log::error(object()->path() + ": the scene has no PathCreator");
    return nullptr;
}

} // namespace scrapline
