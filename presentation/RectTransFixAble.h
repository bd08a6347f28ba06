#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// When it is created, gives its object the anchored position and size that suit the screen's shape.
/// Stored: "MoreAlbeHeight" (tall screens), "CenterAlbeHeight", "ElseAlbeHeight", each `[x, y, width, height]`.
class RectTransFixAble : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    Rect MoreAlbeHeight, CenterAlbeHeight, ElseAlbeHeight;
};

} // namespace scrapline
