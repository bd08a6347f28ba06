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
#include <numeric>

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
/// byte. Runs of random bytes, runs of one byte, one byte of the input's choice, a cut, one byte inserted or taken
/// out, and a stretch of the text read again in place of the bytes after it, as a page written in the wrong place
/// gives it. Places are kept as those of the sound text, which is what the oracle knows.
struct Damage {
    std::string text;
    std::vector<std::pair<std::size_t, std::size_t>> touched;
    /// The stretch read twice, and the longest that gives the same bytes: where each came from and where it went, as
    /// places of the sound text, and its length.
    struct Copy {
        std::size_t from, to, length;
    };
    std::vector<Copy> readTwice;
    std::size_t cut = whole;

    Damage(std::string sound, const std::uint8_t* data, std::size_t size) : text(std::move(sound)) {
        constexpr std::size_t step = 6;
        // Not digits: a run of them that goes on a number over the separator after it reads as that number with one
        // damaged byte, and nothing in the text's shape tells the two apart.
        constexpr std::array<char, 6> fills = {'\0', '\xff', 'x', '\x01', '"', '}'};
        const std::size_t soundSize = text.size();
        // The place in the sound text of each byte: an inserted one has that of the byte after it, and one read again
        // that of the byte it repeats.
        std::vector<std::size_t> origin(soundSize);
        std::iota(origin.begin(), origin.end(), std::size_t{0});
        const auto soundAt = [&](std::size_t at) { return at < origin.size() ? origin[at] : soundSize; };
        // Each run of damaged bytes whose places follow one another: bytes read again have those of the bytes they
        // repeat, so one run over a seam damages two stretches of the sound text.
        const auto touch = [&](std::size_t begin, std::size_t end) {
            if (end <= begin) {
                touched.emplace_back(soundAt(begin), soundAt(begin) + 1);
                return;
            }
            std::size_t first = soundAt(begin), last = first;
            for (std::size_t at = begin + 1; at < end; ++at) {
                if (const std::size_t next = soundAt(at); next != last + 1) {
                    touched.emplace_back(first, last + 1);
                    first = next;
                }
                last = soundAt(at);
            }
            touched.emplace_back(first, last + 1);
        };
        bool chosen = false, readAgain = false;
        for (std::size_t at = 0; at + step <= size && !text.empty(); at += step) {
            const std::uint8_t* input = data + at;
            const std::size_t place = (input[1] | input[2] << 8U | input[3] << 16U) % text.size();
            const std::size_t length = std::min<std::size_t>(input[4] + 1U, text.size() - place);
            const auto offset = static_cast<std::ptrdiff_t>(place);
            switch (input[0] % 7) {
            case 0: {
                std::mt19937 random(input[5] * 7919U + at);
                for (std::size_t i = 0; i < length; ++i)
                    text[place + i] = static_cast<char>(random());
                touch(place, place + length);
                break;
            }
            case 1:
                std::fill_n(text.begin() + offset, length, fills[input[5] % fills.size()]);
                touch(place, place + length);
                break;
            case 2:
                // Bytes that the input chooses could write a sound text of other values: one is damage, more a forgery.
                if (!std::exchange(chosen, true)) {
                    text[place] = static_cast<char>(input[5]);
                    touch(place, place + 1);
                }
                break;
            case 3:
                cut = std::min(cut, soundAt(place));
                text.resize(place);
                origin.resize(place);
                break;
            case 4:
                // One byte inserted or taken out shifts the places of those after it.
                if (!std::exchange(chosen, true)) {
                    touch(place, place);
                    if ((input[5] & 1U) != 0) {
                        text.insert(text.begin() + offset, static_cast<char>(input[4]));
                        origin.insert(origin.begin() + offset, soundAt(place));
                    } else {
                        text.erase(text.begin() + offset);
                        origin.erase(origin.begin() + offset);
                    }
                }
                break;
            default: {
                // One stretch, since one read again over another would give its values once more.
                const std::size_t to = place + length + input[5];
                if (to >= text.size() || std::exchange(readAgain, true))
                    break;
                const std::size_t copied = std::min(length, text.size() - to);
                std::copy_n(text.begin() + offset, copied, text.begin() + static_cast<std::ptrdiff_t>(to));
                readTwice.push_back({soundAt(place), soundAt(to), copied});
                // Where the bytes beside the stretch are those beside what it read, no reader can tell it from a
                // longer one, whose seams are where they differ.
                std::size_t before = 0, after = 0;
                while (before < place && to - before - 1 >= place + copied &&
                       text[to - before - 1] == text[place - before - 1])
                    ++before;
                while (to + copied + after < text.size() && place + copied + after < to &&
                       text[to + copied + after] == text[place + copied + after])
                    ++after;
                if (before + after > 0)
                    readTwice.push_back({soundAt(place - before), soundAt(to - before), before + copied + after});
                touch(to, to + copied);
                // Damage after it to the bytes read again damages the members that they give again.
                std::copy_n(origin.begin() + offset, copied, origin.begin() + static_cast<std::ptrdiff_t>(to));
            }
            }
        }
        if (cut != whole)
            touched.emplace_back(cut, whole);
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
    Oracle(const Shape& shape, const Written& sound, const Damage& damage)
        : _sound(sound), _damage(damage), _byPosition(shape.claim == Claim::Position) {
        // Every value is unlike the others but the flags, nulls and claims, which are the rows' numbers.
        for (const auto& [path, span] : sound.spans)
            if (const Json& value = soundAt(path); !value.isBool() && !value.isNull() &&
                                                   (shape.claimedBy.empty() || !path.ends_with("/" + shape.claimedBy)))
                _byValue[value.dump()] = path;
        for (int row = 0; row < shape.rows && !shape.claimedBy.empty(); ++row) {
            _claimSpans[row] = span(shape.list, row, shape.claimedBy);
            if (damage.reaches(_claimSpans[row]))
                _claimsDamaged.push_back(row);
        }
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
        const bool excused = (from != _byValue.end() && claimDamaged(from->second)) ||
                             readAgain(path, from == _byValue.end() ? nullptr : &from->second);
        if (from != _byValue.end() && from->second != path && !excused)
            fail(fmt::format("{} has the value of {}: {}", path, from->second, value.dump()), _damage.text);
        // So may one with a flag, a null or a value that damage made, which any row may have.
        const bool mayBeAnother =
            (value.isBool() || value.isNull() || from == _byValue.end()) && !_claimsDamaged.empty();
        if (!_damage.reaches(_sound.spans.at(path)) && !mayBeAnother && !excused)
            fail(fmt::format("{} is {} where nothing damaged it, not {}", path, value.dump(), soundAt(path).dump()),
                 _damage.text);
    }

    /// The holder and row of a member's path.
    static std::pair<std::string, int> rowOf(const std::string& path) {
        const std::size_t first = path.find('/');
        return {path.substr(0, first), std::stoi(path.substr(first + 1, path.find('/', first + 1) - first - 1))};
    }

    /// The row of the first member that a stretch read twice reaches where it was read again.
    std::pair<std::string, int> seamOf(const Damage::Copy& copy) const {
        std::pair<std::string, int> seam{"", -2};
        std::size_t nearest = std::numeric_limits<std::size_t>::max();
        for (const auto& [member, span] : _sound.spans)
            if (span.second > copy.to && span.first < nearest) {
                nearest = span.first;
                seam = rowOf(member);
            }
        return seam;
    }

    /// Whether `path` may have another value than its own because a stretch of the text was read again where it
    /// cannot be told. The row that the stretch begins in goes on with the members read again, which give `other`'s
    /// value, where the seam looks like one damaged byte. In a list read by position, a row read again whole stands
    /// where the bytes that it took stood, but no row whose bytes are intact stands one off.
    bool readAgain(const std::string& path, const std::string* other) const {
        const std::pair<std::string, int> at = rowOf(path);
        return std::ranges::any_of(_damage.readTwice, [&](const Damage::Copy& copy) {
            // A value that a seam cuts from its name may come back under a name read again.
            const auto cutAt = [&](std::size_t seam) {
                const std::pair<std::size_t, std::size_t> span = _sound.spans.at(*other);
                return span.first < seam && span.second >= seam;
            };
            if (other && rowOf(*other).first == at.first && (cutAt(copy.to) || cutAt(copy.to + copy.length)))
                return true;
            // And a member whose bytes the stretch ends in is read again cut short, with the bytes after it.
            const std::pair<std::size_t, std::size_t> own = _sound.spans.at(path);
            if (own.first < copy.from + copy.length && own.second >= copy.from + copy.length)
                return true;
            // So may a piece of a value that the seam where the stretch ends cuts from its name, under a name read
            // again: the member that the stretch ends in has the name of the first that follows the seam.
            const auto endsIn = std::ranges::find_if(_sound.spans, [&](const auto& member) {
                return member.second.first < copy.from + copy.length && member.second.second >= copy.from + copy.length;
            });
            const auto firstAfter = std::ranges::min_element(_sound.spans, {}, [&](const auto& member) {
                return member.second.first >= copy.to + copy.length ? member.second.first : whole;
            });
            if (!other && endsIn != _sound.spans.end() && firstAfter->first == path &&
                endsIn->first.substr(endsIn->first.rfind('/')) == path.substr(path.rfind('/')))
                return true;
            // A value read again in place of one as long, from the same place in its member, may be a sound text
            // of other values.
            if (other) {
                const std::pair<std::size_t, std::size_t> read = _sound.spans.at(*other);
                const std::size_t length = soundAt(path).dump().size();
                if (soundAt(*other).dump().size() == length && read.second - length < copy.from + copy.length &&
                    read.second > copy.from && read.second - copy.from + copy.to == own.second)
                    return true;
            }
            // In a list read by position, a row read again whole cannot be told from the one that it stands over: a
            // member whose bytes the stretch wrote over may have the value of one that it read again.
            if (_byPosition && other) {
                const std::pair<std::size_t, std::size_t> read = _sound.spans.at(*other);
                if (read.first >= copy.from && read.second <= copy.from + copy.length &&
                    own.first < copy.to + copy.length && own.second >= copy.to)
                    return true;
            }
            const auto seam = seamOf(copy);
            if (at.first != seam.first || at.second < seam.second)
                return false;
            // The value, which ends the span, is what was read again. So was the claim of a row that it reaches: in
            // a text that still parses, one that is a digit off the row's place cannot be told from a damaged digit.
            const std::size_t end = other ? _sound.spans.at(*other).second : 0;
            const auto claim = _claimSpans.find(at.second);
            const bool claimReadAgain = claim != _claimSpans.end() && claim->second.second > copy.to &&
                                        claim->second.first < copy.to + copy.length;
            return (at.second == seam.second || claimReadAgain) &&
                   (!other || (end > copy.from && end <= copy.from + copy.length));
        });
    }

    const Written& _sound;
    const Damage& _damage;
    bool _byPosition;
    std::map<std::string, std::string> _byValue;
    std::vector<int> _claimsDamaged;
    std::map<int, std::pair<std::size_t, std::size_t>> _claimSpans;
};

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
    for (const auto& [holder, row, object] : readBack(shape, *saved))
        oracle.check(holder, row, object);
    return 0;
}
