// HTTP and HTTPS downloads with libcurl (opened at the first download), each on its own worker thread,
// with results handed back through the event loop.
#pragma once

#include <cstddef>
#include <map>
#include <memory>

#include "platform/curl_library.h"
#include "shell/services.h"

namespace platform {

class CurlDownloader final : public shell::Downloader {
  public:
    static constexpr std::size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    // A server that sends under a byte a second for this long has stalled, and the download fails; so
    // does one whose bytes, from this long on, come slower on average than a few kilobytes a second.
    static constexpr long kDefaultStallSeconds = 30;

    // `loop` must outlive this downloader. Larger bodies than `maxBytes` fail.
    explicit CurlDownloader(shell::EventLoop& loop, std::size_t maxBytes = kDefaultMaxBytes,
                            long stallSeconds = kDefaultStallSeconds);
    // Cancels what is under way and waits for the workers to stop.
    ~CurlDownloader() override;
    CurlDownloader(const CurlDownloader&) = delete;
    CurlDownloader& operator=(const CurlDownloader&) = delete;

    Id get(const std::string& url, Done done) override;
    void cancel(Id id) override;

  private:
    struct Transfer;
    struct Shared;

    // On the event thread, for a result a worker posted.
    static void deliver(const std::weak_ptr<Shared>& weak, Id id, shell::DownloadResult result);

    shell::EventLoop& loop_;
    std::size_t maxBytes_;
    long stallSeconds_;
    std::shared_ptr<Shared> shared_;
    Id nextId_ = 1;
    std::unique_ptr<CurlLibrary> curl_;  // opened at the first download
};

}  // namespace platform
