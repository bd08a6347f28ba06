#pragma once

#include "engine/scene/Description.h"

namespace scrapline {

/// Stored by name, such as "OutBack".
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// The fraction of the way covered at the fraction `t` of the time.
float applyEase(Ease ease, float t);

SCRAPLINE_STORED(Ease);

} // namespace scrapline
