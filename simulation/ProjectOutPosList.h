#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Description.h"

#include <vector>

namespace scrapline {

/// The outputs from which the cars come, by vehicle. Stored: "OutPutPos", "outSpriteAnimator".
class ProjectOutPosList : public Component {
public:
    void describe(Description& description) override {
        Component::describe(description);
        description.field("OutPutPos", OutPutPos);
        description.field("outSpriteAnimator", outSpriteAnimator);
    }

    std::vector<Ref<SceneObject>> OutPutPos;
    /// Each has the states "outSprite001" and, for a fast line, "outSprite001_1".
    std::vector<Ref<Animator>> outSpriteAnimator;
};

} // namespace scrapline
