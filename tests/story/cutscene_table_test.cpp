// The cutscene staging table against the scenes' staged lines: every line that stages something has its block,
// and no line has a block it should not.

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "story/presentation/cutscene_table.h"

namespace qm::test {
namespace {

// The lines a scene is expected to stage. They are compared as a set, so neither their order nor a
// repeated number changes the result.
struct Staged {
    int scene;
    std::vector<int> lines;
};

TEST(CutsceneTable, EveryStagedLineHasItsBlockAndNoOtherLineHasOne) {
    const Staged staged[] = {
        {1, {1, 2, 4, 7, 10, 11, 25, 27}},
        {10, {1, 3, 7, 8, 10, 12, 14, 16, 17, 18}},
        {18, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18}},
        {21, {1, 4, 5, 6, 7, 9, 10, 13, 14, 15, 16, 19, 21, 22, 24, 25}},
        {25, {1,  2,  3,  5,  6,  7,  8,  9,  13, 14, 19, 20, 21, 22, 24, 27, 30, 31, 32, 33,
              36, 38, 41, 42, 43, 50, 51, 53, 55, 57, 62, 63, 68, 71, 72, 73, 78, 79, 80, 81}},
        {30, {1,  3,  11, 13, 16, 18, 22, 23, 24, 25, 26, 27, 28, 29, 31, 33, 35, 40, 41,
              43, 44, 45, 46, 48, 50, 51, 57, 68, 72, 73, 74, 77, 78, 79, 81, 82, 84, 87}},
        {32, {1, 2, 5}},
        {35, {1, 2, 3}},
        {37, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12, 13, 14, 35, 55, 56, 58, 59, 74, 75, 76, 77, 78, 82, 83, 89}},
        {40, {1, 3, 4, 9, 12, 17, 18, 21, 22, 28, 35, 44, 45, 71, 81, 82, 83, 86, 93}},
        {42, {1, 3, 4, 6, 7, 11, 13, 14, 17, 22, 23, 24, 25}},
        {43,
         {1, 4, 8, 12, 15, 19, 20, 26, 30, 33, 36, 39, 40, 42, 43, 44, 45, 47, 48, 50, 51, 54, 56, 57, 69, 70, 80, 82}},
        {44, {1, 7, 8, 9, 10, 11, 13, 16, 19, 20, 21, 22, 24, 27, 33, 34, 35, 36}},
        {70, {1, 7, 8, 16, 31, 35, 37, 43, 46, 47}},
        {81, {1}},
        {86, {1, 6, 7, 17, 18, 23, 24, 29, 30, 36, 37, 38}},
    };
    for (const Staged& s : staged) {
        SCOPED_TRACE("scene " + std::to_string(s.scene));
        const game::SceneStaging* entry = game::stagingFor(s.scene);
        // A null entry ends the whole test here, before the loop below reads through it; the
        // scenes after it in the list are then not compared.
        ASSERT_NE(entry, nullptr);
        std::set<int> have;
        // The blocks' lines are merged, so one block may serve several lines and the order of the
        // blocks plays no part.
        for (const game::LineBlock& b : entry->blocks) {
            EXPECT_FALSE(b.lines.empty()) << "a block for every line";
            have.insert(b.lines.begin(), b.lines.end());
        }
        EXPECT_EQ(have, std::set<int>(s.lines.begin(), s.lines.end()));
    }
    // The logs share one entry that stages their first line; the mirror talks one block for every line.
    for (int log = 81; log <= 85; ++log)
        EXPECT_EQ(game::stagingFor(log), game::stagingFor(81));
    const game::SceneStaging* mirror = game::stagingFor(29);
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror, game::stagingFor(34));
    EXPECT_EQ(mirror, game::stagingFor(39));
    // The size is asserted first because the next check indexes the block. An empty list is
    // accepted here alone, while the scenes compared above must name their lines.
    ASSERT_EQ(mirror->blocks.size(), 1u);
    EXPECT_TRUE(mirror->blocks[0].lines.empty());
    for (int memory = 51; memory <= 54; ++memory)
        EXPECT_NE(game::stagingFor(memory), nullptr);
}

}  // namespace
}  // namespace qm::test
