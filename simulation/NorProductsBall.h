#pragma once

#include "simulation/ProductsBall.h"

namespace scrapline {

/// A piece: the one product that a saw's tooth can mark.
class NorProductsBall : public ProductsBall {
public:
    void SetisHasTrigger(bool ishas) { isHasTrigger = ishas; }
};

} // namespace scrapline
