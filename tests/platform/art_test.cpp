#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/art.h"

namespace qm::platform {
namespace {

rt::PictureSymbol picture(const std::string& element, rt::Point origin, double scale) {
    rt::PictureSymbol p;
    p.name = "fixture." + element;
    p.file = "shapes.svg";
    p.element = element;
    p.origin = origin;
    p.scale = scale;
    return p;
}

void expectRect(const rt::Rect& r, rt::Rect want, const std::string& what) {
    EXPECT_NEAR(r.x, want.x, 0.01) << what;
    EXPECT_NEAR(r.y, want.y, 0.01) << what;
    EXPECT_NEAR(r.w, want.w, 0.01) << what;
    EXPECT_NEAR(r.h, want.h, 0.01) << what;
}

TEST(Art, BoundsAreThePaintedExtentAboutTheRegistrationPointInStagePixels) {
    SvgArt art("tests/platform/fixtures");
    struct Case {
        const char* element;
        rt::Point origin;
        double scale;
        rt::Rect want;
    } cases[] = {
        {"block", {10, 20}, 1, {0, 0, 40, 30}},     {"block", {30, 35}, 0.5, {-10, -7.5, 20, 15}},
        {"block", {0, 0}, 2, {20, 40, 80, 60}},     {"ring", {60, 80}, 1, {-17, -17, 34, 34}},  // the stroke counts
        {"flag", {120, 30}, 1, {-20, -20, 40, 40}}, {"", {0, 0}, 1, {10, 10, 130, 87}},         // the whole document
        {"nothing", {0, 0}, 1, {0, 0, 0, 0}},
    };
    for (auto& c : cases) {
        std::string what = std::string(c.element) + " scale " + std::to_string(c.scale);
        expectRect(art.pictureBounds(picture(c.element, c.origin, c.scale)), c.want, what);
    }
    rt::PictureSymbol missing = picture("block", {0, 0}, 1);
    missing.file = "no-such-file.svg";
    EXPECT_TRUE(art.pictureBounds(missing).empty());
    EXPECT_FALSE(art.picturePaints(missing, {0, 0}));
}

TEST(Art, PaintTestFollowsTheShapeNotTheBox) {
    SvgArt art("tests/platform/fixtures");
    auto ring = picture("ring", {60, 80}, 1);
    auto halfBlock = picture("block", {10, 20}, 0.5);
    struct Case {
        const rt::PictureSymbol* pic;
        rt::Point at;
        bool paints;
    } cases[] = {
        {&ring, {0, 0}, false},                                  // the empty middle, inside the box
        {&ring, {15, 0}, true},                                  // on the stroke
        {&ring, {0, -15}, true},      {&ring, {16, 16}, false},  // a corner of the box, outside the circle
        {&ring, {40, 0}, false},                                 // outside the box
        {&halfBlock, {1, 1}, true},   {&halfBlock, {19, 14}, true},
        {&halfBlock, {21, 7}, false},  // the block is 20 stage pixels wide at half scale
        {&halfBlock, {-1, 7}, false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(art.picturePaints(*c.pic, c.at), c.paints) << c.pic->element << " at " << c.at.x << "," << c.at.y;
    }
}

// Files left idle are let go and read again when next drawn, giving the same pixels; while two threads draw
// from one file, neither sees the other's half-made state.
TEST(Art, AFileLetGoIsReadAgainAndThreadsShareFiles) {
    SvgArt art("tests/platform/fixtures");
    Raster before = art.rasterise("shapes.svg", "flag", 2);
    EXPECT_EQ(art.dropIdle(10), 0) << "a file just drawn from is not idle";
    art.setFrame(100);
    EXPECT_EQ(art.dropIdle(10), 1);
    EXPECT_EQ(art.knownInkExtent("shapes.svg", "flag").value_or(rt::Rect{}).w, 40) << "measures outlive the file";
    EXPECT_EQ(art.rasterise("shapes.svg", "flag", 2).pixels, before.pixels);

    std::vector<Raster> made(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < made.size(); ++i)
        threads.emplace_back([&, i] { made[i] = art.rasterise("shapes.svg", i % 2 ? "flag" : "ring", 3); });
    for (auto& t : threads)
        t.join();
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(made[i].pixels, art.rasterise("shapes.svg", i % 2 ? "flag" : "ring", 3).pixels) << i;
    EXPECT_FALSE(art.knownInkExtent("shapes.svg", "block")) << "never measured";
}

}  // namespace
}  // namespace qm::platform
