#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

class TrailRenderer;

/// On its first frame, gives a trail its order within its sorting layer. Stored: "m_TrailRanderer", "m_SortingOrder".
class TrailSortingOrder : public Component {
public:
    void describe(Description& description) override;
    void OnFirstFrame() override;

private:
    Ref<TrailRenderer> m_TrailRanderer;
    int m_SortingOrder = 0;
};

} // namespace scrapline
