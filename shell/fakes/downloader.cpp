/*
 * Keeps each download in pending_ from get() until its answer is delivered or cancelled. Answers
 * go out through the event loop, posted by get() at once or, while held, by release().
 */
#include "shell/fakes/downloader.h"

namespace shell::fakes {

void MapDownloader::serve(const std::string& url, std::vector<std::uint8_t> bytes) {
    answers_.insert_or_assign(url, DownloadResult{true, {}, std::move(bytes)});
}

void MapDownloader::fail(const std::string& url, std::string error, DownloadFailure failure) {
    answers_.insert_or_assign(url, DownloadResult{false, std::move(error), {}, failure});
}

Downloader::Id MapDownloader::get(const std::string& url, Done done) {
    const Id id = nextId_++;
    requested_.push_back(url);
    auto answer = answers_.find(url);
    // The answer is copied now, so a later serve() or fail() for this link affects only later
    // downloads.
    DownloadResult result = answer != answers_.end()
                                ? answer->second
                                : DownloadResult{false, "HTTP 404", {}, DownloadFailure::NotFound};
    pending_->emplace(id, Pending{std::move(result), std::move(done)});
    if (!held_) answerLater(id);
    return id;
}

void MapDownloader::cancel(Id id) {
    if (pending_->erase(id) > 0) cancelled_.push_back(id);
}

void MapDownloader::release() {
    for (auto& [id, pending] : *pending_) {
        // The flag keeps a second release() from posting the same answer twice.
        if (!pending.released) answerLater(id);
    }
}

void MapDownloader::answerLater(Id id) {
    (*pending_)[id].released = true;
    loop_.post([weak = std::weak_ptr<PendingMap>(pending_), id] {
        auto pending = weak.lock();
        if (!pending) return;
        auto it = pending->find(id);
        if (it == pending->end()) return;  // cancelled meanwhile
        // Taken out of the map before done() runs, so the callback can start or cancel downloads
        // without touching this entry.
        Pending answered = std::move(it->second);
        pending->erase(it);
        answered.done(std::move(answered.result));
    });
}

}  // namespace shell::fakes
