/*
 * Holds what drawable components share: stored fields, the choice of material and enlisting for
 * updates.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace scrapline {

void Renderer::describe(Description& description) {
    Component::describe(description);
    description.field("color", _color);
    description.field("material", _material);
    description.field("sortingLayer", _sortingLayer);
    description.field("sortingOrder", _sortingOrder);
    description.field("additive", _additive);
}

const Material* Renderer::paint() const {
    if (_material || !_additive)
        return _material.get();
    // One material, made on first need, serves every additive renderer that has none of its own.
    static const Material light(Shader::find("Sprites/Additive"));
    return &light;
}

void Renderer::startAdvancing() {
    // The exchange returns the old flag, so a renderer already enlisted is not added twice.
    if (!std::exchange(_advancing, true))
        RenderSystem::current()._advancing.emplace_back(this);
}

Affine Renderer::stage() const {
    // The search starts above its own object, and the nearest such ancestor wins.
    for (const SceneObject* above = object()->parent(); above; above = above->parent())
        if (const Renderer* renderer = above->get<Renderer>(); renderer && renderer->drawsChildren())
            return above->worldMatrix();
    return {};
}

} // namespace scrapline
