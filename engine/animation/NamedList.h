#pragma once

#include "engine/scene/Description.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrapline {

/// A few values by name, in the order in which they were written. Stored as a JSON object.
template <class T>
struct NamedList {
    std::vector<std::pair<std::string, T>> entries;

    /// Null when there is none.
    const T* find(std::string_view name) const {
        for (const auto& [key, value] : entries)
            if (key == name)
                return &value;
        return nullptr;
    }
    T* find(std::string_view name) { return const_cast<T*>(std::as_const(*this).find(name)); }
};

template <class T>
struct Stored<NamedList<T>> {
    static void load(NamedList<T>& list, const Json& json, StoreContext& context) {
        if (!context.expect(json.isObject(), "an object"))
            return;
        list.entries.clear();
        for (const auto& [name, value] : json.members())
            Stored<T>::load(list.entries.emplace_back(name, T{}).second, value, context);
    }
    static Json store(NamedList<T>& list, StoreContext& context) {
        Json json = Json::object();
        for (auto& [name, value] : list.entries)
            json.set(name, Stored<T>::store(value, context));
        return json;
    }
};

} // namespace scrapline
