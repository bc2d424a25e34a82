#include <gtest/gtest.h>

#include <cmath>

#include "platform/drawlist.h"

namespace qm::platform {
namespace {

constexpr int kW = 640, kH = 360;

// Textures are only compared, never used, while culling.
SDL_Texture* texture(int n) {
    return reinterpret_cast<SDL_Texture*>(static_cast<std::uintptr_t>(0x1000 * n));
}

Draw copy(int tex, SDL_Rect src, SDL_FRect dst) {
    Draw d;
    d.texture = texture(tex);
    d.src = src, d.dst = dst;
    return d;
}

const std::vector<PixelRect> kAllOf100{{0, 0, 100, 100}};

// A 100 x 100 texture, opaque all over, drawn to `dst`.
Draw opaque(int tex, SDL_FRect dst) {
    Draw d = copy(tex, {0, 0, 100, 100}, dst);
    d.opaque = &kAllOf100;
    return d;
}

TEST(DrawList, WhatAnOpaqueCopyCoversIsLeftOutAndTheRestKeepsItsOrder) {
    DrawList list;
    list.copy(copy(1, {0, 0, 64, 36}, {0, 0, kW, kH}));
    SDL_Vertex v[3] = {{{10, 10}, {255, 255, 255, 255}, {0, 0}},
                       {{50, 10}, {255, 255, 255, 255}, {0, 0}},
                       {{10, 50}, {255, 255, 255, 255}, {0, 0}}};
    int idx[3] = {0, 1, 2};
    list.triangles(Draw{}, v, 3, idx, 3);
    list.copy(opaque(2, {-10, -10, kW + 20, kH + 20}));
    list.copy(copy(3, {0, 0, 10, 10}, {100, 100, 10, 10}));
    list.cull(kW, kH);
    ASSERT_EQ(list.draws().size(), 2u);
    EXPECT_EQ(list.draws()[0].texture, texture(2));
    EXPECT_EQ(list.draws()[1].texture, texture(3));
}

TEST(DrawList, APartlyCoveredCopyIsCutToWholeTexelsOverWhatShows) {
    struct Case {
        const char* what;
        SDL_FRect cover;  // the opaque copy drawn above a full-target one
        SDL_RendererFlip flip;
        int bands;
    } cases[] = {
        {"the lower half covered", {0, 180, kW, 180}, SDL_FLIP_NONE, 1},
        {"the lower half covered, mirrored", {0, 180, kW, 180}, SDL_FLIP_VERTICAL, 1},
        {"a band across the middle", {0, 100.5f, kW, 150}, SDL_FLIP_NONE, 2},
        {"the right part covered", {300.3f, -5, 400, kH + 10}, SDL_FLIP_HORIZONTAL, 1},
    };
    for (const Case& c : cases) {
        DrawList list;
        Draw under = copy(1, {0, 0, 64, 36}, {0, 0, kW, kH});  // ten target pixels a texel
        under.flip = c.flip;
        list.copy(under);
        list.copy(opaque(2, c.cover));
        list.cull(kW, kH);
        ASSERT_EQ(list.draws().size(), static_cast<std::size_t>(c.bands + 1)) << c.what;
        for (int b = 0; b < c.bands; ++b) {
            const Draw& d = list.draws()[b];
            EXPECT_EQ(d.texture, texture(1)) << c.what;
            // Still the same mapping: ten pixels a texel, mirrored as before.
            EXPECT_FLOAT_EQ(d.dst.w, d.src.w * 10.0f) << c.what;
            EXPECT_FLOAT_EQ(d.dst.h, d.src.h * 10.0f) << c.what;
            float x = c.flip & SDL_FLIP_HORIZONTAL ? (64 - d.src.x - d.src.w) * 10.0f : d.src.x * 10.0f;
            float y = c.flip & SDL_FLIP_VERTICAL ? (36 - d.src.y - d.src.h) * 10.0f : d.src.y * 10.0f;
            EXPECT_FLOAT_EQ(d.dst.x, x) << c.what;
            EXPECT_FLOAT_EQ(d.dst.y, y) << c.what;
            // Every pixel that shows is kept (the cover draws those whose centres it holds); a cut edge falls
            // under the cover or at the target's edge.
            float coverX = std::ceil(c.cover.x - 0.5f), coverY = std::ceil(c.cover.y - 0.5f);
            if (c.cover.x > 0) {
                EXPECT_GE(d.dst.x + d.dst.w, coverX) << c.what;
                EXPECT_LT(d.dst.x + d.dst.w, c.cover.x + 10) << c.what;
            } else {
                EXPECT_EQ(d.dst.w, kW) << c.what;
                bool above = d.dst.y < c.cover.y;
                if (above) {
                    EXPECT_GE(d.dst.y + d.dst.h, coverY) << c.what;
                    EXPECT_LT(d.dst.y + d.dst.h, c.cover.y + 10 + DrawList::kRow) << c.what;
                } else {
                    EXPECT_LE(d.dst.y, c.cover.y + c.cover.h) << c.what;
                    EXPECT_GT(d.dst.y, c.cover.y + c.cover.h - 10 - DrawList::kRow) << c.what;
                }
            }
        }
    }
}

TEST(DrawList, OpaqueCopiesMeetingOffTheRowsHideWhatIsUnderBoth) {
    // Two tiles meeting at x = 319.4, as a strip lays them.
    DrawList list;
    list.copy(copy(1, {0, 0, 64, 36}, {0, 0, kW, kH}));
    list.copy(opaque(2, {-0.2f, 0, 319.6f, kH}));
    list.copy(opaque(3, {319.4f, 0, 330, kH}));
    list.cull(kW, kH);
    ASSERT_EQ(list.draws().size(), 2u);
    EXPECT_EQ(list.draws()[0].texture, texture(2));
}

TEST(DrawList, OnlyAnUnturnedOpaqueCopyHidesAndOnlyWhatIsUnderItsOpaqueBlocks) {
    // Opaque in the left half of its picture: on its own texture, or placed inside a larger one.
    const std::vector<PixelRect> left{{0, 0, 50, 100}};
    Draw own = copy(2, {0, 0, 100, 100}, {0, 0, kW, kH});
    own.opaque = &left;
    Draw placed = copy(2, {200, 300, 100, 100}, {0, 0, kW, kH});
    placed.opaque = &left, placed.opaqueX = 200, placed.opaqueY = 300;
    Draw turned = own;
    turned.angle = 30;
    for (const Draw& above : {own, placed, turned}) {
        DrawList list;
        list.copy(copy(1, {0, 0, 64, 36}, {0, 0, kW, kH}));
        list.copy(above);
        list.cull(kW, kH);
        ASSERT_EQ(list.draws().size(), 2u);
        const Draw& under = list.draws()[0];
        EXPECT_EQ(under.dst.h, kH);
        EXPECT_EQ(under.dst.x, above.angle != 0 ? 0 : kW / 2);
        EXPECT_EQ(under.dst.x + under.dst.w, kW);
    }
    // Drawn after what would hide it, a copy is not touched.
    DrawList list;
    list.copy(opaque(2, {0, 0, kW, kH}));
    list.copy(copy(1, {0, 0, 64, 36}, {0, 0, kW, kH}));
    list.cull(kW, kH);
    ASSERT_EQ(list.draws().size(), 2u);
    EXPECT_EQ(list.draws()[1].dst.w, kW);
}

}  // namespace
}  // namespace qm::platform
