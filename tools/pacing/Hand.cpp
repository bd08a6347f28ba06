/*
 * Turns wishes such as "buy row 7 of this tab" into presses and wheel turns on a Playtest, with
 * pauses of a person's length between them. The scene is read to find out where to press and
 * whether to scroll first, but the game is changed through the pointer alone. Lists are scrolled
 * in steps, and reach is tested afresh after each one, up to a fixed number. Panels are closed by
 * a table keyed on the top panel's name.
 */
#include "tools/pacing/Hand.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "framework/RecycledList.h"
#include "tools/playtest/Playtest.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace scrapline {
namespace {

/// In seconds.
constexpr double lookTime = 0.3, slideTime = 0.5, drumPause = 0.1, scrollTime = 0.2;
constexpr float notchesPerScroll = 2;
// At two notches each, 40 notches are tried before a widget counts as out of reach.
constexpr int mostScrolls = 20;
constexpr std::string_view lists = "UIMainFactory/UIRL/CommodityPanelGroup/PropertyPanel";
/// It covers the main screen without being a panel.
constexpr std::string_view starPopup = "UIMainFactory/UpgradePanel";

// The key is the name `Playtest::panel()` gives, the value a path below that panel. The main
// screen's own entry is for the star popup, which does not change that name.
const std::map<std::string, std::string_view> plainButtons{
    {"UIGather", "Panel_Gather/Button_Gather"},     {"UIAllMissionPanel", "BackGroup/CloseButton"},
    {"UIAchievements", "Panel/Button_Close/Image"}, {"UIFreeLevelUpPanel", "BackGroup/CloseButton"},
    {"UI_RandomEventSP", "Panel_Luck/Button"},      {"UIMainFactory", "UpgradePanel"},
};
/// Buttons that lie over a panel's plain button or take its place.
constexpr std::string_view overridingButtons[]{"UIGather/Panel_Gather/Button_GatherFastOnly",
                                               "UIAllMissionPanel/MoreDiamondsPanel/BackGroup/CloseButton"};

Vec2 centerOf(const SceneObject& widget) {
    return widget.worldMatrix().point(widget.rect().center());
}

// Being in view is not enough: a press at the centre must land on this very object, so a widget
// covered there by another is not within reach.
bool isWithinReach(const SceneObject& widget) {
    const Vec2 center = centerOf(widget);
    return Camera::main()->view().contains(center) &&
           Pointer::pressTarget(Camera::main()->worldToScreen(center)) == &widget;
}

} // namespace

void Hand::tap(std::string_view target) {
    _game.wait(lookTime);
    _game.tap(target);
    _game.wait(slideTime);
}

void Hand::drum(std::string_view target) {
    _game.tap(target);
    _game.wait(drumPause);
}

void Hand::tap(const SceneObject& widget) {
    const auto* list = widget.getInParents<ScrollView>();
    for (int scrolls = 0; !isWithinReach(widget); ++scrolls) {
        // Without a list around it no scrolling can help, so the first failed test already throws.
        if (!list || scrolls == mostScrolls)
            throw std::runtime_error(fmt::format("\"{}\" is out of reach", widget.path()));
        scroll(*list->object(), centerOf(widget).y < centerOf(*list->object()).y);
    }
    // The centre is read after the last scroll, because scrolling moves the widget.
    tap(Playtest::worldTarget(centerOf(widget)));
}

void Hand::tapCar() {
    _game.wait(lookTime);
    Json::Items cars = _game.state()["cars"].items();
    // The state counts y from the top of the screen, so descending order tries the lowest car
    // first.
    std::ranges::sort(cars, std::greater(), [](const Json& car) { return car[1].asFloat(); });
    for (const Json& car : cars) {
        const std::string target = fmt::format("{},{}", car[0].asFloat(), car[1].asFloat());
        // The raycast wants y from the bottom, while the tap target keeps it from the top: on a
        // screen 1920 high, y 1500 becomes 420 here.
        const Vec2 point(car[0].asFloat(), static_cast<float>(Device::screenHeight()) - car[1].asFloat());
        if (const SceneObject* cover = Pointer::raycast(point); !cover || cover->name() == "DropContent") {
            _game.tap(target);
            return;
        }
    }
}

void Hand::tapRow(std::string_view tab, int row) {
    const std::string list = fmt::format("{}/{}/Panel_Settings", lists, tab);
    if (!_game.visible(list))
        tap(fmt::format("{}/{}/Button_Settings", lists, tab));
    // The tap may have brought up something else. Then nothing is bought, and a later turn has to
    // try again.
    if (_game.visible(list))
        tapCell(list, row, "Button_Buy");
}

void Hand::tapCell(std::string_view listPath, int row, std::string_view buttonName) {
    const std::string buttonPath = fmt::format("{}/[{}]/{}", listPath, row, buttonName);
    const SceneObject& list = *_game.find(listPath);
    // The game may put up another panel at any time; the caller then deals with that first.
    for (int scrolls = 0; listPath.starts_with(_game.panel()); ++scrolls) {
        // Cells are recycled, so the button is looked up again after each scroll; one found
        // earlier may by now show another row.
        const SceneObject* button = _game.find(buttonPath);
        if (button && isWithinReach(*button)) {
            drum(buttonPath);
            return;
        }
        if (scrolls == mostScrolls)
            throw std::runtime_error(fmt::format("\"{}\" is out of reach", buttonPath));
        // A row with a live cell is judged by position, any other by index: with cells 3 to 9
        // live, row 12 scrolls down and row 1 up.
        scroll(list, button ? centerOf(*button).y < centerOf(list).y
                            : row > list.get<RecycledList>()->CurrentCells().front()->dataIndex);
    }
}

void Hand::closeList() {
    if (const std::string button = fmt::format("{}/CloseButton", lists); canPress(button))
        tap(button);
}

bool Hand::isOnMainScreen() const {
    return _game.panel() == "UIMainFactory" && !_game.visible(starPopup);
}

void Hand::dismissPanel() {
    const auto pressable = [this](std::string_view button) { return canPress(button); };
    if (const auto* button = std::ranges::find_if(overridingButtons, pressable);
        button != std::end(overridingButtons)) {
        tap(*button);
        return;
    }
    const auto plain = plainButtons.find(_game.panel());
    // An unknown panel throws, since pressing some button on it might spend something.
    if (plain == plainButtons.end())
        throw std::runtime_error(fmt::format("the panel \"{}\" came up unasked", _game.panel()));
    tap(fmt::format("{}/{}", plain->first, plain->second));
}

bool Hand::canPress(std::string_view target) const {
    const SceneObject* widget = _game.find(target);
    if (!widget || !widget->activeInScene() || !isWithinReach(*widget))
        return false;
    // A widget without a `Selectable` has no state that could forbid the press, so reach alone
    // decides.
    const auto* selectable = widget->get<Selectable>();
    return !selectable || selectable->interactable();
}

void Hand::scroll(const SceneObject& list, bool down) {
    _game.wheel(Playtest::worldTarget(centerOf(list)), down ? -notchesPerScroll : notchesPerScroll);
    _game.wait(scrollTime);
}

} // namespace scrapline
