#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <string>

namespace scrapline {

class Painter;

/// Something that is drawn: by sorting layer, then by order, then by its place in the hierarchy.
/// Below a renderer that `drawsChildren` (a canvas), it is drawn by that one in hierarchy order instead.
/// Stored: "color", "material", "sortingLayer", "sortingOrder", "additive" (without a material, it adds its light).
class Renderer : public Component {
public:
    void describe(Description& description) override;
    virtual void draw(Painter& painter) = 0;
    virtual bool drawsChildren() const { return false; }
    /// False when it certainly shows nothing in that part of the world, which spares it the sorting.
    virtual bool mayShowIn(Rect /*view*/) const { return true; }

    Color color() const { return _color; }
    void color(Color color) { _color = color; }
    const MaterialPtr& material() const { return _material; }
    void material(MaterialPtr material) { _material = std::move(material); }
    /// One of the "sortingLayers" in resources/Scenes/Settings.json.
    const std::string& sortingLayer() const { return _sortingLayer; }
    void sortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int order) { _sortingOrder = order; }

protected:
    /// What to hand to the painter.
    const Material* paint() const;
    /// Has `advance` called once a frame, drawn or not, until it returns false.
    void startAdvancing();
    virtual bool advance(float /*seconds*/) { return false; }
    /// To the world from the space in which what it leaves behind stands still: its canvas, or the world itself.
    Affine stage() const;

private:
    friend class RenderSystem;

    Color _color;
    MaterialPtr _material;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    bool _additive = false, _advancing = false;
};

} // namespace scrapline
