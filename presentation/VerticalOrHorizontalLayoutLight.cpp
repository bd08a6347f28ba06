#include "presentation/VerticalOrHorizontalLayoutLight.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Description.h"

namespace scrapline {

namespace {

// By alignment; each is a child's anchor and its pivot.
constexpr Vec2 columnAnchors[] = {{0, 1}, {0.5f, 1}, {1, 1}};
constexpr Vec2 rowAnchors[] = {{0, 1}, {0, 0.5f}, {0, 0}};

std::vector<float> measure(const std::vector<Ref<SceneObject>>& children, float Rect::*side) {
    std::vector<float> sizes;
    sizes.reserve(children.size());
    for (const SceneObject* child : children)
        sizes.push_back(child->rect().*side);
    return sizes;
}

} // namespace

void VerticalOrHorizontalLayoutLight::describe(Description& description) {
    Component::describe(description);
    description.field("IsSelfAdaption", IsSelfAdaption);
    description.field("Switch_Model", Switch_Model, {"Horizontal", "vertical"});
    description.field("spacing", spacing);
    description.field("Child_AlignmentV", Child_AlignmentV, {"UpperLeft", "UpperCenter", "UpperRight"});
    description.field("Child_AlignmentH", Child_AlignmentH, {"UpperLeft", "MiddleLeft", "LowerLeft"});
    description.field("firstElementSpan", firstElementSpan);
    description.field("isUseAnim", isUseAnim);
    description.field("speedAnim", speedAnim);
}

void VerticalOrHorizontalLayoutLight::OnCreate() {
    Init();
}

void VerticalOrHorizontalLayoutLight::CompleteRebuild(float _offsetX, float _offsetY) {
    offsetX = _offsetX;
    offsetY = _offsetY;
    GetAllChild();
    GetElementsHW();
    RebuildContent();
}

void VerticalOrHorizontalLayoutLight::Init() {
    if (!IsSelfAdaption)
        return;
    SceneObject* content = object();
    const Vec2 size = content->rect().size();
    content->anchorMin(isColumn() ? Vec2(0, 1) : Vec2(0, 0));
    content->anchorMax(isColumn() ? Vec2(1, 1) : Vec2(0, 1));
    content->sizeDelta(isColumn() ? Vec2(0, size.y) : Vec2(size.x, 0));
    content->pivot(isColumn() ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
    content->anchoredPosition(Vec2(0));
}

void VerticalOrHorizontalLayoutLight::GetAllChild() {
    rectTranList.clear();
    for (const auto& child : object()->children())
        if (child->active())
            rectTranList.emplace_back(child.get());
}

void VerticalOrHorizontalLayoutLight::GetElementsHW() {
    if (isColumn())
        GetElementsHeight();
    else
        GetElementsWidth();
}

void VerticalOrHorizontalLayoutLight::GetElementsHeight() {
    elementsHeight = measure(rectTranList, &Rect::height);
}

void VerticalOrHorizontalLayoutLight::GetElementsWidth() {
    elementsWidth = measure(rectTranList, &Rect::width);
}

void VerticalOrHorizontalLayoutLight::RebuildContent() {
    if (isColumn())
        Rebuildvertical();
    else
        RebuildHorizontal();
}

// Across the list both keep the size delta, so a content that is stretched over its parent stays as it is.

void VerticalOrHorizontalLayoutLight::Rebuildvertical() {
    ChangeContentRect(object()->sizeDelta().x, lineUp(elementsHeight, {0, -1}) + offsetY);
}

void VerticalOrHorizontalLayoutLight::RebuildHorizontal() {
    ChangeContentRect(lineUp(elementsWidth, {1, 0}) + offsetX, object()->sizeDelta().y);
}

float VerticalOrHorizontalLayoutLight::lineUp(const std::vector<float>& sizes, Vec2 way) const {
    float extent = firstElementSpan ? 0 : -spacing;
    for (std::size_t i = 0; i < rectTranList.size(); ++i) {
        extent += spacing;
        SetAnchor(rectTranList[i]);
        rectTranList[i]->anchoredPosition(way * extent);
        extent += sizes[i];
    }
    return extent;
}

void VerticalOrHorizontalLayoutLight::SetAnchor(SceneObject* rectTransform) const {
    const Vec2 anchor =
        isColumn() ? columnAnchors[static_cast<int>(Child_AlignmentV)] : rowAnchors[static_cast<int>(Child_AlignmentH)];
    rectTransform->anchorMin(anchor);
    rectTransform->anchorMax(anchor);
    rectTransform->pivot(anchor);
}

void VerticalOrHorizontalLayoutLight::ChangeContentRect(float width, float heigth) {
    SceneObject* content = object();
    if (isUseAnim)
        Tween::between(content, content->sizeDelta(), {width, heigth}, speedAnim,
                       [content](Vec2 size) { content->sizeDelta(size); });
    else
        content->sizeDelta({width, heigth});
}

} // namespace scrapline
