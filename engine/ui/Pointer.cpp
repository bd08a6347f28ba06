/*
 * Turns queued input into events for widgets and colliders. Input calls only add to the queue;
 * `update` plays it back once a frame, and a press, its movement and its release become one touch.
 * The touch picks its targets when it begins and keeps them, so later events go to the widgets
 * first pressed, not to whatever is under the pointer by then. A target is dropped through
 * `letGo`, which tells it that its press or drag is over.
 */
#include "engine/ui/Pointer.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <utility>

namespace scrapline {

namespace {

/// How far a press moves before it is a drag, as a fraction of the screen's height.
constexpr float dragThreshold = 0.01f;
/// A widget over more than this fraction of its canvas is a backdrop.
constexpr float backdropArea = 0.2f;
constexpr float riseSeconds = 0.12f;
/// A tap takes two frames. Faster clicking would pile up and leave the game answering clicks of minutes ago.
constexpr int mostWaitingPresses = 8;

float worldArea(const SceneObject& object) {
    // The determinant is negative for a mirrored object, hence the absolute value.
    return std::abs(object.worldMatrix().determinant()) * object.rect().width * object.rect().height;
}

// Needs a canvas above the object.
float pressScaleOf(const SceneObject& object) {
    const Canvas* canvas = object.getInParents<Canvas>();
    if (worldArea(object) > worldArea(*canvas->object()) * backdropArea)
        return 1;
    std::optional<float> scale;
    for (const auto& component : object.components())
        if (const auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && component->running())
            scale = std::max(scale, handler->pressScale());
    return scale.value_or(1);
}

InputField* selectedInput() {
    const SceneObject* selected = Pointer::selected();
    InputField* input = selected ? selected->get<InputField>() : nullptr;
    // Looked up for each keystroke, so a field that has been disabled since it was selected takes
    // no more text.
    return input && input->running() && input->interactable() ? input : nullptr;
}

} // namespace

Pointer::Pointer() = default;
Pointer::~Pointer() = default;

Vec2 Pointer::position() {
    return current()._position;
}

int Pointer::touchCount() {
    // The frame of the release still counts as touched.
    return current()._down || current()._releasedThisFrame ? 1 : 0;
}

bool Pointer::pressedThisFrame() {
    return current()._pressedThisFrame;
}

SceneObject* Pointer::selected() {
    return current()._selected;
}

SceneObject* Pointer::raycast(Vec2 screenPoint) {
    return WidgetHit::at(screenPoint).widget;
}

SceneObject* Pointer::pressTarget(Vec2 screenPoint) {
    return WidgetHit::at(screenPoint).pressTarget();
}

bool Pointer::rectContains(const SceneObject* object, Vec2 screenPoint) {
    // A determinant of 0, as from a scale of 0, has no inverse, so it is ruled out before the
    // point is converted.
    return object->worldMatrix().determinant() != 0 && object->rect().contains(screenToLocal(object, screenPoint));
}

Vec2 Pointer::screenToLocal(const SceneObject* object, Vec2 screenPoint) {
    // With neither a canvas nor a main camera, the screen point itself serves as the world point.
    Vec2 world = screenPoint;
    if (Canvas* canvas = object->getInParents<Canvas>())
        world = canvas->screenToWorld(screenPoint);
    else if (const Camera* camera = Camera::main())
        world = camera->screenToWorld(screenPoint);
    return object->worldMatrix().inverse().point(world);
}

float Pointer::pressedLook(const SceneObject* object) {
    const Look& look = current()._look;
    // Depth runs from 0, full size, to 1, fully sunk: a scale of 0.9 at depth 0.5 gives 0.95.
    return look.object == object ? lerp(1.0f, look.scale, look.depth) : 1;
}

void Pointer::moveTo(Vec2 screenPoint) {
    // Only moves in a row are merged. One queued before a press stays, because it says where that
    // press lands.
    if (!_queue.empty() && _queue.back().kind == Input::Kind::Move)
        _queue.pop_back();
    _queue.push_back({Input::Kind::Move, screenPoint});
}

void Pointer::press() {
    if (std::ranges::count(_queue, Input::Kind::Press, &Input::kind) < mostWaitingPresses)
        _queue.push_back({Input::Kind::Press});
}

void Pointer::release() {
    // Has no limit of its own: a release whose press was refused finds nothing down and is ignored
    // in `take`.
    _queue.push_back({Input::Kind::Release});
}

void Pointer::scroll(float notches) {
    _queue.push_back({Input::Kind::Scroll, {0, notches}});
}

void Pointer::type(std::string_view text) {
    _queue.push_back({Input::Kind::Type, Vec2(0), std::string(text)});
}

void Pointer::backspace() {
    _queue.push_back({Input::Kind::Backspace});
}

// Ends a running touch without a click. The widgets still hear `Up`, and `EndDrag` if they were
// being dragged.
void Pointer::cancel() {
    _queue.clear();
    if (_down)
        endTouch(false);
}

void Pointer::handOver(const std::function<void(bool pressed, Vec2 point)>& touch) {
    // The queue is emptied before the first callback, so input queued by a callback waits for its
    // turn. Scrolling and typing are dropped.
    for (const Input& input : std::exchange(_queue, {}))
        if (input.kind == Input::Kind::Move)
            _position = input.value;
        else if (input.kind == Input::Kind::Press || input.kind == Input::Kind::Release)
            touch(input.kind == Input::Kind::Press, _position);
}

void Pointer::update() {
    // Hit tests below rely on world positions, so the canvases are fitted first.
    UiSystem::current().fitCanvases();
    _pressedThisFrame = _releasedThisFrame = false;

    // What follows a press waits a frame, so that all of its frame sees the point where it began.
    while (!_queue.empty() && !_pressedThisFrame && !_releasedThisFrame) {
        // Leaves the queue before it acts, so that a handler may queue or cancel input. Of move,
        // press, move, release, the first frame takes two and the next frame the other two.
        const Input input = std::move(_queue.front());
        _queue.pop_front();
        take(input);
    }
    // In the frame of the press too, so that a filter which the press has just brought up is asked about it.
    if (_down)
        followTouch();

    const bool held = _touch.pressed && _touch.overPressed;
    // Sinks at once and rises evenly over `riseSeconds`. Unscaled time lets it rise also while the
    // game's time stands still.
    _look.depth = held ? 1 : std::max(0.0f, _look.depth - Time::unscaledDeltaTime() / riseSeconds);
}

void Pointer::take(const Input& input) {
    switch (input.kind) {
    case Input::Kind::Move: _position = input.value; break;
    case Input::Kind::Press:
        if (!_down)
            beginTouch();
        break;
    case Input::Kind::Release:
        if (_down) {
            _releasedThisFrame = true;
            // Brings `overPressed` up to date for the point of release, since `endTouch` decides
            // by it whether this is a click.
            followTouch();
            endTouch(true);
        }
        break;
    case Input::Kind::Scroll:
        // The wheel does nothing while a touch is down.
        if (!_down)
            send(WidgetHit::forWheel(_position).handlerOf({PointerEventType::Scroll}), PointerEventType::Scroll,
                 input.value);
        break;
    case Input::Kind::Type:
        if (InputField* field = selectedInput())
            field->type(input.text);
        break;
    case Input::Kind::Backspace:
        if (InputField* field = selectedInput())
            field->backspace();
        break;
    }
}

void Pointer::beginTouch() {
    _down = _pressedThisFrame = true;
    const WidgetHit hit = WidgetHit::at(_position);
    // The pressed and the draggable object may differ, as with a button on a scrolling panel; both
    // are held until the drag threshold decides between them.
    _touch = {.start = _position,
              .lastDragged = _position,
              .pressed = hit.pressTarget(),
              .draggable = hit.handlerOf({PointerEventType::Drag}),
              .collider = pressableColliderAt(_position)};

    const Selectable* selectable = hit.answers ? hit.widget->getInParents<Selectable>() : nullptr;
    // A press on anything that is not within a selectable clears the selection, which is how an
    // input field loses its focus.
    _selected = selectable ? selectable->object() : nullptr;
    // A press on nothing leaves the last look alone, so that widget can finish rising.
    if (_touch.pressed)
        _look = {_touch.pressed, pressScaleOf(*_touch.pressed)};

    send(_touch.draggable, PointerEventType::Grab);
    send(_touch.pressed, PointerEventType::Down);
}

void Pointer::followTouch() {
    // A collider that goes back to a pool may be out again, as something else, by the time of the release.
    if (_touch.collider && !_touch.collider->running())
        _touch.collider = nullptr;
    if (_touch.pressed && !_touch.pressed->activeInScene())
        letGo(_touch.pressed, PointerEventType::Up);
    if (_touch.draggable && !_touch.draggable->activeInScene())
        letGo(_touch.draggable, PointerEventType::EndDrag);

    // Also while the finger rests: a panel may have opened over the widget, or the widget may have moved away.
    if (_touch.pressed) {
        const WidgetHit hit = WidgetHit::at(_position);
        const bool over = hit.answers && hit.widget->isWithin(_touch.pressed);
        // `Exit` is sent once, on the way out. Coming back sends nothing, but makes a click
        // possible again.
        if (std::exchange(_touch.overPressed, over) && !over)
            send(_touch.pressed, PointerEventType::Exit);
    }

    if (!_touch.draggable)
        return;
    // On a screen 1920 high the drag begins at 19.2 pixels. It then stays a drag, even if the
    // pointer returns to its start.
    if (!_touch.dragging && distance(_position, _touch.start) >= Device::screenHeight() * dragThreshold) {
        _touch.dragging = true;
        _touch.collider = nullptr;
        // A drag takes the press away from another widget, which then gets no click. An object
        // that is both pressed and dragged keeps its press and can still be clicked.
        if (_touch.pressed.get() != _touch.draggable.get())
            letGo(_touch.pressed, PointerEventType::Up);
        send(_touch.draggable, PointerEventType::BeginDrag);
    }
    // Measured from the last `Drag` sent, at first from the start, so the way to the threshold is
    // not lost: from 100 to 125 the first step is 25.
    if (_touch.dragging && _position != _touch.lastDragged)
        send(_touch.draggable, PointerEventType::Drag, _position - std::exchange(_touch.lastDragged, _position));
}

void Pointer::endTouch(bool completed) {
    _down = false;
    // Remembered before `letGo` empties `_touch.pressed`. A widget hears `Up` before `Click`.
    const Ref<SceneObject> clicked = completed && _touch.overPressed ? _touch.pressed : nullptr;
    letGo(_touch.pressed, PointerEventType::Up);
    // Asked again here because a handler of `Up` may have deactivated the object.
    if (clicked && clicked->activeInScene())
        send(clicked, PointerEventType::Click);
    letGo(_touch.draggable, PointerEventType::EndDrag);

    // The touch is cleared before the handler runs, so nothing of it is left for a touch that
    // follows. The collider is null here if a drag began or it stopped running.
    if (Collider* collider = std::exchange(_touch, {}).collider; collider && completed)
        if (WorldPressHandler* handler = pressHandlerOf(*collider))
            handler->OnPressReleased();
}

void Pointer::letGo(Ref<SceneObject>& held, PointerEventType ending) {
    // Emptied before sending, so that a handler that cancels the touch does not cause a second
    // ending.
    SceneObject* target = std::exchange(held, nullptr);
    // `Up` goes out in any case, `EndDrag` only if the drag had really begun. A null target is
    // left to `send`, which then does nothing.
    if (ending != PointerEventType::EndDrag || _touch.dragging)
        send(target, ending);
}

// Being enabled is enough: an object that has been deactivated still has to hear that its press is over.
void Pointer::send(SceneObject* target, PointerEventType type, Vec2 delta) {
    const PointerEvent event{type, _position, delta, _touch.start};
    // Goes by index and reads the size anew each time, because a handler may change the list of
    // components.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        Component* component = target->components()[i].get();
        if (auto* handler = dynamic_cast<PointerHandler*>(component))
            if (component->enabled() && handler->handles(type))
                handler->OnPointer(event);
    }
}

} // namespace scrapline
