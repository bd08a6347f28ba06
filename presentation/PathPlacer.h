#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

struct FingerPath {
    Vec2 path{0};
};

/// The content of a path file.
struct TotalFingerPath {
    std::vector<FingerPath> paths;
    int partId = 0;
};

/// Saves the scene's path as a file per item and mesh, and loads such files from the resources. An item name that would
/// lead out of the folder is an error. Stored: "spacing", "resolution", "path", "itemName", "itemMeshId".
class PathPlacer : public Component {
public:
    void describe(Description& description) override;

    /// Writes the points of the scene's first `PathCreator` below `path`. An empty name saves nothing.
    void SaveFingerPath(std::string_view item, int meshId);
    /// Reads from "FingerPathJson" into `_fingerData`, which a missing or unreadable file leaves as it was.
    void LoadFingerPath(std::string_view item, int meshId);

    float spacing = 0.1f, resolution = 1;
    /// The folder to save in, ending with a separator.
    std::string path;
    /// The points of the last save.
    std::vector<FingerPath> finger;
    TotalFingerPath _fingerData;
    /// What the designer is working on.
    std::string itemName;
    int itemMeshId = 0;
};

} // namespace scrapline
