/*
 * Gives each active child the cell's size and a place in a row, by writing its anchors, size and
 * position. Inactive children take up no cell.
 */
#include "engine/ui/GridLayout.h"

#include "engine/scene/Description.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>

namespace scrapline {

void GridLayout::describe(Description& description) {
    Component::describe(description);
    description.field("cellSize", _cellSize);
    description.field("spacing", _spacing);
    description.field("columns", _columns);
    description.field("fromBottom", _fromBottom);
}

void GridLayout::OnCreate() {
    UiSystem::current().add(this);
}

void GridLayout::update() {
    const auto& children = object()->children();
    const int count = static_cast<int>(std::ranges::count_if(children, [](auto& child) { return child->active(); }));
    const Vec2 step = _cellSize + _spacing;
    // Counted in floats and capped, so that no width, however odd, overflows the count.
    const float fitting = std::min((object()->rect().width + _spacing.x) / std::max(step.x, 1.0f),
                                   static_cast<float>(std::max(count, 1)));
    // At least one column, also when the width is not a number, so the division by `columns` below
    // holds.
    const int columns = _columns > 0 ? _columns : fitting >= 1 ? static_cast<int>(fitting) : 1;
    const Vec2 start{0.5f, _fromBottom ? 0 : 1};

    int index = 0;
    for (const auto& child : children) {
        if (!child->active())
            continue;
        const int row = index / columns, column = index % columns;
        // A short row is centred by its own width: two cells left over in that example span 210
        // and start at -105.
        const float rowWidth = std::min(columns, count - row * columns) * step.x - _spacing.x;
        const Vec2 lowerLeft{column * step.x - rowWidth / 2, _fromBottom ? row * step.y : -row * step.y - _cellSize.y};
        const Vec2 position = lowerLeft + _cellSize * child->pivot();
        ++index;
        // A child already in place is not written to, so a settled grid causes no new layout work.
        if (child->anchoredPosition() == position && child->sizeDelta() == _cellSize && child->anchorMin() == start &&
            child->anchorMax() == start)
            continue;
        child->anchorMin(start);
        child->anchorMax(start);
        child->sizeDelta(_cellSize);
        child->anchoredPosition(position);
    }
}

} // namespace scrapline
