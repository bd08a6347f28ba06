// Damages a saved text of one of the game's shapes as a disk or a cut copy would, reads it as the game does, and stops
// at any value that comes back in a member other than its own. See README.md beside this file.

#include "data/SavedText.h"
#include "engine/platform/Prefs.h"
#include "tools/fuzz/SavedTexts.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

namespace scrapline {

namespace fuzz {
namespace {

constexpr std::size_t whole = std::numeric_limits<std::size_t>::max();

[[noreturn]] void fail(const std::string& what, const std::string& text) {
    std::string shown;
    for (const char c : text)
        shown += c >= ' ' && c <= '~' ? std::string(1, c) : fmt::format("\\x{:02x}", static_cast<unsigned char>(c));
    std::fprintf(stderr, "%s\nin the text %s\n", what.c_str(), shown.c_str());
    __builtin_trap();
}

/// The damage that the input describes, in steps of six bytes: what, where (three bytes), how long, and a seed or a
/// byte. Runs of random bytes, runs of one byte, one byte of the input's choice and a cut.
struct Damage {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> touched;
    std::size_t cut = whole;

    Damage(std::string sound, const std::uint8_t* data, std::size_t size) : text(std::move(sound)) {
        constexpr std::size_t step = 6;
        // Not digits: a run of them that goes on a number over the separator after it reads as that number with one
        // damaged byte, and nothing in the text's shape tells the two apart.
        constexpr std::array<char, 6> fills = {'\0', '\xff', 'x', '\x01', '"', '}'};
        bool chosen = false;
        for (std::size_t at = 0; at + step <= size && !text.empty(); at += step) {
            const std::uint8_t* input = data + at;
            const std::size_t place = (input[1] | input[2] << 8U | input[3] << 16U) % text.size();
            const std::size_t length = std::min<std::size_t>(input[4] + 1U, text.size() - place);
            switch (input[0] % 4) {
            case 0: {
                std::mt19937 random(input[5] * 7919U + at);
                for (std::size_t i = 0; i < length; ++i)
                    text[place + i] = static_cast<char>(random());
                touched.emplace_back(place, place + length);
                break;
            }
            case 1:
                std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(place), length, fills[input[5] % fills.size()]);
                touched.emplace_back(place, place + length);
                break;
            case 2:
                // Bytes that the input chooses could write a sound text of other values: one is damage, more a forgery.
                if (!std::exchange(chosen, true)) {
                    text[place] = static_cast<char>(input[5]);
                    touched.emplace_back(place, place + 1);
                }
                break;
            default: cut = std::min(cut, place);
            }
        }
        if (cut != whole) {
            text.resize(cut);
            touched.emplace_back(cut, whole);
        }
    }

    /// Whether a member's bytes, or the byte before or after them, are damaged.
    bool reaches(std::pair<std::size_t, std::size_t> span) const {
        return std::ranges::any_of(
            touched, [&](const auto& run) { return run.first < span.second + 1 && span.first < run.second + 1; });
    }
};

/// Checks every member that the reading gives back against the one written.
class Oracle {
public:
    Oracle(const Shape& shape, const Written& sound, const Damage& damage) : _sound(sound), _damage(damage) {
        // Every value is unlike the others but the flags, nulls and claims, which are the rows' numbers.
        for (const auto& [path, span] : sound.spans)
            if (const Json& value = soundAt(path); !value.isBool() && !value.isNull() &&
                                                   (shape.claimedBy.empty() || !path.ends_with("/" + shape.claimedBy)))
                _byValue[value.dump()] = path;
        for (int row = 0; row < shape.rows; ++row)
            if (!shape.claimedBy.empty() && damage.reaches(span(shape.list, row, shape.claimedBy)))
                _claimsDamaged.push_back(row);
    }

    void check(const std::string& holder, int row, const Json& object) const {
        for (const auto& [path, span] : _sound.spans) {
            if (!path.starts_with(fmt::format("{}/{}/", holder, row)))
                continue;
            const std::string name = path.substr(path.rfind('/') + 1);
            const Json* value = object.find(name);
            if (value) {
                checkValue(path, *value);
            } else if (_damage.touched.empty() ||
                       (_damage.touched.size() == 1 && _damage.cut != whole && span.second + 1 < _damage.cut)) {
                // What stands before a cut, and all of a text not damaged, comes back.
                fail(fmt::format("{} is lost", path), _damage.text);
            }
        }
    }

private:
    const Json& soundAt(const std::string& path) const {
        const std::size_t first = path.find('/'), second = path.find('/', first + 1);
        const std::string holder = path.substr(0, first), name = path.substr(second + 1);
        const int row = std::stoi(path.substr(first + 1, second - first - 1));
        const Json& inHolder = holder.empty() ? _sound.json : _sound.json[holder];
        return (row < 0 ? inHolder : inHolder[static_cast<std::size_t>(row)])[name];
    }

    std::pair<std::size_t, std::size_t> span(const std::string& holder, int row, const std::string& name) const {
        return _sound.spans.at(pathOf(holder, row, name));
    }

    void checkValue(const std::string& path, const Json& value) const {
        if (value == soundAt(path))
            return;
        // A row whose claim is damaged may stand in the place of another.
        const auto claimDamaged = [&](const std::string& other) {
            const std::size_t first = other.find('/');
            const int otherRow = std::stoi(other.substr(first + 1, other.find('/', first + 1) - first - 1));
            return std::ranges::find(_claimsDamaged, otherRow) != _claimsDamaged.end();
        };
        const auto from = _byValue.find(value.dump());
        if (from != _byValue.end() && from->second != path && !claimDamaged(from->second))
            fail(fmt::format("{} has the value of {}: {}", path, from->second, value.dump()), _damage.text);
        const bool mayBeAnother = (value.isBool() || value.isNull()) && !_claimsDamaged.empty();
        if (!_damage.reaches(_sound.spans.at(path)) && !mayBeAnother &&
            (from == _byValue.end() || !claimDamaged(from->second)))
            fail(fmt::format("{} is {} where nothing damaged it, not {}", path, value.dump(), soundAt(path).dump()),
                 _damage.text);
    }

    const Written& _sound;
    const Damage& _damage;
    std::map<std::string, std::string> _byValue;
    std::vector<int> _claimsDamaged;
};

int placeOf(const Shape& shape, const Json& row) {
    if (shape.claimedBy == "_indexID")
        return row["_indexID"].isInteger() ? row["_indexID"].asInt() : -1;
    const std::string& kind = row["_StrID"].asString();
    constexpr std::array<std::string_view, 6> kinds = {"Curshed",      "TapAndBreak", "GatherIncome",
                                                       "LifeTimeCash", "TimeInApp",   "BoostTime"};
    return static_cast<int>(std::ranges::find(kinds, kind) - kinds.begin());
}

} // namespace
} // namespace fuzz
} // namespace scrapline

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace scrapline;
    using namespace scrapline::fuzz;
    if (size < 2)
        return 0;
    const Shape& shape = shapes()[data[0] % shapes().size()];
    std::mt19937 random(data[1]);
    const Written sound = write(shape, random, (data[1] & 1U) != 0, (data[1] & 2U) != 0);
    std::mt19937 firstValues(0);
    const Written written = write(shape, firstValues, false, false);
    const Damage damage(sound.text, data + 2, size - 2);
    Prefs::setString(shape.key, damage.text);
    std::optional<SavedText> saved = SavedText::read(shape.key, written.json);
    if (!saved)
        return 0;
    if (damage.touched.empty() && !saved->whole())
        fail("a sound text counts as damaged", damage.text);

    const Oracle oracle(shape, sound, damage);
    const Json& json = saved->json();
    if (shape.claim == Claim::None) {
        oracle.check("", -1, json);
        if (json["jachievement"].isObject())
            oracle.check("jachievement", -1, json["jachievement"]);
    } else if (shape.claim == Claim::Position) {
        const Json::Items& rows = json.items();
        for (std::size_t row = 0; row < std::min({rows.size(), saved->placed(), std::size_t(shape.rows)}); ++row)
            oracle.check("", static_cast<int>(row), rows[row]);
    } else {
        const std::vector<Json> places =
            saved->arrange(shape.list, shape.rows, [&](const Json& row) { return placeOf(shape, row); });
        for (int place = 0; place < shape.rows; ++place)
            oracle.check(shape.list, place, places[place]);
    }
    return 0;
}
