#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace scrapline {

/// Stacks its active children in a column or a row and sizes its rectangle to fit, only when asked to.
/// Stored: "IsSelfAdaption", "Switch_Model", "spacing", "Child_AlignmentV", "Child_AlignmentH", "firstElementSpan",
/// "isUseAnim", "speedAnim".
class VerticalOrHorizontalLayoutLight : public Component {
public:
    enum class SwitchModel { Horizontal, vertical };
    enum class ChildAlignmentV { UpperLeft, UpperCenter, UpperRight };
    enum class ChildAlignmentH { UpperLeft, MiddleLeft, LowerLeft };

    void describe(Description& description) override;
    void OnCreate() override;

    /// The offsets are extra width for a row and extra height for a column. Works on an inactive object too.
    void CompleteRebuild(float _offsetX, float _offsetY);

    /// Whether it hangs itself along its parent's top (column) or left (row) edge when it is created.
    bool IsSelfAdaption = false;
    SwitchModel Switch_Model = SwitchModel::vertical;
    float spacing = 5;
    ChildAlignmentV Child_AlignmentV = ChildAlignmentV::UpperLeft;
    ChildAlignmentH Child_AlignmentH = ChildAlignmentH::UpperLeft;
    /// Whether a gap also comes before the first child.
    bool firstElementSpan = false;
    /// Whether the new size is reached over `speedAnim` seconds.
    bool isUseAnim = false;
    float speedAnim = 0.4f;

private:
    bool isColumn() const { return Switch_Model == SwitchModel::vertical; }
    void Init();
    void GetAllChild();
    void GetElementsHW();
    void GetElementsHeight();
    void GetElementsWidth();
    void RebuildContent();
    void Rebuildvertical();
    void RebuildHorizontal();
    /// Places the children of these sizes one after the other along `way`. Returns the length that they take.
    float lineUp(const std::vector<float>& sizes, Vec2 way) const;
    void SetAnchor(SceneObject* rectTransform) const;
    void ChangeContentRect(float width, float heigth);

    // Of the last rebuild.
    std::vector<Ref<SceneObject>> rectTranList;
    std::vector<float> elementsHeight, elementsWidth;
    float offsetX = 0, offsetY = 0;
};

} // namespace scrapline
