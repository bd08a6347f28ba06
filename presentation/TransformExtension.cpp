#include "presentation/TransformExtension.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "presentation/HexColor.h"

namespace scrapline {

namespace {

enum Axis { X, Y, Z };

template <class Vector>
Vector with(Vector vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

void enableIfChanged(Component* component, bool on) {
    if (component->enabled() != on)
        component->enabled(on);
}

} // namespace

void TransformExtension::ReSet(SceneObject* tr) {
    tr->localPosition(Vec3(0));
}

void TransformExtension::SetScale(SceneObject* tr, Vec3 scale) {
    tr->localScale(scale);
}

void TransformExtension::SetLocalScale(SceneObject* tr, float size) {
    tr->localScale({size, size, tr->localScale().z});
}

void TransformExtension::SetLocalScaleX(SceneObject* tr, float x) {
    tr->localScale(with(tr->localScale(), X, x));
}

void TransformExtension::SetLocalScaleY(SceneObject* tr, float y) {
    tr->localScale(with(tr->localScale(), Y, y));
}

void TransformExtension::SetWorldPosX(SceneObject* tr, float v) {
    tr->position(with(tr->position(), X, v));
}

void TransformExtension::SetWorldPosY(SceneObject* tr, float v) {
    tr->position(with(tr->position(), Y, v));
}

void TransformExtension::SetWorldPosZ(SceneObject* tr, float v) {
    tr->position(with(tr->position(), Z, v));
}

void TransformExtension::SetLocalPosX(SceneObject* tr, float v) {
    tr->localPosition(with(tr->localPosition(), X, v));
}

void TransformExtension::SetLocalPosY(SceneObject* tr, float v) {
    tr->localPosition(with(tr->localPosition(), Y, v));
}

void TransformExtension::SetLocalPosZ(SceneObject* tr, float v) {
    tr->localPosition(with(tr->localPosition(), Z, v));
}

void TransformExtension::SetRectPosX(SceneObject* rt, float v) {
    rt->anchoredPosition(with(rt->anchoredPosition(), X, v));
}

void TransformExtension::SetRectPosY(SceneObject* rt, float v) {
    rt->anchoredPosition(with(rt->anchoredPosition(), Y, v));
}

void TransformExtension::SetRectSizeX(SceneObject* rt, float v) {
    rt->sizeDelta(with(rt->sizeDelta(), X, v));
}

void TransformExtension::SetRectSizeY(SceneObject* rt, float v) {
    rt->sizeDelta(with(rt->sizeDelta(), Y, v));
}

void TransformExtension::SetActiveEx(SceneObject* obj, bool active) {
    if (obj->active() != active)
        obj->active(active);
}

void TransformExtension::SetImageEnable(Image* img, bool active) {
    enableIfChanged(img, active);
}

void TransformExtension::SetTextEnable(Text* text, bool active) {
    enableIfChanged(text, active);
}

void TransformExtension::SetParentEx(SceneObject* tran, SceneObject* parent, bool worldPositionStays) {
    if (!tran->parent() || tran->parent() != parent)
        tran->setParent(parent, worldPositionStays);
}

void TransformExtension::TextGray(Text* text) {
    text->color(HexColor::HexToColor("525252FF"));
}

void TransformExtension::TextNormal(Text* text) {
    text->color(HexColor::HexToColor("FFE7C6FF"));
}

} // namespace scrapline
