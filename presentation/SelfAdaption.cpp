/*
 * Fills unset references from its own object, then copies the rectangle's size to the collider
 * once; later changes of the rectangle are not followed.
 */
#include "presentation/SelfAdaption.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Description.h"

namespace scrapline {

void SelfAdaption::describe(Description& description) {
    Component::describe(description);
    description.field("_TagetRect", _TagetRect);
    description.field("_BoxCollider", _BoxCollider);
}

void SelfAdaption::OnFirstFrame() {
    if (!_TagetRect)
        _TagetRect = object();
    if (!_BoxCollider)
        _BoxCollider = get<BoxCollider>();
    // Without a collider on either path there is nothing to resize.
    if (_BoxCollider)
        _BoxCollider->size(_TagetRect->rect().size());
}

} // namespace scrapline
