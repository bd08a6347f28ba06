#include "presentation/TrailSortingOrder.h"

#include "engine/render/TrailRenderer.h"
#include "engine/scene/Description.h"

namespace scrapline {

void TrailSortingOrder::describe(Description& description) {
    Component::describe(description);
    description.field("m_TrailRanderer", m_TrailRanderer);
    description.field("m_SortingOrder", m_SortingOrder);
}

void TrailSortingOrder::OnFirstFrame() {
    if (m_TrailRanderer)
        m_TrailRanderer->sortingOrder(m_SortingOrder);
}

} // namespace scrapline
