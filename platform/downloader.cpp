#include "platform/downloader.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace platform {

namespace {

struct Sink {
    std::vector<std::uint8_t> bytes;
    std::size_t maxBytes;
    bool tooLarge = false;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const std::size_t n = size * count;
    if (n > sink.maxBytes - sink.bytes.size()) {
        sink.tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    sink.bytes.insert(sink.bytes.end(), data, data + n);
    return n;
}

// A server that sends less than this many bytes a second for the stall time has stalled.
constexpr long kStallBytesPerSecond = 1;
constexpr long kConnectSeconds = 30;
// A server that keeps sending, but a trickle, never stalls: from the stall time on, the bytes so far
// must have come at least this fast on average. So every download ends within the stall time or
// maxBytes / kMinimumAverageBytesPerSecond, whichever is longer, at the latest.
constexpr curl_off_t kMinimumAverageBytesPerSecond = 4096;

struct Watch {
    const std::atomic<bool>& cancelled;
    std::chrono::steady_clock::time_point start;
    long stallSeconds;
    bool tooSlow = false;
};

// Called by curl at least once a second, also while it waits on a silent server: the place a cancel
// gets through without a time-out, and where a trickle is found out.
int watchTransfer(void* user, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
    auto& watch = *static_cast<Watch*>(user);
    if (watch.cancelled) return 1;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - watch.start)
            .count();
    if (elapsed >= watch.stallSeconds * 1000 && received * 1000 < kMinimumAverageBytesPerSecond * elapsed) {
        watch.tooSlow = true;
        return 1;
    }
    return 0;
}

shell::DownloadResult failed(std::string error, shell::DownloadFailure failure) {
    return shell::DownloadResult{false, std::move(error), {}, failure};
}

shell::DownloadFailure failureOf(CURLcode code) {
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return shell::DownloadFailure::TooSlow;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
            return shell::DownloadFailure::NoConnection;
        default:
            return shell::DownloadFailure::ServerError;
    }
}

shell::DownloadResult fetch(const CurlLibrary& lib, const std::string& url, std::size_t maxBytes,
                            long stallSeconds, const std::atomic<bool>& cancelled) {
    std::unique_ptr<CURL, void (*)(CURL*)> curl(lib.easyInit(), lib.easyCleanup);
    if (!curl) return failed("cannot start a download", shell::DownloadFailure::NoConnection);
    Sink sink{{}, maxBytes};
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    lib.easySetopt(c, CURLOPT_URL, url.c_str());
    // Only the web: a package link must never reach a local file or another protocol, not even
    // through a redirect.
    lib.easySetopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easySetopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easySetopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easySetopt(c, CURLOPT_MAXREDIRS, 10L);
    lib.easySetopt(c, CURLOPT_NOSIGNAL, 1L);  // we run on worker threads
    lib.easySetopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    lib.easySetopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    lib.easySetopt(c, CURLOPT_WRITEDATA, &sink);
    lib.easySetopt(c, CURLOPT_NOPROGRESS, 0L);
    Watch watch{cancelled, std::chrono::steady_clock::now(), stallSeconds};
    lib.easySetopt(c, CURLOPT_XFERINFOFUNCTION, watchTransfer);
    lib.easySetopt(c, CURLOPT_XFERINFODATA, &watch);
    lib.easySetopt(c, CURLOPT_ERRORBUFFER, errorBuffer);
    lib.easySetopt(c, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    lib.easySetopt(c, CURLOPT_LOW_SPEED_LIMIT, kStallBytesPerSecond);
    lib.easySetopt(c, CURLOPT_LOW_SPEED_TIME, stallSeconds);

    const CURLcode code = lib.easyPerform(c);
    if (cancelled) return failed("cancelled", shell::DownloadFailure::NoConnection);
    if (watch.tooSlow) {
        return failed("under " + std::to_string(kMinimumAverageBytesPerSecond) + " bytes a second on average",
                      shell::DownloadFailure::TooSlow);
    }
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        return failed("larger than " + std::to_string(maxBytes) + " bytes", shell::DownloadFailure::TooLarge);
    }
    if (code != CURLE_OK)
        return failed(errorBuffer[0] ? errorBuffer : lib.easyStrerror(code), failureOf(code));
    long status = 0;
    lib.easyGetinfo(c, CURLINFO_RESPONSE_CODE, &status);
    if (status == 404 || status == 410)
        return failed("HTTP " + std::to_string(status), shell::DownloadFailure::NotFound);
    if (status < 200 || status > 299)
        return failed("HTTP " + std::to_string(status), shell::DownloadFailure::ServerError);
    return shell::DownloadResult{true, {}, std::move(sink.bytes)};
}

}  // namespace

struct CurlDownloader::Transfer {
    Done done;
    std::shared_ptr<std::atomic<bool>> cancelled;
    std::shared_ptr<std::atomic<bool>> finished;
    std::thread worker;
};

// Event thread only. Posted results hold it weakly, so a result arriving after the downloader is
// gone is dropped.
struct CurlDownloader::Shared {
    std::map<Id, Transfer> transfers;
    // Workers of cancelled downloads, still winding down; joined once finished, or at the end.
    std::vector<Transfer> retired;

    void joinFinishedRetired() {
        std::erase_if(retired, [](Transfer& t) {
            if (!t.finished->load()) return false;
            t.worker.join();
            return true;
        });
    }
};

void CurlDownloader::deliver(const std::weak_ptr<Shared>& weak, Id id, shell::DownloadResult result) {
    auto shared = weak.lock();
    if (!shared) return;
    auto it = shared->transfers.find(id);
    if (it == shared->transfers.end()) return;  // cancelled
    Transfer transfer = std::move(it->second);
    shared->transfers.erase(it);
    transfer.worker.join();  // it only has to return from the lambda that posted this
    transfer.done(std::move(result));
}

CurlDownloader::CurlDownloader(shell::EventLoop& loop, std::size_t maxBytes, long stallSeconds)
    : loop_(loop), maxBytes_(maxBytes), stallSeconds_(stallSeconds), shared_(std::make_shared<Shared>()) {}

CurlDownloader::~CurlDownloader() {
    for (auto& [id, transfer] : shared_->transfers) transfer.cancelled->store(true);
    for (auto& [id, transfer] : shared_->transfers) transfer.worker.join();
    for (auto& transfer : shared_->retired) transfer.worker.join();
    shared_.reset();
}

shell::Downloader::Id CurlDownloader::get(const std::string& url, Done done) {
    // Opened at the first download, before any worker exists; tried again at the next when it failed.
    std::string unavailable;
    if (!curl_) curl_ = CurlLibrary::open(unavailable);
    shared_->joinFinishedRetired();
    const Id id = nextId_++;
    Transfer transfer{std::move(done),
                      std::make_shared<std::atomic<bool>>(false),
                      std::make_shared<std::atomic<bool>>(false),
                      {}};
    // The worker touches only the loop (safe from any thread) and a weak handle to the transfers.
    // The library outlives every worker: the destructor joins them all before it goes.
    transfer.worker = std::thread([&loop = loop_, weak = std::weak_ptr<Shared>(shared_), id, url,
                                   maxBytes = maxBytes_, stallSeconds = stallSeconds_,
                                   cancelled = transfer.cancelled, finished = transfer.finished,
                                   lib = curl_.get(), unavailable] {
        shell::DownloadResult result =
            lib ? fetch(*lib, url, maxBytes, stallSeconds, *cancelled)
                : failed("downloads are unavailable: " + unavailable, shell::DownloadFailure::NoConnection);
        loop.post([weak, id, result = std::move(result)]() mutable { deliver(weak, id, std::move(result)); });
        finished->store(true);
    });
    shared_->transfers.emplace(id, std::move(transfer));
    return id;
}

void CurlDownloader::cancel(Id id) {
    auto it = shared_->transfers.find(id);
    if (it == shared_->transfers.end()) return;
    it->second.cancelled->store(true);
    shared_->retired.push_back(std::move(it->second));
    shared_->transfers.erase(it);
    shared_->joinFinishedRetired();
}

}  // namespace platform
