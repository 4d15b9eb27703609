/*
 * Answers HTTP requests on the loopback interface from background threads. The acceptor thread
 * polls the listening socket and starts a thread for each connection, which reads up to the blank
 * line after the headers, records the path and passes the socket to the handler for that path. The
 * threads share stopping_, an atomic flag they poll, and requests_, which mutex_ guards. routes_
 * stays unchanged once the threads run, so it is read without a lock.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace platform::testing {

namespace {

int bindLoopback(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port; getsockname below reads back which one it chose.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    port = ntohs(address.sin_port);
    return fd;
}

}  // namespace

bool LoopbackHttpServer::Connection::send(const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
        // SIGPIPE would end the whole test process. A call may take only part of the data, hence
        // the loop.
        const ssize_t n = ::send(fd_, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

LoopbackHttpServer::LoopbackHttpServer(std::map<std::string, Handler> routes) : routes_(std::move(routes)) {
    listenFd_ = bindLoopback(port_);
    if (::listen(listenFd_, 16) != 0) throw std::runtime_error("listen failed");
    // Started last, because acceptLoop reads listenFd_ at once.
    acceptor_ = std::thread([this] { acceptLoop(); });
}

// Blocks until each handler has returned, so a handler that writes without end has to watch
// stopping() or the result of send().
LoopbackHttpServer::~LoopbackHttpServer() {
    stopping_ = true;
    // The acceptor goes first: once it is joined, connections_ can no longer grow while the loop
    // below walks it.
    acceptor_.join();
    for (auto& connection : connections_) connection.join();
    ::close(listenFd_);
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackHttpServer::requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

// extraHeaders is pasted in as it stands, so each header in it must end with its own "\r\n"; the
// "\r\n" after it makes the blank line that ends the headers. For 404 and "no such file" the
// Content-Length is 12.
std::string LoopbackHttpServer::response(int status, const std::string& body,
                                         const std::string& extraHeaders) {
    return "HTTP/1.1 " + std::to_string(status) + " Test\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

void LoopbackHttpServer::acceptLoop() {
    while (!stopping_) {
        // The 20 ms timeout bounds how long a quiet server takes to notice stopping_.
        pollfd waiting{listenFd_, POLLIN, 0};
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Only this thread touches connections_ until the destructor joins it.
        connections_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

void LoopbackHttpServer::serve(int fd) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd waiting{fd, POLLIN, 0};
        if (stopping_) return;
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    // "GET /path HTTP/1.1"
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    {
        // Recorded before the route is looked up, so paths answered with 404 are listed too.
        std::lock_guard lock(mutex_);
        requests_.push_back(path);
    }
    Connection connection(fd, stopping_);
    auto route = routes_.find(path);
    if (route == routes_.end()) {
        connection.send(response(404, "no such file"));
    } else {
        route->second(connection);
    }
}

int closedPort() {
    int port = 0;
    ::close(bindLoopback(port));  // bound but never listening: a connection is refused
    return port;
}

}  // namespace platform::testing
