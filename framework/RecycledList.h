#pragma once

#include "framework/BaseCell.h"

#include <deque>

namespace scrapline {
class ScrollView;
class Template;
} // namespace scrapline

namespace scrapline::inline CommonWorkFlow {

enum class Direction { Vertical, Horizontal };

/// Margins, stored as `{"left": 0, "right": 0, "top": 0, "bottom": 0}`.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    void describe(Description& description);
};

/// The geometry of a list that keeps only as many cells as cover its view, whatever its rows are; lists derive from
/// `BaseController<T>`. It sits beside a `ScrollView` whose content has its pivot at (0, 1). Its public fields are
/// stored.
class RecycledList : public Component {
public:
    void describe(Description& description) override;
    /// An override calls this and sets `cellObject`.
    void OnCreate() override;

    /// Stops the scrolling and puts the content at 0 on the scroll axis.
    virtual void ReductionContentRectTransform();
    virtual float GetCellSize(int index) const;
    /// The live cells, from the list's start on; they show an unbroken run of rows.
    const std::deque<Ref<RecycledCell>>& CurrentCells() const { return Cells; }

    Direction scrollDirection = Direction::Vertical;
    /// The list starts at the bottom or at the right.
    bool scrollReverse = false;
    const Template* cellObject = nullptr;
    float defaultCellSize = 200;
    float spacing = 20;
    RectOffset contentPadding;
    /// How far beyond each end of the view cells are kept.
    float activePadding = 0;

protected:
    virtual int rowCount() const = 0;
    /// The object's cell, if it is of the kind that `showRow` expects.
    virtual RecycledCell* cellOf(SceneObject* object) const = 0;
    virtual void showRow(RecycledCell& cell, int index) = 0;

    /// Sizes the content, then refreshes the cells, or with `isReset` makes them anew from the first row.
    void ReloadData(bool isReset);
    /// Refreshes the cells after the rows, of which there were `previousCount`, have been replaced.
    void refreshRows(int previousCount);

private:
    void OnScrolled(Vec2 pos);
    /// At the tail. Returns whether there is one more cell.
    bool CreateCell(int index);
    /// Not placed, and not yet one of `Cells`; null, with an error in the log, when `cellObject` gives no cell.
    RecycledCell* makeCell(int index);
    void UpdateCell(RecycledCell& cell, int index);
    void UpdateCells();
    void FillCells();
    void ReuseCells(Vec2 scrollVector);
    /// Whether the first live cell lies wholly before the head of the widened view.
    bool firstCellBeforeTheView() const;
    /// Whether the last live cell lies wholly beyond the tail of the widened view.
    bool lastCellPastTheView() const;
    void MoveCellFirstToLast();
    void MoveCellLastToFirst();

    // Lengths along the scroll axis, from the content's start edge into the list.
    float ActiveHeadEdge() const;
    float ActiveTailEdge() const;
    float CellsHeadEdge() const;
    float CellsTailEdge() const;
    float scrolledLength() const;
    float viewLength() const { return object()->rect().size()[axis()]; }

    enum class End { Head, Tail };
    struct Side;
    const Side& side(End end) const;
    float edge(const RecycledCell& cell, End end) const;
    /// Puts that end of the cell at a length along the axis, and the cell between the margins across it.
    void place(RecycledCell& cell, End end, float length) const;
    void append(RecycledCell& cell);
    void prepend(RecycledCell& cell);
    /// 0 for x, 1 for y.
    int axis() const { return scrollDirection == Direction::Vertical ? 1 : 0; }
    /// 1 when the list runs the way its axis does, else -1.
    float sense() const { return (scrollDirection == Direction::Vertical) == scrollReverse ? 1 : -1; }

    Ref<ScrollView> scrollRect;
    Ref<SceneObject> contentRectTransform;
    Vec2 scrollPosition{0};
    std::deque<Ref<RecycledCell>> Cells;
};

} // namespace scrapline::CommonWorkFlow
