#pragma once

#include "engine/scene/Description.h"

namespace scrapline::inline VornFrame {

/// Lets one value be a stored field, as `{"config": value}`.
template <class T>
class SerializationObj {
public:
    SerializationObj() = default;
    explicit SerializationObj(T target) : config(std::move(target)) {}

    const T& ToObj() const { return config; }
    void describe(Description& description) { description.field("config", config); }

private:
    T config{};
};

} // namespace scrapline::VornFrame
