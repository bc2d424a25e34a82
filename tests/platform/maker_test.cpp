#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/maker.h"

namespace qm::platform {
namespace {

using namespace std::chrono_literals;

// A picture of one pixel whose colour tells which job made it.
PictureMaker::Work job(std::uint32_t colour, std::thread::id* madeOn = nullptr, std::atomic<bool>* release = nullptr) {
    return [=] {
        while (release && !*release)
            std::this_thread::sleep_for(1ms);
        if (madeOn)
            *madeOn = std::this_thread::get_id();
        Made m;
        m.raster.width = m.raster.height = 1;
        m.raster.pixels = {colour};
        return m;
    };
}

std::optional<std::pair<std::string, Made>> doneWithin(PictureMaker& maker, std::chrono::milliseconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (auto d = maker.takeDone())
            return d;
        std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
}

TEST(Maker, JobsAreMadeOnceOnItsThreadsAndHandedBackInOrder) {
    PictureMaker maker;
    std::thread::id madeOn;
    maker.add("a", job(1, &madeOn));
    maker.add("a", job(99));  // the same key again is not made twice
    auto a = doneWithin(maker, 2s);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->first, "a");
    EXPECT_EQ(a->second.raster.pixels[0], 1u);
    EXPECT_NE(madeOn, std::this_thread::get_id());
    EXPECT_FALSE(doneWithin(maker, 50ms));
    EXPECT_TRUE(maker.empty());
    EXPECT_FALSE(maker.has("a"));
}

TEST(Maker, APictureNeededNowIsWaitedForOrMadeHere) {
    PictureMaker maker;
    std::atomic<bool> go{false};
    std::thread::id first, second, third;
    // Both threads are held by the first two jobs; the third is still queued when it is needed.
    maker.add("slow1", job(1, &first, &go));
    maker.add("slow2", job(2, &second, &go));
    std::this_thread::sleep_for(50ms);
    maker.add("queued", job(3, &third));
    auto queued = maker.take("queued");
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->raster.pixels[0], 3u);
    EXPECT_EQ(third, std::this_thread::get_id());
    EXPECT_FALSE(maker.take("never added"));

    std::thread opener([&] {
        std::this_thread::sleep_for(30ms);
        go = true;
    });
    auto slow = maker.take("slow1");  // being made: waited for
    opener.join();
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->raster.pixels[0], 1u);
    EXPECT_NE(first, std::this_thread::get_id());
}

TEST(Maker, CancelledJobsAreNotHandedBack) {
    PictureMaker maker;
    std::atomic<bool> go{false};
    maker.add("held1", job(1, nullptr, &go));
    maker.add("held2", job(2, nullptr, &go));
    maker.add("queued", job(3));
    std::this_thread::sleep_for(20ms);
    std::thread opener([&] {
        std::this_thread::sleep_for(30ms);
        go = true;
    });
    maker.cancel();  // waits for the two being made, and drops them
    opener.join();
    EXPECT_FALSE(doneWithin(maker, 50ms));
    EXPECT_TRUE(maker.empty());
}

}  // namespace
}  // namespace qm::platform
