#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace scrapline {

/// A JSON value. Objects keep their members in the order in which they were read or set. Nothing here throws.
class Json {
public:
    using Items = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    /// Written with the fewest digits that read back as the same float.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json object(Members members = {});
    static Json array(Items items = {});
    /// Nothing when the text is not JSON or nests absurdly deep; `error` then says where. Of a member that an object
    /// has twice, the value read last is kept, in the place of the first; `duplicates` tells whether there was one.
    static std::optional<Json> parse(std::string_view text, std::string* error = nullptr, bool* duplicates = nullptr);
    /// One line without spaces.
    std::string dump() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(_value); }
    bool isString() const { return std::holds_alternative<std::string>(_value); }
    bool isArray() const { return std::holds_alternative<Items>(_value); }
    bool isObject() const { return std::holds_alternative<Members>(_value); }

    // This value. One of another type reads as false, 0 or empty; a number out of range as the nearest in range.
    bool asBool() const;
    int asInt() const;
    std::int64_t asLong() const;
    float asFloat() const;
    double asDouble() const;
    const std::string& asString() const;
    const Items& items() const;
    const Members& members() const;
    /// The number of items or members.
    std::size_t size() const;

    /// The member, or null.
    const Json* find(std::string_view name) const;
    Json* find(std::string_view name);
    bool has(std::string_view name) const { return find(name) != nullptr; }
    /// The member or item; a null value when there is none.
    const Json& operator[](std::string_view name) const;
    const Json& operator[](std::size_t index) const;

    // Typed members. An absent one reads as 0, false or empty; the float, bool and text getters then log a warning.
    int getInt(std::string_view name) const;
    std::int64_t getLong(std::string_view name) const;
    float getFloat(std::string_view name) const;
    bool getBool(std::string_view name) const;
    std::string getString(std::string_view name) const;
    /// Null when the member is absent or of another type.
    const Json* getObject(std::string_view name) const;
    const Json* getArray(std::string_view name) const;

    /// Replaces the member or adds it last. A value that is no object becomes one first.
    Json& set(std::string_view name, Json value);
    void erase(std::string_view name);
    /// Adds an item. A value that is no array becomes one first.
    Json& push(Json value);

    /// Numbers compare by value, so 1 equals 1.0.
    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> _value;
};

} // namespace scrapline
