/*
 * Writes out a template's JSON so that embedded templates become plain objects in it. `writeOut`
 * starts a node from the embedded root, and `layOver` puts the node's own members on top, then its
 * overrides, then its new children, each of which goes through `writeOut` again. `overrideAt`
 * follows an override's path down by child names. All of this happens on copies; the JSON passed
 * in stays as it was.
 */
#include "engine/scene/Embedding.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace scrapline {
namespace {

// `layOver` takes any other name for a component and merges it field by field. A new object member
// belongs in this list, or an object given for it would be merged and not replaced.
constexpr std::array objectMembers{"name",  "active", "layer",   "position", "rotation", "scale",    "anchor",
                                   "pivot", "size",   "margins", "children", "embed",    "overrides"};

/// Where in which file an object is written.
struct Place {
    std::string_view file;
    std::string path;

    Place below(std::string_view name) const {
        return {file, fmt::format("{}{}{}", path, path.empty() ? "" : "/", name)};
    }
    void fail(std::string_view problem) const {
        Log::error(fmt::format("{}.json: {}{}{}", file, path, path.empty() ? "" : ": ", problem));
    }
};

Json writeOut(const Json& node, const Place& place);
void layOver(Json& base, const Json& changes, const Place& place);

/// Returns whether there is an object at the path.
bool overrideAt(Json& node, std::string_view path, const Json& changes, const Place& place) {
    // Without a slash `find` gives npos and the step is the whole path, which marks the last one.
    // "A/B" gives "A" first and leaves "B" for the recursion.
    const std::string_view step = path.substr(0, path.find('/'));
    // A copy, put back only after success, so a path that leads nowhere changes nothing at any
    // level.
    Json::Items children = node["children"].items();
    const auto child = std::ranges::find_if(children, [step](const Json& c) { return c["name"].asString() == step; });
    if (child == children.end())
        return false;
    if (step != path) {
        if (!overrideAt(*child, path.substr(step.size() + 1), changes, place))
            return false;
    } else if (changes.isNull()) {
        // A null override removes the object with all its children.
        children.erase(child);
    } else {
        layOver(*child, changes, place);
    }
    node.set("children", Json::array(std::move(children)));
    return true;
}

void layOver(Json& base, const Json& changes, const Place& place) {
    if (!changes.isObject())
        place.fail("expected an object");
    for (const auto& [name, value] : changes.members()) {
        if (name == "embed" || name == "overrides" || name == "children")
            continue;
        // Set only for a component the base already has. Its named fields are then replaced and
        // the others stay: {"flipX": true} over {"flipY": true} leaves both. Null removes a
        // member; anything else replaces it whole.
        Json* component = isObjectMember(name) ? nullptr : base.find(name);
        if (value.isNull())
            base.erase(name);
        else if (component && value.isObject())
            for (const auto& [field, fieldValue] : value.members())
                component->set(field, fieldValue);
        else
            base.set(name, value);
    }
    // Before the new children, which may then take the name of one that was removed or renamed.
    for (const auto& [path, change] : changes["overrides"].members()) {
        if (change.has("embed"))
            place.below(path).fail("an override cannot embed");
        if (!overrideAt(base, path, change, place.below(path)))
            place.fail(fmt::format("no object \"{}\" to override", path));
    }
    if (const Json* added = changes.find("children")) {
        if (!added->isArray())
            place.fail("expected a list of children");
        // New children come after the inherited ones, which stay in place.
        Json children = Json::array(base["children"].items());
        for (const Json& child : added->items())
            children.push(writeOut(child, place.below(child["name"].asString())));
        base.set("children", std::move(children));
    }
}

Json writeOut(const Json& node, const Place& place) {
    // Stays empty for a node that embeds nothing or whose template fails to load; `layOver` then
    // fills it from the node's members alone.
    Json result = Json::object();
    if (const Json* path = node.find("embed")) {
        if (const Template* embedded = Template::load(path->asString()))
            result = embedded->root();
        else
            place.fail(fmt::format("cannot embed \"{}\"", path->asString()));
    }
    layOver(result, node, place);
    return result;
}

} // namespace

bool isObjectMember(std::string_view name) {
    return std::ranges::find(objectMembers, name) != objectMembers.end();
}

Json writeOutEmbeds(const Json& root, std::string_view path) {
    Json result = writeOut(root, {path, ""});
    // Asks the root as written, not the result, so a name that came from an embedded template
    // gives way to the file's. "ui/Shop" gives "Shop"; without a slash, npos + 1 is 0 and the
    // whole path is the name.
    if (!root.has("name"))
        result.set("name", path.substr(path.rfind('/') + 1));
    return result;
}

} // namespace scrapline
