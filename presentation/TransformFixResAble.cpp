#include "presentation/TransformFixResAble.h"

#include "engine/scene/Description.h"
#include "presentation/DeviceUtil.h"
#include "presentation/QuibTweenRectTranPosition.h"

namespace scrapline {

void TransformFixResAble::describe(Description& description) {
    Component::describe(description);
    description.field("MaxFixValue", MaxFixValue);
    description.field("NormalFixValue", NormalFixValue);
    description.field("MinFixValue", MinFixValue);
}

void TransformFixResAble::OnCreate() {
    auto* tweenRectPosition = bind<QuibTweenRectTranPosition>();
    const float offset = DeviceUtil::byAspect(MaxFixValue, NormalFixValue, MinFixValue);
    for (Vec3* end : {&tweenRectPosition->Form, &tweenRectPosition->To})
        *end = {end->x, end->y + offset, 0};
}

} // namespace scrapline
