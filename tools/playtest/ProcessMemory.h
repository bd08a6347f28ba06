#pragma once

namespace scrapline {

/// The part of this process that is in memory now.
double residentMegabytes();
/// What it has allocated and not freed.
double heapMegabytes();

} // namespace scrapline
