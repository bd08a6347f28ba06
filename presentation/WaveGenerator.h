#pragma once

#include "presentation/TerrainGenerator.h"

#include <vector>

namespace scrapline {

/// A terrain whose path grows at its end and is trimmed at its start. Stored: "totalPointCount", "isShowPointNum".
class WaveGenerator : public TerrainGenerator {
public:
    void describe(Description& description) override;

    void AddWavePoint(Vec2 anchorPos);
    void SpawnWaveOnlyAdd(Vec2 anchorPos) { AddWavePoint(anchorPos); }
    /// Adds an anchor and places the control point that leads into it.
    void SpawnWave(Vec2 anchorPos, Vec2 TargetPoints);
    /// A second point places the control point that leaves the anchor before.
    void SpawnWave(Vec2 anchorPos, const std::vector<Vec2>& TargetPoints);
    void MovePoint(int i, Vec2 pos);
    /// Drops the two oldest anchors, as far as the path can spare them.
    void RemoveTheLastCycle() { dropOldestAnchors(2); }
    /// Drops the five oldest.
    void RemoveFirstPos() { dropOldestAnchors(5); }
    void RemovePointToReStart(std::vector<Vec2> resetPos);

    // For an editing view.
    int totalPointCount = 6;
    bool isShowPointNum = false;

private:
    void dropOldestAnchors(int count);
};

} // namespace scrapline
