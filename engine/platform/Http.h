#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <string>
#include <string_view>

namespace scrapline {

/// One GET request. It changes only between frames.
class HttpRequest {
public:
    bool done() const;
    /// Empty unless no answer came.
    const std::string& error() const;
    int status() const;
    /// By name in any case; empty when absent.
    std::string header(std::string_view name) const;
    const std::string& body() const;
};

/// HTTP and HTTPS requests that never block a frame. Costs nothing until the first request.
class Http : public Service<Http> {
public:
    Http();
    ~Http();

    static std::shared_ptr<HttpRequest> get(const std::string& address, float timeoutSeconds);
    void update();
};

} // namespace scrapline
