#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <string>

namespace scrapline {

class Painter;

/// Something that is drawn: by sorting layer, then by order, then by its place in the hierarchy.
/// Below a renderer that `drawsChildren` (a canvas), it is drawn by that one in hierarchy order instead.
/// Stored: "color", "material", "sortingLayer", "sortingOrder".
class Renderer : public Component {
public:
    void describe(Description& description) override;
    virtual void draw(Painter& painter) = 0;
    virtual bool drawsChildren() const { return false; }

    Color color() const { return _color; }
    void color(Color color) { _color = color; }
    const MaterialPtr& material() const { return _material; }
    void material(MaterialPtr material) { _material = std::move(material); }
    /// One of the "sortingLayers" in resources/Scenes/Settings.json.
    const std::string& sortingLayer() const { return _sortingLayer; }
    void sortingLayer(std::string layer) { _sortingLayer = std::move(layer); }
    int sortingOrder() const { return _sortingOrder; }
    void sortingOrder(int order) { _sortingOrder = order; }

private:
    Color _color;
    MaterialPtr _material;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
};

} // namespace scrapline
