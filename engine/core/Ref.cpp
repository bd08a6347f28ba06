/*
 * Frees the shared life record with its last holder, and aborts when a null handle is used.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

#include <cstdlib>

namespace scrapline {

void Trackable::release(Life* life) {
    if (--life->holders == 0)
        delete life;
}

void nullRefUsed() {
    Log::error("a handle was used while it was null");
    std::abort();
}

} // namespace scrapline
