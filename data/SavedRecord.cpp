/*
 * Copies members of one saved JSON object into fields that keep their present value when a member
 * cannot be used. Every check goes through SavedText::expect, which stores the damaged text at the
 * first failure and returns the condition, so one call both reports the damage and decides whether
 * to go on.
 */
#include "data/SavedRecord.h"

#include "data/SavedText.h"

#include <algorithm>
#include <cmath>

namespace scrapline {

RecordReader::RecordReader(SavedText& text, const Json& record, Members members)
    : _text(text), _record(record), _members(members) {
    text.expect(record.isObject());
}

// Null means absent in either mode; only Required reports it, so callers need not report it again.
const Json* RecordReader::find(std::string_view name) {
    const Json* member = _record.find(name);
    _text.expect(member || _members == Members::Optional);
    return member;
}

void RecordReader::operator()(std::string_view name, bool& field) {
    if (const Json* member = find(name); member && _text.expect(member->isBool()))
        field = member->asBool();
}

void RecordReader::operator()(std::string_view name, std::string& field) {
    // Null stands for no text.
    if (const Json* member = find(name); member && !member->isNull() && _text.expect(member->isString()))
        field = member->asString();
}

// The length is tested before the text is parsed. A value below `least` is refused, not raised to
// it.
void RecordReader::operator()(std::string_view name, BigInt& field, int least) {
    // Play never gets near this; a longer number would only make every frame crawl.
    constexpr std::size_t mostDigits = 10000;
    const Json* member = find(name);
    if (!member || !_text.expect(member->asString().size() <= mostDigits))
        return;
    // A plain number is not how it was written, but leaves no doubt about what it means.
    _text.expect(member->isString());
    const auto value = member->isInteger() ? BigInt(member->asLong()) : BigInt::parse(member->asString());
    if (_text.expect(value && *value >= least))
        field = *value;
}

template <class Number>
void RecordReader::readNumber(std::string_view name, Number& field, SavedRange range) {
    const Json* member = find(name);
    if (!member || !_text.expect(member->isNumber()))
        return;
    const double value = member->asDouble();
    // A fraction in a whole-number field is reported but still used: the cast below stores 3.7 as
    // 3.
    _text.expect(std::is_floating_point_v<Number> || value == std::trunc(value));
    // The check stands first so that a clamped value is reported too: with upTo(4), a 9 marks the
    // text as damaged and stores 4. Clamping before the cast keeps the conversion within the
    // range.
    if (_text.expect(value >= range.low && value <= range.high) || range.clamps)
        field = static_cast<Number>(std::clamp(value, range.low, range.high));
}

void RecordReader::operator()(std::string_view name, int& field, SavedRange range) {
    readNumber(name, field, range);
}

void RecordReader::operator()(std::string_view name, float& field, SavedRange range) {
    readNumber(name, field, range);
}

void RecordReader::operator()(std::string_view name, std::int64_t& field) {
    readNumber(name, field, SavedRange::seconds());
}

} // namespace scrapline
