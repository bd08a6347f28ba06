#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace scrapline {

enum class PointerEventType { Down, Up, Exit, Click, BeginDrag, Drag, EndDrag, Scroll };

/// Screen points are pixels from the lower left.
struct PointerEvent {
    PointerEventType type = PointerEventType::Down;
    Vec2 position{0};
    /// Since the last event; for `Scroll`, notches of the wheel, positive upward.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For a component that takes pointer events. A press goes to the nearest object, from the widget that was hit upward,
/// that handles `Down`, `Up` or `Click`; a drag to the nearest that handles `Drag`. A drag that another object takes
/// ends the press with `Up` and without `Click`.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool handles(PointerEventType type) const = 0;
    virtual void OnPointer(const PointerEvent& event) = 0;
};

/// For a component on or above a widget, to let presses at some points through to what lies behind.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, class Camera* camera) = 0;
};

/// For a component on a collider's or its body's object. Presses reach the world whatever widget covers it.
class WorldPressHandler {
public:
    virtual ~WorldPressHandler() = default;
    /// A press that began on the collider has ended, wherever.
    virtual void OnPressReleased() = 0;
};

/// The one finger, and the keyboard for text inputs.
class Pointer : public Service<Pointer> {
public:
    Pointer();
    ~Pointer();

    static Vec2 position();
    /// 1 from the frame of the press through the frame of its release.
    static int touchCount();
    static bool pressedThisFrame();
    /// The nearest `Selectable`'s object on or above the widget last pressed; null when there was none.
    static SceneObject* selected();
    /// The object of the topmost widget that a press there would hit; null for none.
    static SceneObject* raycast(Vec2 screenPoint);
    /// The object whose handlers would get a press there; null for none.
    static SceneObject* pressTarget(Vec2 screenPoint);
    static bool rectContains(const SceneObject* object, Vec2 screenPoint);
    /// In the object's own space.
    static Vec2 screenToLocal(const SceneObject* object, Vec2 screenPoint);

    // Input is queued. A frame takes at most one press or release, so none is lost or merged.
    void moveTo(Vec2 screenPoint);
    void press();
    void release();
    void scroll(float notches);
    void type(std::string_view text);
    void backspace();
    /// Ends a press without a click, at once: the app is being paused.
    void cancel();

    /// Fits the canvases, then delivers the queued input.
    void update();
};

} // namespace scrapline
