/*
 * Works out positions, rectangles and world matrices from the stored local values. Setters end in
 * `change`, which marks the object and all below it stale; the matrix is rebuilt when
 * `worldMatrix` is next asked for, parents first. Rectangles are not cached: `rect` and
 * `anchorPoint` ask the parent each time, which is why a change of size or pivot must also mark
 * the children.
 */
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace scrapline {

template <class T>
void SceneObject::change(T& value, T to) {
    if (value != to) {
        value = to;
        markMoved();
    }
}

// Everything below a stale object is stale too, so the walk can stop there.
void SceneObject::markMoved() {
    if (std::exchange(_worldStale, true))
        return;
    for (const auto& child : _children)
        child->markMoved();
}

void SceneObject::updateWorld() const {
    _world = Affine::from(localPosition(), _rotation, _scale);
    _worldZ = _anchored.z;
    if (_parent) {
        // This call also brings the parent's `_worldZ` up to date for the next line. As the parent
        // is refreshed first, a fresh object never lies below a stale one, which `markMoved`
        // relies on.
        _world = _parent->worldMatrix() * _world;
        _worldZ += _parent->_worldZ;
    }
    _worldStale = false;
}

const Affine& SceneObject::parentMatrix() const {
    static const Affine identity;
    return _parent ? _parent->worldMatrix() : identity;
}

Rect SceneObject::parentRect() const {
    return _parent ? _parent->rect() : Rect();
}

Vec2 SceneObject::anchorPoint() const {
    const Rect frame = parentRect();
    // In a parent from -100 to 100, anchors 0 and 1 with a pivot of 0.25 give -100 + 200 * 0.25 =
    // -50.
    return frame.min() + frame.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

Vec3 SceneObject::localPosition() const {
    return _anchored + Vec3(anchorPoint(), 0);
}

void SceneObject::localPosition(Vec3 position) {
    change(_anchored, position - Vec3(anchorPoint(), 0));
}

void SceneObject::localRotation(float degrees) {
    change(_rotation, degrees);
}

void SceneObject::localScale(Vec3 scale) {
    change(_scale, scale);
}

Vec3 SceneObject::position() const {
    // Must come before `_worldZ` is read, since it refreshes both.
    const Vec2 origin = worldMatrix().origin;
    return {origin, _worldZ};
}

void SceneObject::position(Vec3 position) {
    const Vec2 local = parentMatrix().inverse().point(position);
    localPosition({local, position.z - (_parent ? _parent->_worldZ : 0)});
}

float SceneObject::rotation() const {
    return _rotation + (_parent ? _parent->rotation() : 0);
}

void SceneObject::rotation(float degrees) {
    localRotation(degrees - (_parent ? _parent->rotation() : 0));
}

void SceneObject::place(Vec2 worldPosition, float localDegrees) {
    localPosition({parentMatrix().inverse().point(worldPosition), _anchored.z});
    localRotation(localDegrees);
}

void SceneObject::anchoredPosition3D(Vec3 position) {
    change(_anchored, position);
}

void SceneObject::anchorMin(Vec2 anchor) {
    change(_anchorMin, anchor);
}

void SceneObject::anchorMax(Vec2 anchor) {
    change(_anchorMax, anchor);
}

void SceneObject::pivot(Vec2 pivot) {
    change(_pivot, pivot);
}

void SceneObject::sizeDelta(Vec2 size) {
    change(_sizeDelta, size);
}

void SceneObject::offsetMin(Vec2 offset) {
    // The upper right corner stays put. With a pivot of 0.5 and offsets 0 and 100, a new lower
    // offset of 20 gives size 80 and position 60, so the upper one is still 100.
    sizeDelta(offsetMax() - offset);
    anchoredPosition(offset + _sizeDelta * _pivot);
}

void SceneObject::offsetMax(Vec2 offset) {
    // Read before `sizeDelta` changes, because `offsetMin` is derived from it.
    const Vec2 low = offsetMin();
    sizeDelta(offset - low);
    anchoredPosition(low + _sizeDelta * _pivot);
}

Rect SceneObject::rect() const {
    Vec2 size = _sizeDelta;
    // With equal anchors the parent's size adds nothing, so the walk up the ancestors is saved.
    if (_anchorMin != _anchorMax)
        size += parentRect().size() * (_anchorMax - _anchorMin);
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

std::array<Vec2, 4> SceneObject::localCorners() const {
    const Rect area = rect();
    return {area.min(), Vec2(area.x, area.max().y), area.max(), Vec2(area.max().x, area.y)};
}

std::array<Vec2, 4> SceneObject::worldCorners() const {
    std::array<Vec2, 4> corners = localCorners();
    for (Vec2& corner : corners)
        corner = worldMatrix().point(corner);
    return corners;
}

} // namespace scrapline
