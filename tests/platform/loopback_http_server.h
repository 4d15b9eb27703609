// A tiny HTTP server on 127.0.0.1 for the downloader's tests: each path answers with a handler that
// writes raw bytes, so a test can send a truncated, oversized or endless body.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::testing {

class LoopbackHttpServer {
  public:
    class Connection {
      public:
        Connection(int fd, const std::atomic<bool>& stopping) : fd_(fd), stopping_(stopping) {}
        // False once the client has gone.
        bool send(const std::string& data);
        bool stopping() const { return stopping_; }

      private:
        int fd_;
        const std::atomic<bool>& stopping_;
    };
    using Handler = std::function<void(Connection&)>;

    // Paths not listed answer 404. Listens on a free port at once.
    explicit LoopbackHttpServer(std::map<std::string, Handler> routes);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string url(const std::string& path) const;
    int port() const { return port_; }
    // The paths asked for so far, in order.
    std::vector<std::string> requests();

    static std::string response(int status, const std::string& body, const std::string& extraHeaders = {});

  private:
    void acceptLoop();
    void serve(int fd);

    std::map<std::string, Handler> routes_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::vector<std::string> requests_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 where nothing listens.
int closedPort();

}  // namespace platform::testing
