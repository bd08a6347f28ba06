#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Description.h"

#include <memory>

namespace scrapline::inline VornFrame {

/// Lets a list be a stored field, as `{"config": [...]}`. It shares the caller's list until a load gives it a new one.
template <class T>
class SerializationArray {
public:
    using List = std::vector<T>;

    SerializationArray() = default;
    /// An empty list is not taken.
    explicit SerializationArray(std::shared_ptr<List> target)
        : config(target && !target->empty() ? std::move(target) : nullptr) {}

    /// Null when it holds none.
    const std::shared_ptr<List>& ToList() const { return config; }
    /// Without an element this is an error in the log and gives an empty value.
    T ToFirst() const {
        if (config && !config->empty())
            return config->front();
        Log::error("an empty list has no first element");
        return {};
    }

    void describe(Description& description) { description.field("config", _stored); }
    void OnBeforeStore() { _stored = config ? *config : List(); }
    void OnAfterLoad() { config = std::make_shared<List>(std::exchange(_stored, {})); }

private:
    std::shared_ptr<List> config;
    List _stored;
};

struct SerializationArray_Int : SerializationArray<int> {
    using SerializationArray::SerializationArray;
};

struct SerializationArray_Double : SerializationArray<double> {
    using SerializationArray::SerializationArray;
};

struct SerializationArray_String : SerializationArray<std::string> {
    using SerializationArray::SerializationArray;
};

} // namespace scrapline::VornFrame
