#pragma once

#include "engine/scene/Component.h"

namespace scrapline::inline CommonWorkFlow {

/// Hides its object some seconds of logic time after each showing; nothing cancels that. Stored: "hideTime".
class AutoHide : public Component {
public:
    void describe(Description& description) override;
    void OnEnable() override;

    void Hdie();

    float hideTime = 4;
};

} // namespace scrapline::CommonWorkFlow
