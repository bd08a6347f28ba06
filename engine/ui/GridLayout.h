#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// While it is enabled, sets its active children out in rows from the top, centred, each frame before drawing.
/// Stored: "cellSize", "spacing", "columns" (0: as many as fit).
/// With "fromBottom" the rows rise from the bottom instead.
class GridLayout : public Component {
public:
    void describe(Description& description) override;
    void OnCreate() override;

    /// For the `UiSystem`.
    void update();

private:
    Vec2 _cellSize{100}, _spacing{0};
    int _columns = 0;
    bool _fromBottom = false;
};

} // namespace scrapline
