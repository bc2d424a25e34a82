#include <gtest/gtest.h>

#include <vector>

#include "platform/atlas.h"

namespace qm::platform {
namespace {

bool overlap(const AtlasSlot& a, const AtlasSlot& b) {
    return a.page == b.page && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(Atlas, BlocksNeverOverlapAndStayOnTheirPage) {
    AtlasPacker packer(256, 3);
    std::vector<AtlasSlot> slots;
    // Mixed heights, as pictures and lines of text come.
    for (int i = 0; i < 60; ++i) {
        auto s = packer.place(20 + (i * 37) % 90, 10 + (i * 23) % 70);
        if (!s)
            break;
        EXPECT_GE(s->x, 0);
        EXPECT_GE(s->y, 0);
        EXPECT_LE(s->x + s->w, 256);
        EXPECT_LE(s->y + s->h, 256);
        for (const AtlasSlot& o : slots)
            ASSERT_FALSE(overlap(*s, o)) << "block " << i;
        slots.push_back(*s);
    }
    EXPECT_GT(slots.size(), 20u);
    EXPECT_LE(packer.pagesInUse(), 3);
    EXPECT_FALSE(packer.place(300, 10)) << "wider than a page";
    EXPECT_FALSE(packer.place(0, 10));
}

TEST(Atlas, FreedRoomIsTakenAgainAndAnEmptiedPageIsGivenUp) {
    AtlasPacker packer(128, 2);
    // Fill both pages with 64 x 64 blocks: four to a page.
    std::vector<AtlasSlot> slots;
    while (auto s = packer.place(64, 64))
        slots.push_back(*s);
    ASSERT_EQ(slots.size(), 8u);
    EXPECT_EQ(packer.pagesInUse(), 2);

    // The last block of a shelf gives its width back; the next block of that size goes there.
    AtlasSlot last = slots.back();
    EXPECT_FALSE(packer.free(last));
    auto again = packer.place(64, 64);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, last.page);
    EXPECT_EQ(again->x, last.x);
    EXPECT_EQ(again->y, last.y);
    slots.back() = *again;

    // Emptying one page says so, and the page is free for blocks of any height.
    int page = slots.front().page;
    int emptied = 0;
    for (const AtlasSlot& s : slots) {
        if (s.page == page)
            emptied += packer.free(s);
    }
    EXPECT_EQ(emptied, 1);
    EXPECT_EQ(packer.pagesInUse(), 1);
    auto tall = packer.place(30, 128);
    ASSERT_TRUE(tall);
    EXPECT_EQ(tall->page, page);
}

}  // namespace
}  // namespace qm::platform
