/*
 * Filters a tooth's collisions down to normal pieces and sets the trigger mark on them.
 */
#include "simulation/TrianglesObj.h"

#include "simulation/NorProductsBall.h"

namespace scrapline {

void TrianglesObj::OnCollisionEnter(Collider* other) {
    // The collider sits on a child object; the piece's name and component are on its parent.
    const SceneObject* product = other->object()->parent();
    if (!product || product->name() != "NormalProject(Clone)")
        return;
    if (NorProductsBall* piece = product->get<NorProductsBall>(); piece && piece->type() == ProductsBallType::Normal)
        piece->SetisHasTrigger(true);
}

} // namespace scrapline
