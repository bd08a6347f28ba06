/*
 * Converts between the scene's path and JSON, with one file per item name and mesh id. Saving
 * copies the points of a PathCreator into `finger` and writes them below `path`. Loading goes
 * through the resources instead and replaces `_fingerData` only after the whole text has been
 * parsed. Both directions get the relative name from the same helper, so they agree on the folder
 * layout.
 */
#include "presentation/PathPlacer.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Description.h"
#include "engine/scene/World.h"
#include "presentation/PathCreator.h"

#include <fmt/core.h>

#include <optional>

namespace scrapline {

namespace {

/// Within the path folder and without ending; nothing, with an error in the log, for a name that is not a plain one.
std::optional<std::string> fileOf(std::string_view item, int meshId) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set of refused characters; a plain literal would end
    // before it.
    if (item == ".." || item.find_first_of("/\\\0"sv) != std::string_view::npos) {
        Log::error(fmt::format(R"("{}" cannot be the name of a path's item)", item));
        return std::nullopt;
    }
    // Item "leaf" with mesh 3 gives "leaf/leaf3". The folder keeps "a" with mesh 11 apart from
    // "a1" with mesh 1, as both end in "a11".
    return fmt::format("{0}/{0}{1}", item, meshId);
}

Json toJson(const TotalFingerPath& data) {
    Json paths = Json::array();
    // Each point is wrapped in its own "path" object, the nesting that fromText expects: {"path":
    // {"x": 1, "y": 2}}.
    for (const FingerPath& point : data.paths)
        paths.push(Json::object({{"path", Json::object({{"x", point.path.x}, {"y", point.path.y}})}}));
    return Json::object({{"paths", std::move(paths)}, {"partId", data.partId}});
}

std::optional<TotalFingerPath> fromText(std::string_view text) {
    const std::optional<Json> json = Json::parse(text);
    if (!json || !json->getArray("paths"))
        return std::nullopt;
    TotalFingerPath data{{}, json->getInt("partId")};
    for (const Json& item : (*json)["paths"].items()) {
        const Json& point = item["path"];
        // One point without numeric coordinates rejects the whole text, so no partly read path
        // gets out.
        if (!point["x"].isNumber() || !point["y"].isNumber())
            return std::nullopt;
        data.paths.push_back({{point["x"].asFloat(), point["y"].asFloat()}});
    }
    return data;
}

} // namespace

void PathPlacer::describe(Description& description) {
    Component::describe(description);
    description.field("spacing", spacing);
    description.field("resolution", resolution);
    description.field("path", path);
    description.field("itemName", itemName);
    description.field("itemMeshId", itemMeshId);
}

void PathPlacer::SaveFingerPath(std::string_view item, int meshId) {
    // An empty name is caught here because fileOf would accept it and return "/3" for mesh 3.
    const std::optional<std::string> name = item.empty() ? std::nullopt : fileOf(item, meshId);
    if (!name)
        return;
    const PathCreator* creator = World::findComponent<PathCreator>();
    if (!creator) {
        Log::error("The scene has no PathCreator whose path could be saved");
        return;
    }

    // Refilled before the write, so `finger` holds the new points even if writing fails.
    finger.clear();
    for (const Vec2 point : creator->path._points())
        finger.push_back({point});
    // `path` is put in front as it is: "out/" gives "out/leaf/leaf3.json", while "out" would give
    // "outleaf/leaf3.json".
    const std::string file = fmt::format("{}{}.json", path, *name);
    if (!writeFile(file, toJson({finger, meshId}).dump() + '\n'))
        Log::error(fmt::format("{} cannot be written", file));
}

void PathPlacer::LoadFingerPath(std::string_view item, int meshId) {
    const std::optional<std::string> name = fileOf(item, meshId);
    if (!name)
        return;
    const std::string resource = "FingerPathJson/" + *name;
    const std::optional<std::string> text = Resources::text(resource);
    if (!text)
        return;
    if (std::optional<TotalFingerPath> data = fromText(*text))
        _fingerData = std::move(*data);
    else
        Log::error(fmt::format("{}.json is not a path file", resource));
}

} // namespace scrapline
