#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace scrapline {

/// Named states, each a clip whose speed may follow a float parameter and that may lead on to another state.
/// It enters its default state whenever it is enabled.
class Animator : public Component {
public:
    void describe(Description& description) override;

    /// Enters a state; the empty name means the current one. Without a start time (0 to 1), the current state goes on
    /// unless it has ended.
    void play(std::string_view state, std::optional<float> normalizedTime = std::nullopt);
    std::string_view currentState() const;
    float getFloat(std::string_view parameter) const;
    void setFloat(std::string_view parameter, float value);
    /// Advances by that many seconds and takes the pose at once.
    void update(float seconds);
};

} // namespace scrapline
