#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class BoxCollider;

/// On its first frame, makes a box collider as large as a rectangle.
/// Stored: "_TagetRect", "_BoxCollider", each its own object's unless set.
class SelfAdaption : public Component {
public:
    void describe(Description& description) override;
    void OnFirstFrame() override;

private:
    Ref<SceneObject> _TagetRect;
    Ref<BoxCollider> _BoxCollider;
};

} // namespace scrapline
