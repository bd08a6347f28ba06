#pragma once

#include "engine/scene/Component.h"

namespace scrapline {

/// Marks the object that holds the walls and slopes of the line. It has no behaviour.
class TrackController : public Component {};

} // namespace scrapline
