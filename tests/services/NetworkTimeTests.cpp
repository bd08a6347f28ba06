/*
 * Checks how `WebRequestMonitor` turns the `Date` header of a web answer into a time string or an
 * error. The fixture opens a listening socket on loopback, and `ask` plays both sides on one
 * thread: it runs a frame for the monitor, then accepts, reads and answers without blocking. The
 * callbacks append to one string, so their order and number can be compared in one step.
 */
#include "services/WebRequestMonitor.h"
#include "tests/support/ServicesTest.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace scrapline {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Asks a server on loopback, which the test's own thread serves between frames.
class NetworkTime : public ServicesTest {
protected:
    NetworkTime() {
        // Keeps a proxy set in the environment from receiving the loopback requests.
        setenv("no_proxy", "127.0.0.1", 1);
        device.reachability = [this] { return online; };
        // The port stays 0, which lets the system pick a free one; `getsockname` then writes it
        // into `place` for the address.
        sockaddr_in place{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof place;
        auto* generic = reinterpret_cast<sockaddr*>(&place);
        EXPECT_TRUE(bind(_server, generic, length) == 0 && listen(_server, 1) == 0 &&
                    getsockname(_server, generic, &length) == 0);
        address = fmt::format("http://127.0.0.1:{}/", ntohs(place.sin_port));
    }
    ~NetworkTime() override { close(_server); }

    /// The callbacks that ran, in order. With an empty `answer` the server stays silent.
    std::string ask(const std::string& answer, float timeoutSeconds = 60) {
        auto* monitor = SceneObject::create("Controller")->add<WebRequestMonitor>();
        monitor->HttpAddressGoogle = address;
        monitor->timeoutSeconds = timeoutSeconds;
        std::string calls;
        monitor->GetGMTUniversalTime([&] { calls += "start "; }, [&](const std::string& time) { calls += time; },
                                     [&] { calls += "error"; });
        int client = -1;
        // Goes on until a second callback has run. The start callback has to run within the call
        // above, otherwise the loop is skipped and the result lacks its "start ".
        while (calls == "start ") {
            frames();
            if (client < 0)
                client = accept4(_server, nullptr, nullptr, SOCK_NONBLOCK);
            // `read` returns -1 until the request has arrived, and `MSG_NOSIGNAL` keeps a
            // connection that the client has closed from ending the test process with a signal.
            if (char request[4096]; client >= 0 && read(client, request, sizeof request) > 0)
                send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            usleep(1000);
        }
        if (client >= 0)
            close(client);
        // A few more frames bring to light a callback that runs twice.
        frames(3);
        return calls;
    }

    static std::string response(std::string_view status, std::string_view header) {
        return fmt::format("HTTP/1.1 {}\r\n{}\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi", status, header);
    }

    bool online = true;
    std::string address;

private:
    int _server = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
};

// The parts come without leading zeros, so 15:04:05 ends in 15/4/5 and half past midnight in
// 0/30/0. The second header is in lower case, since header names ignore case.
TEST_F(NetworkTime, ComesFromTheDateHeaderOnTheTwentyFourHourClock) {
    EXPECT_EQ(ask(response("200 OK", "Date: Tue, 18 Dec 2018 15:04:05 GMT")), "start 2018/12/18/15/4/5");
    EXPECT_EQ(ask(response("200 OK", "date: Mon, 2 Mar 2026 00:30:00 GMT")), "start 2026/3/2/0/30/0");
}

// A good date doesn't rescue a 404, and a date that isn't in the calendar or not in GMT counts as
// none. Taking the problems after each answer shows that it logs exactly one.
TEST_F(NetworkTime, ABadAnswerOrNoneRunsTheErrorCallback) {
    const std::pair<std::string, const char*> cases[] = {
        {response("404 Not Found", "Date: Tue, 18 Dec 2018 15:04:05 GMT"), "远程通信结束"},
        {response("200 OK", "Server: ours"), "date"},
        {response("200 OK", "Date: Tue, 31 Feb 2018 15:04:05 GMT"), "date"},
        {response("200 OK", "Date: Tue, 18 Dec 2018 15:04:05 CET"), "date"},
        {"no HTTP at all\r\n\r\n", "请求出错网络超时"},
    };
    for (const auto& [answer, problem] : cases) {
        EXPECT_EQ(ask(answer), "start error") << answer;
        EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr(problem)));
    }
    EXPECT_EQ(ask("", 0.1f), "start error");
    EXPECT_THAT(log.takeProblems(), ElementsAre(HasSubstr("请求出错网络超时")));
}

TEST_F(NetworkTime, NothingIsAskedWithoutANetworkOrAWebAddress) {
    online = false;
    EXPECT_EQ(ask(""), "start error");
    online = true;
    // `/dev/null` can be read, so the error comes from the kind of address and not from a file
    // that is absent.
    for (const char* other : {"", "file:///dev/null"}) {
        address = other;
        EXPECT_EQ(ask(""), "start error");
    }
    EXPECT_THAT(log.takeProblems(),
                ElementsAre("该设备无网络连接", HasSubstr("no address"), HasSubstr("请求出错网络超时")));
}

} // namespace
} // namespace scrapline
