#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

// What the main screen and the panels do alike. All of it needs the game scene.

namespace scrapline {

class Button;
class Component;
class GameController;
class MapRoot;
class Renderer;
class SceneObject;
enum class MissionType;

GameController& gameController();
MapRoot& factoryMap();

/// Dispatches a key on the event hub without a payload.
void announce(std::string_view key);
/// Dispatches a key with an amount of money just gained.
void announceGain(std::string_view key, const BigInt& amount);
/// Runs `action` on the game's scheduler, unless `owner` is gone by then.
void runLater(Owner owner, float seconds, std::function<void()> action, std::string_view key = {});
void cancelLater(std::string_view key);

/// Whether no other open panel lies over it.
bool isTopPanel(const SceneObject* panel);

// Widgets

void playButtonSound();
/// The text of a key in the player's language.
std::string localized(std::string_view key);
/// The short form of an amount in thousandths, such as "1.2K".
std::string moneyText(const BigInt& amount, int decimals = 1);
/// Greys one image or text, or gives it its colours back.
void setGrey(Renderer* widget, bool grey);
/// Makes a button take presses or not, and greys it with all below it while it does not.
void setUsable(Button* button, bool usable);
/// For a widget that acts when it is pressed, not when it is released. It needs an `EventTrigger`.
void onPointerDown(SceneObject* widget, std::function<void()> action);
/// Whether the player has chosen the layout for the left hand.
bool isLeftHanded();

// Rewards

/// Adds to the diamonds, or takes from them, and refreshes their counter.
void changeDiamonds(float amount);
/// `changeDiamonds`, and diamonds fly to the counter.
void grantDiamonds(float amount);
/// Adds to the money, the lifetime cash and the experience. Nothing shows.
void creditMoney(const BigInt& amount);
/// `creditMoney`, then the counter's "+$" tip, and coins fly to the counter.
void grantMoney(const BigInt& amount);
void flyCoins();
void flyDiamonds();
/// `StartPos` is the place of the reward in the world.
void flyDiamondsFrom(Vec2 StartPos);

/// The counter that missions of a kind are measured by, in the unit of their targets.
BigInt missionProgress(MissionType type);

// Adverts

/// Whether a rewarded video can be shown now.
bool videoReady();
/// Runs `refresh` at the end of every rewarded video, paid or closed early, while `owner` is running: for a widget that
/// shows whether a video is ready. One for each owner; a second is ignored.
void onVideoEnd(Component* owner, std::function<void()> refresh);
/// Runs `reward` if the player watches the video to its end and `owner` still exists. With a `logName`, the press, the
/// showing and the reward go to the advert log under that name.
void showRewardedVideo(Owner owner, int placement, std::function<void()> reward, std::string_view logName = {});

} // namespace scrapline
