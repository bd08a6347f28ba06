#pragma once

#include "engine/scene/Component.h"

namespace scrapline::inline CommonWorkFlow {

/// What a recycled list needs of a cell, whatever its rows are. Edges are measured from the cell's anchors; writing
/// one sets the other coordinate of the anchored position to 0.
class RecycledCell : public Component {
public:
    /// An override calls this first.
    void OnCreate() override;

    void SetAnchors(Vec2 min, Vec2 max);
    void SetOffsetVertical(float top, float bottom);
    void SetOffsetHorizontal(float left, float right);

    float Width() const;
    void Width(float width);
    float Height() const;
    void Height(float height);
    float Left() const;
    void Left(float edge);
    float Top() const;
    void Top(float edge);
    float Right() const;
    void Right(float edge);
    float Bottom() const;
    void Bottom(float edge);

    /// The row it shows; -1 at first, and outside the rows while the cell is inactive.
    int dataIndex = -1;

protected:
    Ref<SceneObject> rectTransform;
};

/// A cell of a `BaseController<T>`; it sits on the root of the cell template.
template <class T>
class BaseCell : public RecycledCell {
public:
    /// Shows a copy of a row. The list activates the cell afterwards.
    virtual void UpdateContent(const T& item) = 0;
};

} // namespace scrapline::CommonWorkFlow
