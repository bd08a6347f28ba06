#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <memory>
#include <string_view>

namespace scrapline {

/// The component classes that templates can name. Each folder adds its own in one function.
class ComponentRegistry {
public:
    /// The name is a literal: it is not copied.
    template <class T>
    void add(std::string_view name) {
        _makers[name] = &Component::make<T>;
    }
    /// Null for an unknown name.
    std::unique_ptr<Component> make(std::string_view name) const;

private:
    std::map<std::string_view, std::unique_ptr<Component> (*)()> _makers;
};

} // namespace scrapline
