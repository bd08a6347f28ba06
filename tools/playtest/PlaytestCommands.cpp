/*
 * Turns one line of text into one call on the playtest and its outcome into one JSON object.
 * `execute` looks up the first word in a constant table and hands the rest of the line to that
 * entry, which parses its own arguments with the small helpers above the table. Helpers and
 * entries report bad input by throwing; `execute` turns each standard exception into an answer, so
 * none of them needs an error result.
 */
#include "app/CommandLine.h"
#include "tools/playtest/Playtest.h"

#include <fmt/core.h>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

namespace scrapline {
namespace {

// A blank text comes out empty: the first search finds nothing and `min` cuts its result to the
// size, then the second search finds nothing and adding 1 wraps round to 0.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Takes the first word off the text.
std::string_view takeWord(std::string_view& text) {
    // Only a space ends a word, not a tab. Without a space the whole text is the word and the rest
    // is empty.
    const std::string_view word = text.substr(0, text.find(' '));
    text = trimmed(text.substr(word.size()));
    return word;
}

double number(std::string_view text, double low, double high) {
    double value = 0;
    // The finite check is needed for NaN, for which both range comparisons are false.
    if (!parseNumber(text, value) || !std::isfinite(value) || value < low || value > high)
        throw std::runtime_error(fmt::format("\"{}\" is not a number from {} to {}", text, low, high));
    return value;
}

double duration(std::string_view text) {
    return number(text, 0, 1e7);
}

DesktopAndroid::Ads adsMode(std::string_view word) {
    using enum DesktopAndroid::Ads;
    for (const auto& [name, mode] : {std::pair{"reward", Reward}, {"skip", Skip}, {"none", None}})
        if (word == name)
            return mode;
    throw std::runtime_error("ads takes reward, skip or none");
}

/// Given the rest of the line; it may add members to the answer.
using Command = std::function<void(Playtest&, std::string_view, Json&)>;

// Entries that take no arguments ignore whatever follows their name.
const std::map<std::string_view, Command> commands{
    {"wait", [](Playtest& game, std::string_view rest, Json&) { game.wait(duration(rest)); }},
    {"ready", [](Playtest& game, std::string_view, Json&) { game.waitForMainScreen(); }},
    {"tap", [](Playtest& game, std::string_view rest, Json&) { game.tap(rest); }},
    {"press", [](Playtest& game, std::string_view rest, Json&) { game.press(rest); }},
    {"release", [](Playtest& game, std::string_view, Json&) { game.release(); }},
    {"drag",
     [](Playtest& game, std::string_view rest, Json&) {
         // Each call shortens `rest`, so the two stay separate statements; as arguments of one
         // call their order would be open. "10,20 30,40 0.5" gives the two points and leaves
         // "0.5". A path with a space in it cannot be used here, while `tap` takes the whole rest
         // as its target.
         const std::string_view from = takeWord(rest);
         const std::string_view to = takeWord(rest);
         game.drag(from, to, duration(rest));
     }},
    {"wheel",
     [](Playtest& game, std::string_view rest, Json&) {
         // The number comes first so that the target may contain spaces: "-3 270,480" leaves
         // "270,480".
         const double notches = number(takeWord(rest), -1000, 1000);
         game.wheel(rest, static_cast<float>(notches));
     }},
    {"type", [](Playtest& game, std::string_view rest, Json&) { game.type(rest); }},
    {"away", [](Playtest& game, std::string_view rest, Json&) { game.away(number(rest, -1e11, 1e11)); }},
    {"ads", [](Playtest& game, std::string_view rest, Json&) { game.android().ads(adsMode(rest)); }},
    {"bridge", [](Playtest& game, std::string_view rest, Json&) { game.bridge(rest); }},
    {"open", [](Playtest& game, std::string_view rest, Json&) { game.open(rest); }},
    {"show", [](Playtest& game, std::string_view rest, Json& answer) { answer = game.show(rest); }},
    {"buttons", [](Playtest& game, std::string_view, Json& answer) { answer.set("buttons", game.buttons()); }},
    {"texts", [](Playtest& game, std::string_view, Json& answer) { answer.set("texts", game.texts()); }},
    {"state", [](Playtest& game, std::string_view, Json& answer) { answer = game.state(); }},
    {"shot", [](Playtest& game, std::string_view rest,
                Json& answer) { answer.set("drawCalls", game.shot(std::string(rest))); }},
    {"quit", [](Playtest& game, std::string_view, Json&) { game.quit(); }},
};

} // namespace

Json Playtest::execute(std::string_view line) {
    try {
        line = trimmed(line);
        const std::string_view name = takeWord(line);
        const auto command = commands.find(name);
        if (command == commands.end())
            throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
        // Commands fill a separate object because `show` and `state` replace it whole. Copying its
        // members afterwards keeps "ok" in front, and a command that throws halfway leaves nothing
        // of its answer behind.
        Json members;
        command->second(*this, line, members);
        Json answer = Json::object({{"ok", true}});
        for (const auto& [key, value] : members.members())
            answer.set(key, value);
        return answer;
    } catch (const std::exception& failure) {
        return Json::object({{"ok", false}, {"error", failure.what()}});
    }
}

} // namespace scrapline
