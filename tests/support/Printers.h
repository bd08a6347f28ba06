#pragma once

#include "engine/core/BigInt.h"
#include "engine/core/Json.h"

#include <ostream>

// How a failed expectation shows these values.

namespace scrapline {

inline void PrintTo(const BigInt& value, std::ostream* stream) {
    *stream << value.toString();
}
inline void PrintTo(const Json& value, std::ostream* stream) {
    *stream << value.dump();
}

} // namespace scrapline
