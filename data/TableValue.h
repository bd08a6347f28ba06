#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace scrapline {

/// A place in a data table. Reading it as what it is not abandons the run, with an error that names the file and the
/// member, and gives 0 or nothing, so a loader needs no checks of its own. An absent member reads as 0 or as the empty
/// text, unless it is a number written as text or a list.
class TableValue {
public:
    /// The top of the table at a resource path. `json` is null when the table could not be read.
    TableValue(std::string_view path, const Json* json);

    TableValue operator[](std::string_view member) const;
    bool present() const { return _json != nullptr; }
    std::vector<TableValue> rows(int atLeast = 0) const;
    const Json& json() const;

    std::string text() const;
    /// A text that must not be empty.
    std::string name() const;
    int integer() const;
    float number() const;

    // Numbers written as text
    int textInteger() const;
    float textNumber() const;
    /// Times 1000, and small enough for an int.
    float textThousandths() const;
    BigInt textBigInteger() const;

    /// Abandons the run unless `holds`; only the first fault of a run is reported. Returns `holds`.
    bool expect(bool holds, std::string_view what) const;

private:
    TableValue(std::string_view path, std::string place, const Json* json);
    template <class Number>
    Number parsed(std::string_view what) const;

    std::string _path, _place;
    const Json* _json;
};

} // namespace scrapline
