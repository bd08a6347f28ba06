#pragma once

namespace scrapline {

/// Whether the finger that is ending a press went down on the open view of the hall, not on a widget in front of it.
bool isTapOnHall();

} // namespace scrapline
