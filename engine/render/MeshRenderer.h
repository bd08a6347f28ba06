#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <vector>

namespace scrapline {

struct Mesh {
    std::vector<Vec3> vertices;
    /// Three indices each.
    std::vector<int> triangles;
    std::vector<Vec2> uv;
};

/// Draws a mesh, which is empty at first. Stored: "sprite", its texture, and "points", a convex shape to start with.
class MeshRenderer : public Renderer {
public:
    void describe(Description& description) override;
    void draw(Painter& painter) override;
    void OnAfterLoad() override;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

private:
    const Sprite* _sprite = nullptr;
    std::vector<Vec2> _points;
    std::shared_ptr<Mesh> _mesh = std::make_shared<Mesh>();
};

} // namespace scrapline
