#pragma once

#include <functional>

namespace scrapline {

/// Run when something is done. Whoever keeps one tests it before calling.
using Callback = std::function<void()>;

/// A callback that takes arguments.
template <class... Args>
using CallbackOf = std::function<void(Args...)>;

} // namespace scrapline
