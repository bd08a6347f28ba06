#pragma once

#include "framework/FrameworkComponents.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

namespace scrapline {

/// An empty scene whose templates can name the framework's components.
class FrameworkTest : public EngineTest {
protected:
    void configure(EngineSettings& settings) override { registerFrameworkComponents(settings.components); }
};

} // namespace scrapline
