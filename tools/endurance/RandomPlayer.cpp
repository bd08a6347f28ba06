/*
 * Plays the game with weighted random input and throws when something is wrong. play() alternates
 * act() and check(), and after each stretch of frames findWayBack() must reach a main screen that
 * still answers. A log sink gathers warnings and worse in _problems, which check() turns into an
 * exception. The choices come from one seeded _random that runs on over restarts, so adding,
 * removing or reordering a draw changes what a seed plays.
 */
#include "tools/endurance/RandomPlayer.h"

#include "data/GameDataUtils.h"
#include "tools/playtest/Shortcuts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace scrapline {
namespace {

constexpr std::string_view mainScreen = "UIMainFactory";
constexpr std::int64_t framesBetweenWaysBack = 2000;
constexpr int mostPressesForAWayBack = 400;

constexpr std::array<std::pair<int, int>, 4> screens{{{540, 960}, {1080, 2160}, {720, 1520}, {768, 1024}}};
constexpr std::array locales{"en_US", "de_DE", "ja_JP", "ar_EG", "ru_RU", "pt_BR"};
constexpr std::array badMessages{
    "",
    "[]",
    "null",
    "{\"function\":",
    "\xFF\xFE",
    R"({"function":7})",
    R"({"function":"nothing"})",
    R"({"function":"receivedAdMsg"})",
    R"({"function":"receivedAdMsg","msgType":1,"reward":1})",
    R"({"function":"receivedAdMsg","msgType":"1","reward":[]})",
    R"({"function":"receivedAdMsg","msgType":1e300,"reward":-1})",
    R"({"function":"receivedAdMsg","msgType":2})",
};

template <class List>
const auto& anyOf(const List& list, RandomSource& random) {
    // The upper bound is not part of the range, so the size itself fits. The list must hold
    // something and outlive the returned reference.
    return list[static_cast<std::size_t>(random.range(0, static_cast<int>(list.size())))];
}

std::string target(const Json& x, const Json& y) {
    return fmt::format("{},{}", x.asFloat(), y.asFloat());
}

} // namespace

RandomPlayer::RandomPlayer(std::string dataFolder, std::uint64_t seed)
    : _random(seed), _previousSink(Log::sink([this](Log::Level level, std::string_view text) {
          if (level >= Log::Level::Warning)
              _problems.emplace_back(text);
      })) {
    _options.dataFolder = std::move(dataFolder);
    _options.seed = seed;
    std::tie(_options.width, _options.height) = anyOf(screens, _random);
    _options.locale = anyOf(locales, _random);
    // Every third seed is a new player; the others are somewhere in the game, with something to spend.
    if (seed % 3 != 0)
        _options.clock = storeGame(_options, [this] {
            ownVehicles(_random.range(1, static_cast<int>(GameDataUtils::_ballOptionData.size()) + 1));
            GameDataUtils::_currentMoney = BigInt::pow(10, _random.range(3, 40));
            GameDataUtils::_currentDiamond(static_cast<float>(_random.range(0, 3000)));
        });
    start();
}

RandomPlayer::~RandomPlayer() {
    // The game goes first, so that what it logs while closing still reaches this player's sink.
    // The sink refers to this object and must not outlive it.
    _game.reset();
    Log::sink(_previousSink);
}

void RandomPlayer::start() {
    _game = std::make_unique<Playtest>(_options);
    // Now and then the loading screen is interrupted too.
    _game->frames(_random.range(0, 100));
    if (chance(0.2f))
        _game->away(anyAbsence());
    _game->waitForMainScreen();
}

void RandomPlayer::restart(bool killed) {
    if (!killed)
        _game->quit();
    // Taken before the old game is gone, so the count that play() works towards runs on over the
    // restart.
    _framesOfEarlierRuns = framesPlayed();
    _options.clock.milliseconds = _game->clock().milliseconds + std::llround(anyAbsence() * 1000);
    _options.seed = _random.next();
    // The assignment in start() would build the new game before destroying the old one, so the old
    // one is dropped here.
    _game.reset();
    start();
}

void RandomPlayer::play(std::int64_t frames) {
    // The frames of findWayBack() count too: if it takes 100, play(5000) has stretches up to 2000,
    // from 2100 to 4100 and from 4200 to 5000. A stretch can run over, as one act may last many
    // frames.
    for (const std::int64_t end = framesPlayed() + frames; framesPlayed() < end;) {
        const std::int64_t pause = std::min(framesPlayed() + framesBetweenWaysBack, end);
        while (framesPlayed() < pause) {
            act();
            check();
        }
        findWayBack();
    }
}

void RandomPlayer::act() {
    struct Habit {
        int weight;
        std::function<void()> act;
    };
    // restart() destroys the game this refers to, so the habit that calls it must not use `game`
    // afterwards.
    Playtest& game = *_game;
    const std::array<Habit, 12> habits{{
        {300, [&] { game.tap(anyButton()); }},
        {60, [&] { game.tap(anyPoint()); }},
        {80, [&] { game.tap(anythingOnTheLine()); }},
        {80,
         [&] {
             const std::string button = anyButton();
             for (int taps = _random.range(2, 5); taps > 0; --taps)
                 game.tap(button);
         }},
        {50,
         [&] {
             game.press(anyButton());
             game.frames(_random.range(1, 60));
             if (chance(0.1f))
                 game.away(anyAbsence());
             game.release();
         }},
        {50,
         [&] {
             const std::string from = chance(0.5f) ? anyButton() : anyPoint();
             const std::string to = anyPoint();
             game.drag(from, to, _random.range(0.03f, 1.0f));
         }},
        {20,
         [&] {
             const std::string point = anyPoint();
             game.wheel(point, _random.range(-20.0f, 20.0f));
         }},
        {200, [&] { game.frames(_random.range(1, chance(0.05f) ? 900 : 30)); }},
        {20, [&] { game.away(anyAbsence()); }},
        {15, [&] { game.android().ads(static_cast<DesktopAndroid::Ads>(std::max(_random.range(-2, 3), 0))); }},
        {15, [&] { sendBadMessage(); }},
        {3, [&] { restart(chance(0.3f)); }},
    }};
    int total = 0;
    for (const Habit& habit : habits)
        total += habit.weight;
    // The weights add up to 893, so the draw is 0 to 892 and one habit is sure to take it below
    // zero. A draw of 350 leaves 50 after the first weight and -10 after the second, which taps a
    // random point.
    int draw = _random.range(0, total);
    std::ranges::find_if(habits, [&draw](const Habit& habit) { return (draw -= habit.weight) < 0; })->act();
}

void RandomPlayer::sendBadMessage() {
    // Only what is logged before this call returns is forgiven; a complaint in a later frame still
    // fails check().
    _game->bridge(anyOf(badMessages, _random));
    // The game is right to complain of it.
    _problems.clear();
}

void RandomPlayer::check() {
    if (GameDataUtils::_currentMoney.sign() < 0)
        throw std::runtime_error("the money is negative");
    // Negated so that a NaN fails as well, which `< 0` would let through.
    if (!(GameDataUtils::_currentDiamond() >= 0))
        throw std::runtime_error("the diamonds are negative");
    if (!_problems.empty())
        throw std::runtime_error("the game logged: " + _problems.front());
    if (_game->ended())
        restart(false);
    _panelsSeen.insert(_game->panel());
}

void RandomPlayer::findWayBack() {
    for (int presses = 0; presses < mostPressesForAWayBack; ++presses) {
        const std::string panel = _game->panel();
        if (GameDataUtils::IsinGuidance) {
            // Its car may have been scrolled out of view.
            _game->wheel(target(_options.width / 2, _options.height / 3), -10);
            _game->tap(chance(0.5f) ? anyButton() : anythingOnTheLine());
        } else if (panel != mainScreen) {
            // Only buttons under the panel's own path are tried; without one, anyButton() gives a
            // random point.
            _game->tap(anyButton(panel));
        } else if (mainScreenWorks()) {
            return;
        } else {
            _game->tap(anyButton());
        }
        _game->wait(0.4);
        check();
    }
    _game->shot(_options.dataFolder + "/stuck.png");
    throw std::runtime_error(fmt::format("no way back to a working main screen from \"{}\"{}; see stuck.png",
                                         _game->panel(), GameDataUtils::IsinGuidance ? " in the tutorial" : ""));
}

// Opening and closing the settings shows that the screen takes input, not merely that it is on
// top. On failure the settings may stay open, and findWayBack() goes on from whatever panel is
// there.
bool RandomPlayer::mainScreenWorks() {
    _game->tap("UIMainFactory/UITop/UILevelUp/Button_Setting");
    _game->wait(0.5);
    if (_game->panel() != "UI_SettingPlane")
        return false;
    _game->tap("UI_SettingPlane/Panel_Setting/Button_Close");
    _game->wait(0.5);
    return _game->panel() == mainScreen && !_game->visible("UI_SettingPlane");
}

std::string RandomPlayer::anyPoint() {
    // Drawn in its own statement, because C++ leaves the order of arguments open and two draws in
    // one call could change places.
    const int x = _random.range(0, _options.width);
    return target(x, _random.range(0, _options.height));
}

std::string RandomPlayer::anyButton(std::string_view prefix) {
    Json::Items buttons = _game->buttons().items();
    std::erase_if(buttons, [prefix](const Json& button) { return !button["path"].asString().starts_with(prefix); });
    if (buttons.empty())
        return anyPoint();
    const Json& button = anyOf(buttons, _random);
    return target(button["x"], button["y"]);
}

std::string RandomPlayer::anythingOnTheLine() {
    const Json state = _game->state();
    if (!state["prop"].isNull() && chance(0.5f))
        return target(state["prop"][0], state["prop"][1]);
    if (state["cars"].items().empty())
        return anyPoint();
    const Json& car = anyOf(state["cars"].items(), _random);
    return target(car[0], car[1]);
}

// Drawing the exponent makes each tenfold span equally likely: 3 gives 1000 seconds, 5 about 28
// hours. The rarer bound of 8 reaches about three years.
double RandomPlayer::anyAbsence() {
    // From a second to three years, mostly short.
    const double seconds = std::pow(10.0, _random.range(0.0f, chance(0.2f) ? 8.0f : 5.0f));
    // With a negative time, restart() sets the clock back.
    return chance(0.15f) ? -seconds : seconds;
}

} // namespace scrapline
