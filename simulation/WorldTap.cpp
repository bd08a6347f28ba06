/*
 * Recognises the open hall by its object's name, "DropContent", which must match the scene.
 */
#include "simulation/WorldTap.h"

#include "engine/ui/Pointer.h"

namespace scrapline {

bool isTapOnHall() {
    const SceneObject* selected = Pointer::selected();
    return Pointer::touchCount() > 0 && selected && selected->name() == "DropContent";
}

} // namespace scrapline
