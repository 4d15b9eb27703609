// The fakes other tests and the headless player rely on: when they answer, and what they record.
#include <gtest/gtest.h>

#include <set>

#include "shell/fakes/event_loop.h"
#include "shell/fakes/services.h"

namespace shell::fakes {
namespace {

TEST(ManualEventLoop, PostedTasksWaitForTheNextTurnAndTimersFireInOrder) {
    ManualEventLoop loop;
    std::vector<std::string> order;
    loop.post([&] {
        order.push_back("posted");
        // Posted while a turn is running, so it must wait for the next one: runPosted() below
        // reports one task, not two.
        loop.post([&] { order.push_back("posted by a task"); });
    });
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(loop.runPosted(), 1);
    EXPECT_EQ(order, std::vector<std::string>{"posted"});

    order.clear();
    loop.after(20, [&] { order.push_back("b at 20"); });
    loop.after(10, [&] { order.push_back("a at 10"); });
    const auto dropped = loop.after(15, [&] { order.push_back("cancelled"); });
    loop.after(20, [&] { order.push_back("c at 20"); });
    loop.cancel(dropped);
    // Time stops one short of 20, so the two timers due then are left for the next advance.
    loop.advance(19);
    EXPECT_EQ(loop.now(), 19);
    loop.advance(1);
    // The task left over from the first part comes first, so advance() runs posted tasks as well
    // as timers. Timers due at the same time keep the order they were set in, b before c.
    EXPECT_EQ(order, (std::vector<std::string>{"posted by a task", "a at 10", "b at 20", "c at 20"}));
    EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST(MapDownloader, AnswersOnTheNextTurnUnlessCancelledOrHeld) {
    ManualEventLoop loop;
    MapDownloader downloader(loop);
    downloader.serve("http://s/level14.so", {1, 2, 3});
    std::vector<DownloadResult> answers;
    auto record = [&](DownloadResult r) { answers.push_back(std::move(r)); };

    downloader.get("http://s/level14.so", record);
    // Nothing was served under this address, which gives the 404 below.
    downloader.get("http://s/level15.so", record);
    const auto cancelled = downloader.get("http://s/level14.so", record);
    downloader.cancel(cancelled);
    EXPECT_TRUE(answers.empty());
    loop.runPosted();
    // Three requests give two answers, as the cancelled one is dropped without a failure being
    // reported.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].ok);
    EXPECT_EQ(answers[0].bytes, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_FALSE(answers[1].ok);
    EXPECT_EQ(answers[1].error, "HTTP 404");
    EXPECT_EQ(downloader.cancelled(), std::vector<Downloader::Id>{cancelled});

    // While held, a request stays under way however often the loop turns; it is answered after
    // release() and another turn.
    downloader.hold(true);
    downloader.get("http://s/level14.so", record);
    loop.runPosted();
    EXPECT_EQ(answers.size(), 2u);
    EXPECT_EQ(downloader.underWay(), 1u);
    downloader.release();
    loop.runPosted();
    EXPECT_EQ(answers.size(), 3u);
    // Counts every get() call, including the cancelled and the held one.
    EXPECT_EQ(downloader.requested().size(), 4u);
}

TEST(FakeDigest, MatchesOnlyTheDigestOfTheSameBytes) {
    FakeDigest digest;
    const std::vector<std::uint8_t> bytes{10, 20, 30, 40};
    std::vector<std::uint8_t> changed = bytes;
    // Flips the lowest bit, turning 30 into 31, the smallest change the digest has to notice.
    changed[2] ^= 1;
    const std::string hex = FakeDigest::digestOf(bytes);
    EXPECT_EQ(hex.size(), 64u);
    EXPECT_TRUE(digest.matchesSha256(bytes, hex));
    EXPECT_FALSE(digest.matchesSha256(changed, hex));
    EXPECT_FALSE(digest.matchesSha256(bytes, ""));
    // Failed matches count as checks too.
    EXPECT_EQ(digest.checks(), 3);
}

TEST(SeededRandom, SameSeedSameNumbersAllBelowOne) {
    SeededRandom a(7);
    SeededRandom b(7);
    SeededRandom c(8);
    std::set<double> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        // The two seeds need to differ only once in the 1000 draws, since single values may
        // coincide.
        differs = differs || x != c.next();
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        seen.insert(x);
    }
    EXPECT_TRUE(differs);
    // Leaves room for up to nine repeated values, yet catches a generator stuck in a short cycle.
    EXPECT_GT(seen.size(), 990u);
}

TEST(FakeServices, BundleHandsOutItsOwnFakes) {
    ManualEventLoop loop;
    FakeServices fakes(loop);
    // The bundle leads back to the members of fakes, so what is done through it can be checked
    // there.
    Services services = fakes.services();
    services.browser.open("https://example.com/");
    services.lifecycle.quit();
    services.store.set("selectCnt", 15);
    EXPECT_EQ(fakes.browser.opened(), std::vector<std::string>{"https://example.com/"});
    EXPECT_TRUE(fakes.lifecycle.quitRequested());
    EXPECT_EQ(fakes.store.flushed().size(), 0u) << "nothing is stored before a flush";
    services.store.flush();
    EXPECT_EQ(fakes.store.flushed().at("selectCnt"), 15);

    LoadResult loaded = services.loader.load(std::vector<std::uint8_t>{1});
    ASSERT_TRUE(loaded.ok);
    EXPECT_EQ(fakes.loader.liveModules(), 1);
    // Dropping the module is what unloads it, and the loader's live count follows.
    loaded.module.reset();
    EXPECT_EQ(fakes.loader.liveModules(), 0);
}

}  // namespace
}  // namespace shell::fakes
