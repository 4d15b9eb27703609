// Downloads against a loopback server the test runs itself.
#include "platform/downloader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>

#include "loopback_http_server.h"
#include "shell/fakes/event_loop.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::LoopbackHttpServer;

// Byte i is (i * 131 + 7) mod 256, so the body starts 7, 138, 13. As 131 is odd, the values repeat
// only every 256 bytes, and a body that lost or gained a few bytes in the middle no longer
// compares equal. A shorter pattern is a prefix of a longer one.
std::string pattern(std::size_t size) {
    std::string s(size, '\0');
    for (std::size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 131 + 7) & 0xff);
    return s;
}

// Waits on the event loop for the download's answer, as the game's event thread would.
std::optional<shell::DownloadResult> awaitResult(shell::fakes::ManualEventLoop& loop,
                                                 std::optional<shell::DownloadResult>& slot) {
    // After ten seconds the slot is returned still empty, so a missing answer fails the caller's
    // assertion instead of hanging the test.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!slot && std::chrono::steady_clock::now() < deadline) {
        // The short wait lets the loop recheck the deadline. Callbacks run inside runPosted() on
        // this thread, so the slot needs no lock.
        loop.waitForPosted(50ms);
        loop.runPosted();
    }
    return slot;
}

constexpr std::size_t kCap = 1000;
const std::string kWhole = pattern(300 * 1024);

class Downloads : public ::testing::Test {
  protected:
    // Set by the /endless handler while the test thread polls it, hence atomic. It is declared
    // before the server so that it outlives the handlers that write to it.
    std::atomic<bool> started_{false};
    shell::fakes::ManualEventLoop loop;
    LoopbackHttpServer server{{
        {"/whole", [](auto& c) { c.send(LoopbackHttpServer::response(200, kWhole)); }},
        {"/moved", [](auto& c) { c.send(LoopbackHttpServer::response(302, "", "Location: /at-cap\r\n")); }},
        {"/to-a-file",
         [](auto& c) { c.send(LoopbackHttpServer::response(302, "", "Location: file:///etc/passwd\r\n")); }},
        {"/broken", [](auto& c) { c.send(LoopbackHttpServer::response(500, "oops")); }},
        {"/truncated",
         [](auto& c) { c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + pattern(400)); }},
        {"/at-cap", [](auto& c) { c.send(LoopbackHttpServer::response(200, pattern(kCap))); }},
        {"/declared-too-large",
         [](auto& c) { c.send(LoopbackHttpServer::response(200, pattern(kCap + 1))); }},
        // No length given: the cap has to be enforced while the body streams in.
        {"/streamed-too-large",
         [](auto& c) { c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + pattern(50 * kCap)); }},
        // Headers, then silence: a stalled server.
        {"/stalled",
         [](auto& c) {
             // The declared length promises a body that never comes, so the client cannot take the
             // response as complete.
             if (!c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n")) return;
             while (!c.stopping()) std::this_thread::sleep_for(20ms);
         }},
        // Never silent for long, yet the package would take hours.
        {"/trickle",
         [](auto& c) {
             // One byte every 500 ms keeps each gap below the one-second stall limit used in
             // ReportsEachOutcome, so the average speed has to give this one away.
             if (!c.send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n")) return;
             while (!c.stopping() && c.send("x")) std::this_thread::sleep_for(500ms);
         }},
        {"/endless",
         [this](auto& c) {
             if (!c.send("HTTP/1.1 200 OK\r\nContent-Length: 100000000\r\n\r\n")) return;
             // Raised only once the headers are sent, so the cancel test acts on a transfer that
             // has really begun.
             started_ = true;
             while (!c.stopping() && c.send("x")) std::this_thread::sleep_for(5ms);
         }},
    }};
};

TEST_F(Downloads, AnswersOnTheEventLoopNeverInline) {
    // The cap is 1,024,000 bytes, well above the 307,200 of kWhole, so size plays no part here.
    CurlDownloader downloader(loop, kCap * 1024);
    std::optional<shell::DownloadResult> result;
    downloader.get(server.url("/whole"), [&](shell::DownloadResult r) { result = std::move(r); });
    // The loop has not been run yet, so a result at this point could only come from get() calling
    // back directly.
    EXPECT_FALSE(result);
    ASSERT_TRUE(awaitResult(loop, result));
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_EQ(std::string(result->bytes.begin(), result->bytes.end()), kWhole);
}

TEST_F(Downloads, ReportsEachOutcome) {
    using F = shell::DownloadFailure;
    const struct {
        std::string url;
        bool ok;
        std::string bytesOrError;  // the body when ok, else part of the error
        F failure = F::None;
    } cases[] = {
        {server.url("/moved"), true, pattern(kCap)},
        {server.url("/at-cap"), true, pattern(kCap)},
        {server.url("/missing"), false, "HTTP 404", F::NotFound},
        {server.url("/broken"), false, "HTTP 500", F::ServerError},
        {server.url("/truncated"), false, "", F::NoConnection},
        {server.url("/declared-too-large"), false, "larger than 1000 bytes", F::TooLarge},
        {server.url("/streamed-too-large"), false, "larger than 1000 bytes", F::TooLarge},
        {server.url("/stalled"), false, "", F::TooSlow},
        {server.url("/trickle"), false, "bytes a second on average", F::TooSlow},
        {"http://127.0.0.1:" + std::to_string(testing::closedPort()) + "/level14.so", false, "",
         F::NoConnection},
        {server.url("/to-a-file"), false, "", F::ServerError},
        {"file:///etc/passwd", false, "", F::ServerError},
        {"ftp://127.0.0.1/level14.so", false, "", F::ServerError},
    };
    CurlDownloader downloader(loop, kCap, /*stallSeconds=*/1);
    // Sized before the first request, so the slots never move while callbacks hold a reference to
    // the vector. Each callback copies its own index.
    std::vector<std::optional<shell::DownloadResult>> results(std::size(cases));
    // Everything is requested before anything is awaited, so answers may come in any order and
    // still land in the right slot.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        downloader.get(cases[i].url, [&results, i](shell::DownloadResult r) { results[i] = std::move(r); });
    }
    // Waiting for one case runs whatever has been posted, which may fill later slots too; their
    // waits then return at once.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].url);
        ASSERT_TRUE(awaitResult(loop, results[i]));
        const shell::DownloadResult& r = *results[i];
        EXPECT_EQ(r.ok, cases[i].ok) << r.error;
        if (r.ok) {
            EXPECT_EQ(std::string(r.bytes.begin(), r.bytes.end()), cases[i].bytesOrError);
            EXPECT_TRUE(r.error.empty());
        } else {
            EXPECT_FALSE(r.error.empty());
            EXPECT_TRUE(r.bytes.empty()) << "a failed download hands over no bytes";
            // The expected text is searched for as a substring, so a case names only the part of
            // the message that matters.
            EXPECT_NE(r.error.find(cases[i].bytesOrError), std::string::npos) << r.error;
            EXPECT_EQ(r.failure, cases[i].failure) << r.error;
        }
    }
    // Had the redirect to a file URL been turned into a request to this server, its path would
    // show up among the recorded requests.
    const auto asked = server.requests();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "/etc/passwd"), 0);
}

// The inner scope puts the downloader's destruction inside the measured time. At one byte per 5 ms
// the declared 100,000,000 bytes would take days, so ending within five seconds shows that the
// cancel cut the transfer short.
TEST_F(Downloads, CancelStopsTheTransferAndDropsTheAnswer) {
    bool answered = false;
    const auto before = std::chrono::steady_clock::now();
    {
        CurlDownloader downloader(loop);
        const auto id =
            downloader.get(server.url("/endless"), [&](shell::DownloadResult) { answered = true; });
        while (!started_ && std::chrono::steady_clock::now() - before < 10s) std::this_thread::sleep_for(5ms);
        ASSERT_TRUE(started_);
        downloader.cancel(id);
        downloader.cancel(id);  // a second cancel, and one of an unknown id, change nothing
        downloader.cancel(id + 100);
    }  // waits for the worker, which must notice the cancel quickly
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s);
    // An answer posted despite the cancel would run here and set the flag.
    loop.runPosted();
    EXPECT_FALSE(answered);
}

TEST_F(Downloads, AnswerAfterTheDownloaderIsGoneIsDropped) {
    bool answered = false;
    {
        CurlDownloader downloader(loop);
        downloader.get(server.url("/whole"), [&](shell::DownloadResult) { answered = true; });
        // Returns once the answer is queued but not yet run, so the downloader is destroyed with
        // its answer still waiting in the loop.
        ASSERT_TRUE(loop.waitForPosted(10s));
    }
    // Runs that leftover task, which has to notice that its downloader is gone. The flag lives
    // outside the scope so that a wrong call would still be seen.
    loop.runPosted();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace platform
