#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Description.h"

#include <cstdint>
#include <map>
#include <memory>

namespace scrapline::inline VornFrame {

/// Lets a dictionary be a stored field, as `{"keys": [...], "values": [...]}`. It shares the caller's dictionary until
/// a load gives it a new one.
template <class K, class V>
class SerializationDictionary {
public:
    using Dictionary = std::map<K, V>;

    SerializationDictionary() = default;
    explicit SerializationDictionary(std::shared_ptr<Dictionary> targetDic) : _targetDic(std::move(targetDic)) {}

    const std::shared_ptr<Dictionary>& ToDic() const { return _targetDic; }

    void describe(Description& description) {
        description.field("keys", keys);
        description.field("values", values);
    }
    /// Fails when it holds no dictionary.
    void OnBeforeStore(StoreContext& context) {
        keys.clear();
        values.clear();
        if (!_targetDic) {
            const std::string problem = "no dictionary is held";
            Log::error(" ======  字典 转化出错 ===== " + problem);
            context.fail(problem);
            return;
        }
        for (const auto& [key, value] : *_targetDic) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    /// Leaves out what has no partner in the other list. A repeated key fails, and the pairs before it are kept.
    void OnAfterLoad(StoreContext& context) {
        _targetDic = std::make_shared<Dictionary>();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            if (!context.expect(_targetDic->emplace(keys[i], values[i]).second, "each key only once"))
                return;
    }

private:
    std::vector<K> keys;
    std::vector<V> values;
    std::shared_ptr<Dictionary> _targetDic;
};

struct DicUesfull_string_string : SerializationDictionary<std::string, std::string> {
    using SerializationDictionary::SerializationDictionary;
};

struct DicUesfull_string_int : SerializationDictionary<std::string, int> {
    using SerializationDictionary::SerializationDictionary;
};

// The other three cannot be stored fields.

struct DicUesfull_string_long : SerializationDictionary<std::string, std::int64_t> {
    using SerializationDictionary::SerializationDictionary;
    void describe(Description&) = delete;
};

struct DicUesfull_string_double : SerializationDictionary<std::string, double> {
    using SerializationDictionary::SerializationDictionary;
    void describe(Description&) = delete;
};

struct DicUesfull_string_float : SerializationDictionary<std::string, float> {
    using SerializationDictionary::SerializationDictionary;
    void describe(Description&) = delete;
};

} // namespace scrapline::VornFrame
