#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// When it is created, shifts both ends of its object's `QuibTweenRectTranPosition` upward to suit the screen's shape.
/// Stored: "MaxFixValue" (tall screens), "NormalFixValue", "MinFixValue".
class TransformFixResAble : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    float MaxFixValue = 0, NormalFixValue = 0, MinFixValue = 0;
};

} // namespace scrapline
