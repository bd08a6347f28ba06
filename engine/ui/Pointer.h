#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scrapline {

class Collider;

/// `Grab` tells the object that would take a drag that a press has begun, whoever gets the press.
enum class PointerEventType { Down, Up, Exit, Click, BeginDrag, Drag, EndDrag, Scroll, Grab };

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
/// ends the press with `Up` and without `Click`, and so does deactivating the pressed object.
class PointerHandler {
public:
    static constexpr float defaultPressScale = 0.94f;

    virtual ~PointerHandler() = default;
    virtual bool handles(PointerEventType type) const = 0;
    virtual void OnPointer(const PointerEvent& event) = 0;
    /// How small its object is drawn while it is held. Of several on one object the largest counts, and a backdrop,
    /// which covers a good part of the screen, never sinks.
    virtual std::optional<float> pressScale() const { return std::nullopt; }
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
    /// A press that began on the collider has ended, wherever, without having become a drag.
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
    /// How small the object is to be drawn: below 1 while it is held, and for a moment after.
    static float pressedLook(const SceneObject* object);

    // Input is queued. A frame takes at most one press or release, so a quick click is not lost.
    void moveTo(Vec2 screenPoint);
    void press();
    void release();
    void scroll(float notches);
    void type(std::string_view text);
    void backspace();
    /// Ends a press without a click, at once: the app is being paused.
    void cancel();
    /// Hands the queued presses and releases, each at its point, to what lies over the paused app instead of the scene.
    void handOver(const std::function<void(bool pressed, Vec2 point)>& touch);

    /// Fits the canvases, then delivers the queued input.
    void update();

private:
    struct Input {
        enum class Kind { Move, Press, Release, Scroll, Type, Backspace } kind;
        Vec2 value{0};
        std::string text;
    };
    /// All that belongs to one press, from its beginning to its end.
    struct Touch {
        Vec2 start{0}, lastDragged{0};
        Ref<SceneObject> pressed, draggable;
        Ref<Collider> collider;
        bool dragging = false, overPressed = true;
    };
    struct Look {
        Ref<SceneObject> object;
        float scale = 1;
        /// From 1, fully sunk, to 0.
        float depth = 0;
    };

    void take(const Input& input);
    void beginTouch();
    void followTouch();
    void endTouch(bool completed);
    void letGo(Ref<SceneObject>& held, PointerEventType ending);
    void send(SceneObject* target, PointerEventType type, Vec2 delta = Vec2(0));

    std::deque<Input> _queue;
    Vec2 _position{0};
    Touch _touch;
    bool _down = false, _pressedThisFrame = false, _releasedThisFrame = false;
    Ref<SceneObject> _selected;
    Look _look;
};

} // namespace scrapline
