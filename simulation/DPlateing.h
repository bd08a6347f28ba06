#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace scrapline {

class SawPlate;

/// The twin saw. Its settings reach the two wheels through the operations below.
class DPlateing : public Component {
public:
    void OnCreate() override;

    /// Rebuilds both wheels with new teeth.
    void OnSetingDPlateing();
    void OnEditorBtnClick();
    void addsawPlate(SawPlate* saw);
    void SpeedChange(SawPlate* saw);
    void CallSpeedChangeOnly();
    void SetTriangSize(SawPlate* saw);
    void CallSetTriangSizeOnly();

    void SetTeethAlpha(float _alp);
    void SetTeethNormal();
    void SetTeethYellow();

    /// The radius of the teeth's circle. The hall has room for one size only, so every rebuild sets it back.
    float Radio = 0.9f;
    /// The arc that a tooth covers per physics step. The belt's speed follows it.
    float Speed = 0.1f;
    float teethSize = 0.2f;
    int teethNum = 6;
    /// A piece that a tooth has touched divides at or below this height.
    float _DPlateingDivisionPoint = 0;
    /// The spawn period that `OnEditorBtnClick` sets.
    float LoopCreateBallTime = 0;

private:
    std::array<SawPlate*, 2> wheels() const { return {sawPlate0, sawPlate1}; }

    /// Left and right.
    Ref<SawPlate> sawPlate0, sawPlate1;
};

} // namespace scrapline
