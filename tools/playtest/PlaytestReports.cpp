/*
 * Describes the running game as JSON for whoever drives it: one widget, the buttons that can be
 * pressed, the texts on show, or the state of play. Widgets are measured in world units and
 * reported in pixels from the top left, the same form that targets take, so a reported position or
 * path can be sent back as a target. Visibility and paths are worked out by walking up the parents
 * of an object. The numbers of the state come from the game's global data, the product pool and
 * the playtest's own counters.
 */
#include "data/GameDataUtils.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/RecycledList.h"
#include "simulation/GameController.h"
#include "simulation/MapRoot.h"
#include "simulation/PoolManager.h"
#include "simulation/ProductsBall.h"
#include "simulation/ProjectSpecific.h"
#include "tools/playtest/Playtest.h"

#include <fmt/core.h>

namespace scrapline {
namespace {

Rect worldRect(const SceneObject& object) {
    return object.worldMatrix().bounds(object.rect());
}

/// Pixels from the top left, to a tenth.
Vec2 reported(Vec2 world) {
    // The camera counts y from the bottom, so it is taken from the screen height. At height 960
    // the point (270.04, 720.26) gives 2700 and 2397 after rounding, hence (270, 239.7).
    const Vec2 point = Camera::main()->worldToScreen(world);
    return Vec2(std::round(point.x * 10), std::round((static_cast<float>(Device::screenHeight()) - point.y) * 10)) /
           10.0f;
}

Json pair(Vec2 point) {
    return Json::array({point.x, point.y});
}

/// Active, not faded out, and at least in part on the screen and inside the masks above it.
bool isVisible(const SceneObject& object) {
    // An object without a renderer can still be visible, for instance a plain container.
    const auto* renderer = object.get<Renderer>();
    if (!object.activeInScene() || (renderer && !renderer->enabled()))
        return false;
    Rect view = Camera::main()->view();
    // Starts at the object itself, so its own group and mask count too. Each mask narrows the view
    // further, which is how nested masks add up. Each group is judged alone: one at zero hides
    // everything below it, but low values are not multiplied together.
    for (const SceneObject* above = &object; above; above = above->parent()) {
        if (const auto* group = above->get<CanvasGroup>(); group && group->alpha <= 0)
            return false;
        if (above->get<RectMask>())
            view = view.intersection(worldRect(*above));
    }
    // Masks that do not meet leave a view without area, which is ruled out before the overlap
    // test.
    return view.width > 0 && view.height > 0 && view.overlaps(worldRect(object));
}

/// The target that names an object below `root`.
std::string pathOf(const SceneObject& object, const SceneObject* root) {
    // A list cell is named by the row it shows, since its object is reused for other rows, and the
    // path goes from the cell straight to the list, leaving out the objects between. A "Button" in
    // the cell of row 3 of "List" below the root becomes "List/[3]/Button". An object that is not
    // below `root` gets a path from its topmost parent.
    const auto* cell = object.get<RecycledCell>();
    const RecycledList* list = cell ? object.getInParents<RecycledList>() : nullptr;
    const SceneObject* above = list ? list->object() : object.parent();
    const std::string step = list ? fmt::format("[{}]", cell->dataIndex) : object.name();
    return !above || above == root ? step : pathOf(*above, root) + "/" + step;
}

Json levelsOf(const std::vector<OptionData>& rows) {
    Json levels = Json::array();
    for (const OptionData& row : rows)
        levels.push(row._mPromotionLevel);
    return levels;
}

void addLine(Json& state) {
    PoolManager& pool = *PoolManager::_ins;
    Json products = Json::array();
    for (const PoolManager::Products* out : pool.allInWorld())
        products.push(static_cast<int>(out->size()));
    Json cars = Json::array();
    // A car counts by its position alone: one whose position is outside the view is left out even
    // if an edge of it shows.
    for (const Ref<ProductsBall>& car : pool.CurrentBallsInWorld0())
        if (const Vec2 place = car->object()->position(); Camera::main()->view().contains(place))
            cars.push(pair(reported(place)));

    // Without a controller "prop" is an empty value and "scheduled" is 0. "prop" is empty as well
    // while the prop is not out.
    const GameController* controller = GameController::_instance;
    const ProjectSpecific* prop = controller ? controller->_mapRoot->_projectSpecific.get() : nullptr;
    state.set("products", products)
        .set("spawned", pool.tally.spawned)
        .set("sold", pool.tally.sold)
        .set("fallen", pool.tally.fallen)
        .set("cars", cars)
        .set("prop", prop && prop->isOut() ? pair(reported(prop->object()->position())) : Json())
        .set("scheduled", controller ? static_cast<int>(controller->mLogicScheduler.placeCount()) : 0);
}

} // namespace

bool Playtest::visible(std::string_view path) const {
    // A path that leads nowhere counts as not visible here, where `show` throws.
    const SceneObject* object = find(path);
    return object && isVisible(*object);
}

Json Playtest::show(std::string_view target) const {
    // A path is tried first, which also finds objects that are hidden or covered. Otherwise the
    // target is taken as a point, and the answer describes whatever the raycast meets there.
    const SceneObject* object = find(target);
    if (!object)
        object = Pointer::raycast(pointOf(target));
    if (!object)
        throw std::runtime_error(fmt::format("there is no widget at {}", target));

    const auto* label = object->get<Text>();
    const auto* selectable = object->get<Selectable>();
    const Rect area = worldRect(*object);
    const Vec2 center = reported(area.center());
    // Pixels per world unit, the same both ways: with 960 pixels over a view 10 units high it is
    // 96, so 1.5 by 0.5 units becomes 144 by 48 pixels.
    const Vec2 size = area.size() * (static_cast<float>(_options.height) / Camera::main()->view().height);
    // "x" and "y" are the centre, not a corner. Something that takes pointer input without being a
    // `Selectable` counts as interactable.
    return Json::object({{"visible", isVisible(*object)},
                         {"text", label ? label->text() : ""},
                         {"interactable", selectable ? selectable->interactable() : !!object->get<PointerHandler>()},
                         {"x", center.x},
                         {"y", center.y},
                         {"width", std::round(size.x)},
                         {"height", std::round(size.y)}});
}

Json Playtest::buttons() const {
    Json found = Json::array();
    SceneObject* root = find("");
    // Without an interface root the answer is an empty array, not an error.
    for (SceneObject* object : root ? root->subtree() : std::vector<SceneObject*>()) {
        if (!object->get<PointerHandler>())
            continue;
        const Vec2 center = worldRect(*object).center();
        const auto* selectable = object->get<Selectable>();
        // The centre decides because that is where a press on a path goes. Asking for the press
        // target there drops buttons covered by something else, so what remains would get the
        // press itself.
        if (!Camera::main()->view().contains(center) || (selectable && !selectable->interactable()) ||
            Pointer::pressTarget(Camera::main()->worldToScreen(center)) != object)
            continue;
        const Vec2 point = reported(center);
        found.push(Json::object({{"path", pathOf(*object, root)}, {"x", point.x}, {"y", point.y}}));
    }
    return found;
}

Json Playtest::texts() const {
    Json found = Json::array();
    // Searches all roots, so labels standing in the world are found as well as those of the
    // interface.
    for (const auto& top : World::roots())
        for (Text* label : top->getInChildren<Text>())
            if (!label->text().empty() && label->color().a > 0 && isVisible(*label->object()))
                found.push(Json::object({{"path", pathOf(*label->object(), find(""))},
                                         {"text", label->text()},
                                         {"fits", label->fits()},
                                         {"missingGlyphs", label->missingGlyphs()}}));
    return found;
}

Json Playtest::state() {
    Json state = Json::object({{"frame", _frames},
                               {"panel", panel()},
                               {"tutorial", GameDataUtils::IsinGuidance},
                               {"money", GameDataUtils::_currentMoney.toString()},
                               {"exp", GameDataUtils::_currentExp.toString()},
                               {"level", GameDataUtils::_currentLevel()},
                               {"diamonds", GameDataUtils::_currentDiamond()},
                               {"stars", GameDataUtils::_totalStarCount()},
                               {"vehicles", levelsOf(GameDataUtils::_ballOptionData)},
                               {"parts", levelsOf(GameDataUtils::_PartsOptionData)}});
    addLine(state);
    Json sent = Json::array();
    for (const auto& [name, argument] : android().takeSent())
        sent.push(Json::array({name, argument}));
    // Problems logged before the mark in `_problemsBefore` are not counted: a mark of 4 and a
    // count of 7 give 3. "frameMs" is a running total, so the mean cost of a stretch is its growth
    // between two answers divided by the growth of "frame".
    state.set("errors", Log::problemCount() - _problemsBefore)
        .set("sent", sent)
        .set("frameMs", _frameMilliseconds)
        .set("solverMs", Physics::current().solverMilliseconds());
    return state;
}

} // namespace scrapline
