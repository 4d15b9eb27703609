// A downloader answering from an in-memory table of links, on the event loop's next turn, or only when
// released, so a test can leave the level host while a download is under way.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/services.h"

namespace shell::fakes {

class MapDownloader final : public Downloader {
  public:
    explicit MapDownloader(EventLoop& loop) : loop_(loop) {}

    void serve(const std::string& url, std::vector<std::uint8_t> bytes);
    // Links neither served nor failed fail with "HTTP 404" (NotFound).
    void fail(const std::string& url, std::string error,
              DownloadFailure failure = DownloadFailure::NoConnection);
    // While held, new downloads stay under way until release() answers them.
    void hold(bool held) { held_ = held; }
    void release();

    Id get(const std::string& url, Done done) override;
    void cancel(Id id) override;

    const std::vector<std::string>& requested() const { return requested_; }
    const std::vector<Id>& cancelled() const { return cancelled_; }
    std::size_t underWay() const { return pending_->size(); }

  private:
    struct Pending {
        DownloadResult result;
        Done done;
        bool released = false;
    };
    using PendingMap = std::map<Id, Pending>;

    void answerLater(Id id);

    EventLoop& loop_;
    std::map<std::string, DownloadResult> answers_;
    // Shared with the posted answers, which may run after this downloader is gone.
    std::shared_ptr<PendingMap> pending_ = std::make_shared<PendingMap>();
    std::vector<std::string> requested_;
    std::vector<Id> cancelled_;
    Id nextId_ = 1;
    bool held_ = false;
};

}  // namespace shell::fakes
