#include "presentation/WaveGenerator.h"

#include "engine/scene/Description.h"
#include "presentation/CurvesPath.h"

namespace scrapline {

void WaveGenerator::describe(Description& description) {
    TerrainGenerator::describe(description);
    description.field("totalPointCount", totalPointCount);
    description.field("isShowPointNum", isShowPointNum);
}

void WaveGenerator::AddWavePoint(Vec2 anchorPos) {
    if (CurvesPath* curve = path())
        curve->AddSegment(anchorPos);
}

void WaveGenerator::SpawnWave(Vec2 anchorPos, Vec2 TargetPoints) {
    SpawnWave(anchorPos, std::vector{TargetPoints});
}

void WaveGenerator::SpawnWave(Vec2 anchorPos, const std::vector<Vec2>& TargetPoints) {
    CurvesPath* curve = path();
    if (!curve)
        return;
    curve->AddSegment(anchorPos);
    if (!TargetPoints.empty())
        curve->MovePoint(curve->NumPoints() - 2, TargetPoints[0]);
    if (TargetPoints.size() > 1)
        curve->MovePoint(curve->NumPoints() - 3, TargetPoints[1]);
}

void WaveGenerator::MovePoint(int i, Vec2 pos) {
    if (CurvesPath* curve = path())
        curve->MovePoint(i, pos);
}

void WaveGenerator::RemovePointToReStart(std::vector<Vec2> resetPos) {
    if (CurvesPath* curve = path())
        curve->RemoveAllPoints(std::move(resetPos));
}

void WaveGenerator::dropOldestAnchors(int count) {
    if (CurvesPath* curve = path())
        for (int i = 0; i < count; ++i)
            curve->DeleteSegment(0);
}

} // namespace scrapline
