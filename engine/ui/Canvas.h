#pragma once

#include "engine/render/Renderer.h"

namespace scrapline {

class Camera;

/// The root of an interface. It lays its object's rectangle over the camera's view, so widgets have world positions
/// like everything else, and draws every renderer below it in hierarchy order.
/// Stored: "referenceSize": the rectangle is the smallest of the screen's shape that holds this size.
class Canvas : public Renderer {
public:
    void describe(Description& description) override;
    void OnAfterLoad() override { fit(); }
    void OnCreate() override;
    void draw(Painter& painter) override;
    bool drawsChildren() const override { return true; }

    /// The main camera unless another is set.
    Camera* camera() const;
    void camera(Camera* camera);
    /// Follows the camera; the engine does this before the pointer is read and before drawing.
    void fit();
    /// Fits first, so it holds also when the camera has just moved.
    Vec2 screenToWorld(Vec2 screenPoint);

private:
    /// The camera's; without one, a world unit is a pixel.
    Rect view() const;

    Vec2 _referenceSize{1080, 1920};
    Ref<Camera> _camera;
};

/// Fades everything below it and can let presses through it or swallow them.
/// Stored: "alpha", "interactable" (false: presses on what is below end there unanswered), "blocksRaycasts",
/// "drawnOnTop" (after the rest of the canvas, neither faded nor cut by what is above it; presses go as before).
class CanvasGroup : public Component {
public:
    void describe(Description& description) override;

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool drawnOnTop = false;
};

/// Cuts drawing and presses below it to its object's rectangle.
class RectMask : public Component {};

} // namespace scrapline
