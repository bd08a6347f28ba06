/*
 * Collects reset functions as their ResetAfterRun objects are constructed and runs them in that
 * order.
 */
#include "engine/core/Service.h"

#include <vector>

namespace scrapline {
namespace {

std::vector<std::function<void()>>& resets() {
    // Built on first use, so static objects of other source files can register before this one is
    // initialised.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

ResetAfterRun::ResetAfterRun(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void ResetAfterRun::runAll() {
    for (const auto& reset : resets())
        reset();
}

} // namespace scrapline
