#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// While it is enabled, sets its active children out in rows from the top, centred, each frame before drawing.
/// Stored: "cellSize", "spacing", "columns".
class GridLayout : public Component {
public:
    void describe(Description& description) override;
};

} // namespace scrapline
