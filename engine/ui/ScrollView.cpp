/*
 * Moves the content's anchored position by drag, wheel and inertia, each axis on its own. Drag
 * events move it at once and add up the way covered, while wheel events only add to a distance
 * still to go. Once a frame `update` turns the dragged way into a speed or, with no drag under
 * way, lets `glide` use up speed and wheel distance. All of them take the limits from `travel`,
 * which needs content with a parent.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Description.h"
#include "engine/ui/UiSystem.h"

#include <fmt/core.h>

#include <algorithm>

namespace scrapline {

namespace {

/// How closely the content follows the finger just past an end; it follows ever less from there.
constexpr float stretchGive = 0.55f;
constexpr float springSeconds = 0.1f;
/// Canvas units, and canvas units per second, too small to see.
constexpr float restDistance = 0.5f, restSpeed = 20;
// Caps the speed measured from a drag: 500 units in a sixtieth of a second would be 30000.
constexpr float topSpeed = 12000;
/// Per second: how fast the measured speed follows the finger, and how fast the wheel's way is covered.
constexpr float speedTracking = 30, wheelRate = 18;

/// How far past an end the content stands when the finger has pulled it that far; always less than a view's length.
float stretched(float pull, float viewLength) {
    // With a view of 400, a pull of 100 gives 55 * 400 / 455, about 48.
    return pull * stretchGive * viewLength / (viewLength + std::abs(pull) * stretchGive);
}

// The inverse of `stretched`: about 48 past the end of a view of 400 gives back a pull of 100. The
// lower bound of 1 keeps the divisor positive when the overshoot reaches the view's length.
float unstretched(float overshoot, float viewLength) {
    return overshoot * viewLength / (stretchGive * std::max(viewLength - std::abs(overshoot), 1.0f));
}

} // namespace

float ScrollView::Travel::nearest(float position) const {
    return std::clamp(position, low, high);
}

void ScrollView::describe(Description& description) {
    Component::describe(description);
    description.field("content", _content);
    description.field("horizontal", _horizontal);
    description.field("vertical", _vertical);
    description.field("movement", _movement, {"Elastic", "Clamped"});
    description.field("decelerationRate", _decelerationRate);
    description.field("wheelStep", _wheelStep);
}

void ScrollView::OnAfterLoad() {
    // The content moves within its parent, so it must lie below the view.
    if (!_content || (_content != object() && _content->isWithin(object())))
        return;
    Log::error(fmt::format("{}: the content of a ScrollView lies below it, and \"{}\" does not", object()->path(),
                           _content->path()));
    // Without content, `handles` refuses every event and `update` returns early.
    _content = nullptr;
}

void ScrollView::OnCreate() {
    UiSystem::current().add(this);
    if (_content)
        _reportedPosition = _content->anchoredPosition();
}

void ScrollView::OnDisable() {
    _dragging = false;
    stopMovement();
}

bool ScrollView::handles(PointerEventType type) const {
    using enum PointerEventType;
    // `OnPointer` uses `_content` unchecked and relies on this refusal.
    return _content && (type == Grab || type == BeginDrag || type == Drag || type == EndDrag || type == Scroll);
}

void ScrollView::OnPointer(const PointerEvent& event) {
    const SceneObject* viewport = _content->parent();
    switch (event.type) {
    // A press catches gliding content. Content past an end still springs back until the drag
    // begins.
    case PointerEventType::Grab: stopMovement(); break;
    case PointerEventType::BeginDrag: _dragging = true; break;
    case PointerEventType::EndDrag: _dragging = false; break;
    case PointerEventType::Drag:
        // Converting both points and subtracting cancels the viewport's offset and leaves the
        // movement in its own units.
        dragBy(Pointer::screenToLocal(viewport, event.position) -
               Pointer::screenToLocal(viewport, event.position - event.delta));
        break;
    case PointerEventType::Scroll:
        _velocity = Vec2(0);
        // A notch upward moves the content down, revealing what is above. The wheel moves the
        // horizontal axis only if the vertical one does not scroll.
        _wheelLeft += event.delta.y * _wheelStep * (_vertical ? Vec2(0, -1) : Vec2(_horizontal ? 1 : 0, 0));
        break;
    default: break;
    }
}

Vec2 ScrollView::velocity() const {
    // The remaining wheel distance shrinks exponentially, so its speed is distance times rate: 180
    // units left count as 3240 per second.
    return _velocity + _wheelLeft * wheelRate;
}

void ScrollView::stopMovement() {
    _velocity = _wheelLeft = _draggedThisFrame = Vec2(0);
}

Vec2 ScrollView::normalizedPosition() const {
    Vec2 position{0};
    // An axis without room to move stays 0. Nothing is clamped, so overstretched content gives
    // values outside 0 to 1.
    for (int axis = 0; _content && axis < 2; ++axis)
        if (const Travel way = travel(axis); way.high > way.low)
            position[axis] = (way.high - _content->anchoredPosition()[axis]) / (way.high - way.low);
    return position;
}

void ScrollView::normalizedPosition(Vec2 position) {
    if (!_content)
        return;
    Vec2 anchored = _content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const Travel way = travel(axis);
        if (scrolls(axis))
            anchored[axis] = lerp(way.high, way.low, position[axis]);
    }
    _content->anchoredPosition(anchored);
    stopMovement();
}

// Worked out from the anchors rather than from world positions, whose rounding changes as the camera moves.
ScrollView::Travel ScrollView::travel(int axis) const {
    const float view = _content->parent()->rect().size()[axis];
    const float content = _content->rect().size()[axis] * std::abs(_content->localScale()[axis]);
    const float pivot = _content->pivot()[axis];
    // Where the pivot stands in the view at anchored position 0. With view 400, content 1000 and
    // pivot and anchors at 0.5 this is 200, so `high` is 300 and `low` is -300.
    const float anchor = view * lerp(_content->anchorMin()[axis], _content->anchorMax()[axis], pivot);
    // Content shorter than the view keeps to the side on which its pivot is.
    const float length = content > view + restDistance ? content : view;
    const float high = length * pivot - anchor;
    // `length` is never below `view`, so `low` never exceeds `high`, as `std::clamp` requires.
    // `viewLength` is a divisor and must not be 0.
    return {high - (length - view), high, std::max(view, 1.0f)};
}

void ScrollView::dragBy(Vec2 distance) {
    Vec2 position = _content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (!scrolls(axis))
            continue;
        const Travel way = travel(axis);
        const float from = way.nearest(position[axis]);
        // The overshoot is turned back into the finger's full pull before the new distance is
        // added, so stretching does not compound. In a view of 400, a second pull of 100 takes the
        // content from about 48 to 86 past the end.
        const float wanted = from + unstretched(position[axis] - from, way.viewLength) + distance[axis];
        const float to = way.nearest(wanted);
        position[axis] = _movement == Movement::Elastic ? to + stretched(wanted - to, way.viewLength) : to;
    }
    // Counts the way the content really went, not the finger's, and must come before the new
    // position is written.
    _draggedThisFrame += position - _content->anchoredPosition();
    _content->anchoredPosition(position);
}

float ScrollView::glide(int axis, float position, float seconds) {
    const Travel way = travel(axis);
    float& speed = _velocity[axis];
    float& wheel = _wheelLeft[axis];

    // Past an end, any wheel distance is dropped and a spring takes over. Clamped content goes
    // straight to the end.
    if (const float end = way.nearest(position); end != position) {
        wheel = 0;
        position = smoothDamp(position, end, speed, springSeconds, seconds);
        if (_movement == Movement::Elastic && (std::abs(position - end) > restDistance || std::abs(speed) > restSpeed))
            return position;
        speed = 0;
        return end;
    }
    if (wheel != 0) {
        // Trimmed to the room left, so notches beyond an end are not saved up: 360 wanted with 100
        // to go becomes 100.
        wheel = way.nearest(position + wheel) - position;
        // The exponential share makes the pace independent of the frame rate, about 26% in a
        // sixtieth of a second. The last bit is taken whole, so the distance ends at exactly 0.
        const float step = std::abs(wheel) < restDistance ? wheel : wheel * (1 - std::exp(-wheelRate * seconds));
        wheel -= step;
        return way.nearest(position + step);
    }

    // At a rate of 0.135, a speed of 1000 falls to 135 in a second, however many frames that
    // takes.
    speed *= std::pow(_decelerationRate, seconds);
    if (std::abs(speed) < restSpeed)
        speed = 0;
    position += speed * seconds;
    const float end = way.nearest(position);
    if (end == position)
        return position;
    // Elastic content keeps 55% of its overrun and speed, and the spring takes over next frame.
    // Clamped content stops dead at the end.
    const float give = _movement == Movement::Elastic ? stretchGive : 0;
    speed *= give;
    return end + (position - end) * give;
}

void ScrollView::update() {
    const float seconds = Time::unscaledDeltaTime();
    if (!_content)
        return;
    Vec2 position = _content->anchoredPosition();
    // A frame without time is skipped, since the measured speed is divided by `seconds`.
    for (int axis = 0; axis < 2 && seconds > 0; ++axis) {
        if (!scrolls(axis))
            continue;
        // `dragBy` has already moved the content, so only the speed is measured here. A finger
        // held still pulls it towards 0, and letting go then does not fling the content.
        if (_dragging) {
            const float measured = std::clamp(_draggedThisFrame[axis] / seconds, -topSpeed, topSpeed);
            _velocity[axis] = lerp(_velocity[axis], measured, 1 - std::exp(-speedTracking * seconds));
        } else {
            position[axis] = glide(axis, position[axis], seconds);
        }
    }
    _draggedThisFrame = Vec2(0);

    if (position != _content->anchoredPosition())
        _content->anchoredPosition(position);
    // The new position is stored before the event is raised, so a move made by a listener is
    // noticed in the next update.
    if (std::exchange(_reportedPosition, position) != position)
        onValueChanged.invoke(normalizedPosition());
}

} // namespace scrapline
