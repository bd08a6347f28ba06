#pragma once

#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace scrapline {

class CurvesPath;
class PathCreator;
struct Mesh;

/// Fills the area between the x axis and the scene's first path into the `MeshRenderer` on its object, when asked to.
/// Stored: "autoUpdate".
class TerrainGenerator : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    const std::shared_ptr<Mesh>& _Mesh() const { return mesh; }
    void _Mesh(std::shared_ptr<Mesh> target) { mesh = std::move(target); }
    const std::vector<Vec2>& Points() const { return points; }
    void Points(std::vector<Vec2> list) { points = std::move(list); }
    /// Null when the scene has none.
    PathCreator* Creator() const;

    /// Starts on a new, empty mesh and looks for the path again.
    void TerrainEnable();
    /// Samples the path into `Points`.
    const std::vector<Vec2>& CreatePathPoint();
    virtual void UpdateBrod() { Generator(); }
    /// Rebuilds the mesh from `Points`, unless the path is empty.
    void Generator();
    /// Adds a column from the x axis up to the point, for `Generator` to hand to the mesh.
    void AddTerrainPoint(Vec3 point);

    /// For an editing view.
    bool autoUpdate = false;

protected:
    /// Null, with an error in the log, when the scene has none.
    CurvesPath* path() const;

private:
    std::shared_ptr<Mesh> mesh;
    std::vector<Vec2> points;
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec2> _uv;
    Ref<PathCreator> pathCreator;
};

} // namespace scrapline
