// A small loopback HTTP server for the HTTP client's tests.
#include "support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace fwtest {
namespace {

// Runs one accepting thread that starts a serving thread for each connection, all sharing the read
// end of a stop pipe. Every wait polls that pipe beside its own socket, so one byte written by the
// destructor wakes them all. Port 0 lets the system choose a free port, which is read back with
// getsockname.
int bindLoopback(sockaddr_in& address) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return fd;
}

void sendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a client that hung up show as an error here instead of a SIGPIPE that
        // would end the test process.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Responder responder) : _responder(std::move(responder)) {
    sockaddr_in address;
    _listener = bindLoopback(address);
    _port = ntohs(address.sin_port);
    listen(_listener, 16);
    if (pipe2(_stopPipe, O_CLOEXEC) != 0) _stopPipe[0] = _stopPipe[1] = -1;
    // Started last, because the loop uses the listener and the pipe at once.
    _acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    while (write(_stopPipe[1], "x", 1) < 0 && errno == EINTR) {
    }
    // The acceptor is joined first: after that no connection can be added, so the list is walked
    // without the lock. Descriptors close only when no thread polls them.
    _acceptor.join();
    for (std::thread& connection : _connections)
        connection.join();
    close(_listener);
    close(_stopPipe[0]);
    close(_stopPipe[1]);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::string LoopbackHttpServer::reply(const std::string& status, const std::string& body) {
    return "HTTP/1.1 " + status +
           "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

int LoopbackHttpServer::refusingPort() {
    sockaddr_in address;
    const int fd = bindLoopback(address);
    close(fd);  // bound once, never listened on: the port is free and refuses connections
    return ntohs(address.sin_port);
}

// Waits until `fd` has data; false when the server is stopping.
bool LoopbackHttpServer::waitReadable(int fd) const {
    pollfd fds[2] = {{fd, POLLIN, 0}, {_stopPipe[0], POLLIN, 0}};
    while (poll(fds, 2, -1) < 0) {
    }
    // A stop wins even when the socket has data too.
    return (fds[1].revents & POLLIN) == 0;
}

void LoopbackHttpServer::acceptLoop() {
    while (waitReadable(_listener)) {
        const int connection = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back([this, connection] { serve(connection); });
    }
}

void LoopbackHttpServer::serve(int connection) {
    std::string head;
    char buffer[4096];
    // A head may arrive in several pieces, so reading goes on until the blank line that ends it.
    while (head.find("\r\n\r\n") == std::string::npos && waitReadable(connection)) {
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<size_t>(n));
    }
    if (head.find("\r\n\r\n") != std::string::npos) {
        ++_requests;
        if (std::optional<std::string> answer = _responder(head)) {
            sendAll(connection, *answer);
        } else {
            // The stop byte is never read from the pipe, so it stays there to release every
            // hanging connection.
            waitReadable(_stopPipe[0]);  // hang, silent, until the server stops
        }
    }
    close(connection);
}

}  // namespace fwtest
