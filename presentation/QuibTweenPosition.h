#pragma once

#include "presentation/QuibTweenLocalPosition.h"

namespace scrapline {

/// Despite its name it moves the local position too.
class QuibTweenPosition : public QuibTweenLocalPosition {};

} // namespace scrapline
