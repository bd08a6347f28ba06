#include "presentation/DropCameraScroll.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/ui/ScrollView.h"

namespace scrapline {

namespace {

/// Of the content's travel: the view starts a little above the bottom of the hall.
constexpr float startFraction = 0.98f;
constexpr float moveSeconds = 0.5f;
constexpr float cameraDepth = -10;

} // namespace

void DropCameraScroll::describe(Description& description) {
    Component::describe(description);
    description.field("MaxTop", MaxTop);
    description.field("NormalTop", NormalTop);
}

void DropCameraScroll::OnCreate() {
    scrollRect = bind<ScrollView>();
    scrollRect->onValueChanged.add(this, [this](Vec2 pos) { OnScrolled(pos); });
    Content = scrollRect->content();
    if (!Content)
        return;
    Content->anchoredPosition({Content->anchoredPosition().x, D_value * startFraction});
    placeCamera();
}

ScrollView* DropCameraScroll::_scrollRect() const {
    return scrollRect;
}

void DropCameraScroll::OnScrolled(Vec2 /*pos*/) {
    if (CanMove && Content)
        placeCamera();
}

void DropCameraScroll::LerpPos(int posY) {
    if (Content)
        Tween::anchoredPosition(Content, contentPositionAt(posY), moveSeconds);
}

void DropCameraScroll::SetPos(int posY) {
    if (Content)
        Content->anchoredPosition(contentPositionAt(posY));
}

Vec2 DropCameraScroll::contentPositionAt(int posY) const {
    return {Content->anchoredPosition().x, static_cast<float>(posY)};
}

void DropCameraScroll::placeCamera() const {
    const float descent = Content->anchoredPosition().y / D_value;
    const float D_value_top = MaxTop - NormalTop;
    const Vec3 _caneraVec{0, NormalTop + D_value_top * (1 - descent * descent), cameraDepth};
    if (const Camera* camera = Camera::main())
        camera->object()->position(_caneraVec);
}

} // namespace scrapline
