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

// Screen after screen fills pages and lets most of it go, a block here and there staying (a menu's, one kept).
// New blocks take the room on the pages those hold before any other page is opened, so the pages in use stay as
// few as what is on them needs.
TEST(Atlas, BlocksThatStayDoNotEachHoldAPage) {
    AtlasPacker packer(128, 16);
    std::vector<AtlasSlot> stay;
    for (int screen = 0; screen < 10; ++screen) {
        std::vector<AtlasSlot> shown;
        for (int i = 0; i < 12; ++i) {
            auto s = packer.place(32, 32);
            ASSERT_TRUE(s) << "screen " << screen << ", block " << i;
            shown.push_back(*s);
        }
        stay.push_back(shown[5]);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (i != 5)
                packer.free(shown[i]);
        }
    }
    // Ten blocks of 32 x 32 stay, and a screen's twelve come and go: 22 blocks, 16 to a page.
    EXPECT_LE(packer.pagesInUse(), 2);
}

}  // namespace
}  // namespace qm::platform
