// A small HTTP server for tests, on 127.0.0.1 and a free port, one thread per connection. It
// reads each request's head and answers with the bytes the test's responder gives, or, when the
// responder answers nothing, holds the connection open and silent until the server stops.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace fwtest {

class LoopbackHttpServer {
public:
    // Gets the request head (request line and headers); answers the whole reply, or nothing to
    // hang.
    using Responder = std::function<std::optional<std::string>(const std::string& requestHead)>;

    explicit LoopbackHttpServer(Responder responder);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& path) const;
    int requestsReceived() const { return _requests; }

    // A complete reply with the given status line tail ("200 OK") and body.
    static std::string reply(const std::string& status, const std::string& body);
    // A port on 127.0.0.1 where nothing listens, so connecting is refused.
    static int refusingPort();

private:
    void acceptLoop();
    void serve(int connection);
    bool waitReadable(int fd) const;

    Responder _responder;
    int _listener = -1;
    int _port = 0;
    int _stopPipe[2] = {-1, -1};
    std::atomic<int> _requests{0};
    std::mutex _mutex;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

}  // namespace fwtest
