#include "presentation/MovingCamera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Description.h"
#include "engine/ui/Pointer.h"
#include "simulation/GameController.h"

namespace scrapline {

void MovingCamera::describe(Description& description) {
    Component::describe(description);
    description.field("dragSpeed", dragSpeed);
    description.field("outerTop", outerTop);
    description.field("outerDown", outerDown);
}

void MovingCamera::OnCreate() {
    const auto listen = [this](PointerEventType type, void (MovingCamera::*handler)(const PointerEvent&)) {
        GameController::AddEventTrigger(object(), type,
                                        [self = Ref<MovingCamera>(this), handler](const PointerEvent& data) {
                                            if (self)
                                                (self.get()->*handler)(data);
                                        });
    };
    listen(PointerEventType::BeginDrag, &MovingCamera::mBeginDrag);
    listen(PointerEventType::Drag, &MovingCamera::MOnDrag);
    listen(PointerEventType::EndDrag, &MovingCamera::mEndDrag);
}

void MovingCamera::mBeginDrag(const PointerEvent& /*data*/) {
    dragOrigin = Pointer::position();
}

void MovingCamera::MOnDrag(const PointerEvent& /*data*/) {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    const float move = -camera->screenToViewport(Pointer::position() - dragOrigin).y * dragSpeed;
    const Vec3 position = camera->object()->position();
    if (move > 0 ? position.y < outerTop : position.y > outerDown)
        camera->object()->position(position + Vec3(0, move, 0));
}

} // namespace scrapline
