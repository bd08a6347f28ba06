#pragma once

#include "engine/core/Service.h"

namespace scrapline {

/// The running canvases, scroll views and layouts.
class UiSystem : public Service<UiSystem> {
public:
    UiSystem();
    ~UiSystem();

    /// After `OnAfterFrame`: scroll views, then layouts, then the canvases follow their cameras.
    void update();
};

} // namespace scrapline
