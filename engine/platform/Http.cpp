/*
 * Fetches web addresses in the background with curl's multi interface. `get` starts a transfer and
 * returns a request at once; `update` must then be called regularly, as it alone moves data and
 * completes requests. The caller owns the request and the transfer only watches it, so dropping
 * the last reference cancels the download at the next `update`.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <list>

namespace scrapline {

namespace {

constexpr std::size_t largestBody = 16 << 20;
constexpr long mostRedirects = 5;

// The unnamed size is always 1 in curl. Returning less than `count` makes curl fail the transfer,
// which is how a body over 16 MiB is stopped.
std::size_t takeBody(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > largestBody)
        return 0;
    body.append(bytes, count);
    return count;
}

} // namespace

// Header names ignore case. The first match wins, and a missing header looks the same as an empty
// one.
std::string HttpRequest::header(std::string_view name) const {
    const std::string wanted(name);
    for (const auto& [key, value] : _headers)
        if (strcasecmp(key.c_str(), wanted.c_str()) == 0)
            return value;
    return {};
}

struct Http::Transfer {
    Transfer(CURLM* owner, std::weak_ptr<HttpRequest> asker) : multi(owner), request(std::move(asker)) {}
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // An easy handle has to leave the multi handle before it is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    bool start(const std::string& address, float timeoutSeconds) {
        const auto set = [this](CURLoption option, auto value) {
            return curl_easy_setopt(easy, option, value) == CURLE_OK;
        };
        // To curl a time-out of 0 is none at all.
        const long timeout = std::max(1L, static_cast<long>(timeoutSeconds * 1000));
        return easy && set(CURLOPT_URL, address.c_str()) && set(CURLOPT_PROTOCOLS_STR, "http,https") &&
               set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, mostRedirects) &&
               set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) && set(CURLOPT_NOSIGNAL, 1L) &&
               set(CURLOPT_TIMEOUT_MS, timeout) && set(CURLOPT_WRITEFUNCTION, &takeBody) &&
               set(CURLOPT_WRITEDATA, &body) && curl_multi_add_handle(multi, easy) == CURLM_OK;
    }

    void finish(CURLcode result) {
        // Emptying `request` marks the transfer as expired, so that the sweep in `update` removes
        // it. The lock keeps the request alive while it is filled.
        const auto answer = std::exchange(request, {}).lock();
        if (!answer)
            return;
        answer->_done = true;
        if (result != CURLE_OK) {
            answer->_error = curl_easy_strerror(result);
            return;
        }
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        answer->_status = static_cast<int>(status);
        answer->_body = std::move(body);
        // Leaves out the headers of redirects that came before the final answer.
        constexpr int lastResponse = -1;
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, lastResponse, header));)
            answer->_headers.emplace_back(header->name, header->value);
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    std::weak_ptr<HttpRequest> request;
    std::string body;
};

struct Http::Client {
    Client() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Client() {
        // Each transfer's destructor still uses `multi`, so they go first.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    // A list, because curl holds the address of each `body` and elements must not move.
    std::list<Transfer> transfers;
};

Http::Http() = default;
Http::~Http() = default;

std::shared_ptr<HttpRequest> Http::get(const std::string& address, float timeoutSeconds) {
    auto& client = current()._client;
    if (!client)
        client = std::make_unique<Client>();
    auto request = std::make_shared<HttpRequest>();
    Transfer& transfer = client->transfers.emplace_back(client->multi, request);
    // A request that cannot start is already done, with an error, when the caller gets it.
    if (!transfer.start(address, timeoutSeconds))
        transfer.finish(CURLE_FAILED_INIT);
    return request;
}

void Http::update() {
    if (!_client || _client->transfers.empty())
        return;
    int count = 0;
    curl_multi_perform(_client->multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(_client->multi, &count))
        for (Transfer& transfer : _client->transfers)
            if (message->msg == CURLMSG_DONE && transfer.easy == message->easy_handle)
                transfer.finish(message->data.result);
    // Runs after the message loop, since removing a handle invalidates the messages that belong to
    // it.
    _client->transfers.remove_if([](const Transfer& transfer) { return transfer.request.expired(); });
}

} // namespace scrapline
