#pragma once

#include "engine/core/Service.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scrapline {

/// One GET request. It changes only between frames.
class HttpRequest {
public:
    bool done() const { return _done; }
    /// Empty unless no answer came.
    const std::string& error() const { return _error; }
    int status() const { return _status; }
    /// By name in any case; empty when absent.
    std::string header(std::string_view name) const;
    const std::string& body() const { return _body; }

private:
    friend class Http;

    bool _done = false;
    int _status = 0;
    std::string _error, _body;
    std::vector<std::pair<std::string, std::string>> _headers;
};

/// HTTP and HTTPS requests that never block a frame. Costs nothing until the first request.
class Http : public Service<Http> {
public:
    Http();
    ~Http();

    /// Follows redirects and verifies certificates. Letting go of the request cancels it.
    static std::shared_ptr<HttpRequest> get(const std::string& address, float timeoutSeconds);
    void update();

private:
    struct Client;
    struct Transfer;

    std::unique_ptr<Client> _client;
};

} // namespace scrapline
