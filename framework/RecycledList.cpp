/*
 * Shows a long list with a few cells by moving those that leave the view to the other end and
 * giving them new rows. Positions are lengths along the scroll axis that grow from the list's head
 * to its tail, whichever way it runs; side, edge, place and scrolledLength convert between these
 * and coordinates. ReloadData sizes the content for all rows and then refreshes or rebuilds the
 * cells, while scrolling arrives in OnScrolled. Cells holds consecutive indexes in order, with the
 * front nearest the head.
 */
#include "framework/RecycledList.h"

#include "engine/core/Log.h"
#include "engine/scene/Description.h"
#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>

namespace scrapline::inline CommonWorkFlow {

/// One of a cell's four edges, with the content's margin on that side.
struct RecycledList::Side {
    // Pointers to members let the same layout code serve both axes and both directions.
    float (RecycledCell::*read)() const;
    void (RecycledCell::*write)(float);
    int RectOffset::*margin;
};

void RectOffset::describe(Description& description) {
    description.field("left", left);
    description.field("right", right);
    description.field("top", top);
    description.field("bottom", bottom);
}

void RecycledList::describe(Description& description) {
    Component::describe(description);
    description.field("scrollDirection", scrollDirection, {"Vertical", "Horizontal"});
    description.field("scrollReverse", scrollReverse);
    description.field("cellObject", cellObject);
    description.field("defaultCellSize", defaultCellSize);
    description.field("spacing", spacing);
    description.field("contentPadding", contentPadding);
    description.field("activePadding", activePadding);
}

void RecycledList::OnCreate() {
    ScrollView* view = get<ScrollView>();
    if (!view || !view->content()) {
        Log::error(object()->path() + ": a list needs a scroll view with content");
        return;
    }
    // Set only once the content is known to exist, so a method that finds scrollRect set can use
    // contentRectTransform as well.
    scrollRect = view;
    contentRectTransform = view->content();

    Vec2 anchorMin{0}, anchorMax{1};
    // Pins the content to the edge where the list begins and leaves it stretched across the other
    // axis. With a negative sense a vertical list hangs from the top, at anchor 1.
    anchorMin[axis()] = anchorMax[axis()] = sense() > 0 ? 0 : 1;
    contentRectTransform->anchorMin(anchorMin);
    contentRectTransform->anchorMax(anchorMax);
    contentRectTransform->anchoredPosition(Vec2(0));
    contentRectTransform->sizeDelta(Vec2(0));
    scrollRect->onValueChanged.add(this, [this](Vec2 pos) { OnScrolled(pos); });
}

void RecycledList::ReductionContentRectTransform() {
    if (!scrollRect)
        return;
    scrollRect->stopMovement();
    Vec2 position = contentRectTransform->anchoredPosition();
    position[axis()] = 0;
    contentRectTransform->anchoredPosition(position);
}

// The index may lie past the last row, because lastCellPastTheView asks with whatever index the
// last cell holds.
float RecycledList::GetCellSize(int /*index*/) const {
    return defaultCellSize;
}

void RecycledList::ReloadData(bool isReset) {
    if (!scrollRect)
        return;
    // Ten rows of 100 with spacing 10 and margins 20 and 30 make 50 + 1000 + 90 = 1140; the first
    // row adds no spacing.
    float total = contentPadding.*side(End::Head).margin + contentPadding.*side(End::Tail).margin;
    for (int index = 0, count = rowCount(); index < count; ++index)
        total += GetCellSize(index) + (index > 0 ? spacing : 0);
    Vec2 size = contentRectTransform->sizeDelta();
    // A list shorter than the view gets content as long as the view.
    size[axis()] = std::max(total, viewLength());
    contentRectTransform->sizeDelta(size);

    // Without a reset the cells and the scroll position are kept: the cells load their rows again
    // and any gap is filled.
    if (!isReset) {
        UpdateCells();
        FillCells();
        return;
    }
    // Cells is emptied first, so the scroll event raised below finds nothing to recycle and builds
    // anew from row 0.
    for (RecycledCell* cell : std::exchange(Cells, {})) {
        // It would be drawn once more, and could be pressed, before the end of the frame removes it.
        cell->object()->active(false);
        cell->object()->destroy();
    }
    scrollRect->normalizedPosition(contentRectTransform->anchorMin());
    // Raised by hand because the position may be the same as before, and it is OnScrolled that
    // makes the new cells.
    scrollRect->onValueChanged.invoke(scrollRect->normalizedPosition());
}

void RecycledList::refreshRows(int previousCount) {
    // A changed count is only reported; the refresh goes ahead with the new rows.
    if (rowCount() != previousCount)
        Log::error(
            "//------------------------------------- 传进来的列表数不一样 --------------------------------------//");
    ReloadData(false);
}

void RecycledList::OnScrolled(Vec2 pos) {
    // Recycling comes first, so that cells which have left the view are used again before
    // FillCells makes new ones. The old position is needed for the step and is replaced last.
    ReuseCells(pos - scrollPosition);
    FillCells();
    scrollPosition = pos;
}

RecycledCell* RecycledList::makeCell(int index) {
    // Made at the top of the scene, so that it is created also while the list is hidden.
    SceneObject* instance = cellObject ? cellObject->instantiate() : nullptr;
    RecycledCell* cell = instance ? cellOf(instance) : nullptr;
    if (!cell) {
        Log::error(object()->path() + ": the list has no template with a cell for its rows");
        // An instance without a cell has not been put under the content yet and would be left
        // behind in the scene.
        if (instance)
            instance->destroy();
        return nullptr;
    }
    cell->SetAnchors(contentRectTransform->anchorMin(), contentRectTransform->anchorMax());
    instance->setParent(contentRectTransform);
    UpdateCell(*cell, index);
    return cell;
}

// False means that the template gave no cell, which ends the filling. An index past the last row
// still yields a cell, only a hidden one.
bool RecycledList::CreateCell(int index) {
    RecycledCell* cell = makeCell(index);
    if (cell)
        append(*cell);
    return cell != nullptr;
}

void RecycledList::UpdateCell(RecycledCell& cell, int index) {
    // The index is kept even when it has no row, so that neighbours can go on counting from it.
    // With 3 rows in a tall view, the cells for 3 and 4 exist but are inactive, and they appear
    // once a refresh finds rows for them.
    cell.dataIndex = index;
    const bool hasRow = index >= 0 && index < rowCount();
    if (hasRow) {
        if (scrollDirection == Direction::Vertical)
            cell.Height(GetCellSize(index));
        else
            cell.Width(GetCellSize(index));
        showRow(cell, index);
    }
    cell.object()->active(hasRow);
}

void RecycledList::UpdateCells() {
    for (std::size_t i = 0; i < Cells.size(); ++i) {
        RecycledCell& cell = *Cells[i];
        if (i == 0) {
            // The first cell keeps its index and anchors the rest, which are numbered and laid out
            // one after another from it.
            UpdateCell(cell, cell.dataIndex);
            continue;
        }
        const RecycledCell& previous = *Cells[i - 1];
        UpdateCell(cell, previous.dataIndex + 1);
        place(cell, End::Head, edge(previous, End::Tail) + spacing);
    }
}

void RecycledList::FillCells() {
    // From here on there is at least one cell, which the calls to front and back below rely on.
    if (Cells.empty() && !CreateCell(0))
        return;
    // With cells of 100, spacing 10, a view of 800 and no margins or padding, seven cells end at
    // 760. As 800 >= 770 an eighth is added, which ends at 870, and the loop stops.
    while (ActiveTailEdge() >= CellsTailEdge() + spacing) {
        // Cells that take no room would never cover the view.
        const float tail = CellsTailEdge();
        // A jump onward that no scroll step showed as one, as when new rows have changed the content's size, leaves
        // the first cells before the view.
        if (firstCellBeforeTheView())
            MoveCellFirstToLast();
        else if (!CreateCell(Cells.back()->dataIndex + 1))
            break;
        if (CellsTailEdge() <= tail)
            break;
    }
    // Scrolling back with only just enough cells uncovers the head before the last cell has left the view. A content
    // that jumps back without a scroll step, as when it shrinks, uncovers it with the cells left past the view.
    while (Cells.front()->dataIndex > 0 && ActiveHeadEdge() < CellsHeadEdge() - spacing) {
        if (lastCellPastTheView()) {
            MoveCellLastToFirst();
            continue;
        }
        RecycledCell* cell = makeCell(Cells.front()->dataIndex - 1);
        if (!cell)
            return;
        prepend(*cell);
    }
}

void RecycledList::ReuseCells(Vec2 scrollVector) {
    // If a cell and its spacing took no room, moving cells would never bring them out of the
    // tested range and the loops below would not end.
    if (Cells.empty() || defaultCellSize + spacing <= 0)
        return;
    // Only the sign counts, positive being toward the tail. With sense -1, a step from 1 to 0.9
    // gives -0.1 x -1 = 0.1, which is onward.
    const float onward = scrollVector[axis()] * sense();
    if (onward > 0) {
        while (firstCellBeforeTheView())
            MoveCellFirstToLast();
    } else if (onward < 0) {
        while (lastCellPastTheView())
            MoveCellLastToFirst();
    }
}

bool RecycledList::firstCellBeforeTheView() const {
    // A cell counts as gone only when its whole length is behind: one of 100 that starts at 0 is
    // free once the active head edge reaches 100.
    return ActiveHeadEdge() >= CellsHeadEdge() + GetCellSize(Cells.front()->dataIndex);
}

bool RecycledList::lastCellPastTheView() const {
    return ActiveTailEdge() <= CellsTailEdge() - GetCellSize(Cells.back()->dataIndex);
}

void RecycledList::MoveCellFirstToLast() {
    RecycledCell& cell = *Cells.front();
    UpdateCell(cell, Cells.back()->dataIndex + 1);
    // Appended before it is taken off the front, so that a lone cell is placed after its own old
    // tail and not back at the margin.
    append(cell);
    Cells.pop_front();
}

void RecycledList::MoveCellLastToFirst() {
    RecycledCell& cell = *Cells.back();
    UpdateCell(cell, Cells.front()->dataIndex - 1);
    // Placed while the old front still marks the head, and only then dropped from the back.
    prepend(cell);
    Cells.pop_back();
}

void RecycledList::append(RecycledCell& cell) {
    place(cell, End::Head, Cells.empty() ? CellsHeadEdge() : CellsTailEdge() + spacing);
    Cells.emplace_back(&cell);
}

void RecycledList::prepend(RecycledCell& cell) {
    place(cell, End::Tail, CellsHeadEdge() - spacing);
    Cells.emplace_front(&cell);
}

float RecycledList::scrolledLength() const {
    // The content's pivot is at its top left, which is the far end of a reversed list.
    const float pivotLength = scrollReverse ? contentRectTransform->rect().size()[axis()] : 0;
    // A vertical list with sense -1 whose content has moved up by 250 gives 0 + 250, the length
    // that has gone out at the head.
    return pivotLength - sense() * contentRectTransform->anchoredPosition()[axis()];
}

float RecycledList::ActiveHeadEdge() const {
    // The padding widens the view at both ends, so cells are ready before they show: scrolled by
    // 250 with a view of 800 and padding 50, the active range is 200 to 1100.
    return scrolledLength() - activePadding;
}

float RecycledList::ActiveTailEdge() const {
    return scrolledLength() + viewLength() + activePadding;
}

float RecycledList::CellsHeadEdge() const {
    return Cells.empty() ? contentPadding.*side(End::Head).margin : edge(*Cells.front(), End::Head);
}

float RecycledList::CellsTailEdge() const {
    return Cells.empty() ? contentPadding.*side(End::Tail).margin : edge(*Cells.back(), End::Tail);
}

const RecycledList::Side& RecycledList::side(End end) const {
    // By axis; the low side, then the high one.
    static constexpr Side sides[2][2] = {
        {{&RecycledCell::Left, &RecycledCell::Left, &RectOffset::left},
         {&RecycledCell::Right, &RecycledCell::Right, &RectOffset::right}},
        {{&RecycledCell::Bottom, &RecycledCell::Bottom, &RectOffset::bottom},
         {&RecycledCell::Top, &RecycledCell::Top, &RectOffset::top}},
    };
    // With positive sense the head is the low side: left or bottom. With negative sense the
    // comparison flips, so the head of a vertical list is its top and the tail its bottom.
    return sides[axis()][(end == End::Tail) == (sense() > 0)];
}

float RecycledList::edge(const RecycledCell& cell, End end) const {
    // A top edge at -220 with sense -1 becomes the length 220.
    return sense() * (cell.*side(end).read)();
}

void RecycledList::place(RecycledCell& cell, End end, float length) const {
    (cell.*side(end).write)(sense() * length);
    // Across the scroll axis the cell spans the content between its margins. The margins along the
    // axis are already in the content's size and the first cell's place.
    if (scrollDirection == Direction::Vertical)
        cell.SetOffsetHorizontal(contentPadding.left, contentPadding.right);
    else
        cell.SetOffsetVertical(contentPadding.top, contentPadding.bottom);
}

} // namespace scrapline::CommonWorkFlow
