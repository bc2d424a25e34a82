#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/platform.h"
#include "platform/png.h"
#include "platform/temp_folder.h"

namespace qm::platform {
namespace {

struct Rgb {
    int r, g, b;
};

Rgb at(const Raster& img, double x, double y) {
    std::uint32_t p = img.pixels[static_cast<std::size_t>(y) * img.width + static_cast<std::size_t>(x)];
    return {int(p >> 16 & 255), int(p >> 8 & 255), int(p & 255)};
}

void expectNear(Rgb got, Rgb want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 4) << what;
    EXPECT_NEAR(got.g, want.g, 4) << what;
    EXPECT_NEAR(got.b, want.b, 4) << what;
}

constexpr Rgb kInk{0x14, 0x10, 0x1f}, kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

// A headless platform at a given size, a library of the fixture's pictures, and a runtime drawing them.
class Drawing : public ::testing::Test {
  protected:
    test::TempFolder dir;
    std::unique_ptr<Platform> platform;
    std::shared_ptr<rt::Library> lib = std::make_shared<rt::Library>();
    std::unique_ptr<rt::Runtime> runtime;

    void open(int width, int height) {
        Options o;
        o.headless = true;
        o.width = width, o.height = height;
        o.audio = false;
        o.assetRoot = "tests/platform/fixtures";
        o.saveDir = dir.path();
        std::string error;
        platform = Platform::create(o, error);
        ASSERT_TRUE(platform) << error;
        for (auto [name, origin] : {std::pair{"block", rt::Point{30, 35}}, std::pair{"flag", rt::Point{120, 30}}}) {
            auto p = std::make_shared<rt::PictureSymbol>();
            p->name = name, p->file = "shapes.svg", p->element = name, p->origin = origin;
            lib->pictures[name] = p;
        }
        runtime = std::make_unique<rt::Runtime>(lib, platform->services());
    }

    std::shared_ptr<rt::Picture> place(const std::string& symbol, double x, double y) {
        auto p = runtime->makePicture(symbol);
        p->setPosition(x, y);
        runtime->stage().addChild(p);
        return p;
    }

    Raster shot() {
        platform->draw(*runtime);
        std::string error;
        EXPECT_TRUE(platform->screenshot(*runtime, dir / "shot.png", error)) << error;
        return loadPng(dir / "shot.png");
    }
};

TEST_F(Drawing, ATintAddsItsColourAndFillsDrawButHitShapesDoNot) {
    open(960, 540);
    place("block", 100, 100);
    place("block", 300, 100)->setColorTransform(rt::ColorTransform::tint(0x0000ff, 0.5));
    auto fill = runtime->makeShape();
    fill->addRect(0, 0, 50, 40);
    fill->fill = 0x00ff00;
    fill->setPosition(500, 300);
    runtime->stage().addChild(fill);
    // A concave fill, listed from a corner whose fan of triangles would cover the notch.
    auto ell = runtime->makeShape();
    ell->parts.push_back({rt::ShapePart::Kind::polygon, {{60, 0}, {60, 20}, {20, 20}, {20, 60}, {0, 60}, {0, 0}}});
    ell->fill = 0xff0000;
    ell->setPosition(800, 100);
    runtime->stage().addChild(ell);
    auto hit = runtime->makeShape();
    hit->addRect(0, 0, 50, 40);
    hit->setPosition(700, 300);
    runtime->stage().addChild(hit);

    Raster img = shot();
    ASSERT_EQ(img.width, 960);
    ASSERT_EQ(img.height, 540);
    expectNear(at(img, 100, 100), kRed, "plain");
    expectNear(at(img, 300, 100), {128, 0, 128}, "tinted half blue");
    expectNear(at(img, 525, 320), kGreen, "filled shape");
    expectNear(at(img, 725, 320), kInk, "a hit shape draws nothing");
    expectNear(at(img, 850, 110), kRed, "the concave fill's arm");
    expectNear(at(img, 810, 150), kRed, "the concave fill's other arm");
    expectNear(at(img, 830, 130), kInk, "the concave fill's notch");
    expectNear(at(img, 100, 200), kInk, "background");
}

TEST_F(Drawing, ALargeTintedPictureAndWhatItHidesDrawAsTheyDoSmall) {
    // Large enough for textures of their own, the tint's silhouette beside the picture. The lower block hides
    // most of one drawn under it, which still shows beyond its edges.
    open(960, 540);
    auto under = place("block", 300, 200);
    under->setScaleX(8), under->setScaleY(8);
    under->setColorTransform(rt::ColorTransform::tint(0x00ff00, 1));
    auto over = place("block", 340, 260);
    over->setScaleX(8), over->setScaleY(8);
    over->setColorTransform(rt::ColorTransform::tint(0x0000ff, 0.5));
    Raster img = shot();
    // The blocks are 40 x 30 units drawn about their middles: the upper covers 180..500 x 140..380.
    expectNear(at(img, 340, 260), {128, 0, 128}, "the upper block, tinted half blue");
    expectNear(at(img, 340, 377), {128, 0, 128}, "its lower edge");
    expectNear(at(img, 160, 100), kGreen, "the block under it, where it is not hidden");
    expectNear(at(img, 340, 400), kInk, "below both");
}

// A soft picture, made at half the size it is drawn at, keeps its edges where they are and its colour to the edge,
// at either quality.
TEST_F(Drawing, ASoftPictureDrawsLikeASharpOne) {
    open(960, 540);
    auto soft = std::make_shared<rt::PictureSymbol>(*lib->pictures["block"]);
    soft->name = "softblock", soft->soft = true;
    lib->pictures["softblock"] = soft;
    auto sharp = place("block", 300, 200), blurred = place("softblock", 300, 200);
    sharp->setScale(2), blurred->setScale(2);
    for (rt::Quality q : {rt::Quality::medium, rt::Quality::low}) {
        platform->services().host->setQuality(q);
        sharp->setVisible(true), blurred->setVisible(false);
        Raster want = shot();
        sharp->setVisible(false), blurred->setVisible(true);
        Raster got = shot();
        ASSERT_EQ(got.pixels.size(), want.pixels.size());
        int off = 0;
        for (std::size_t i = 0; i < got.pixels.size(); ++i)
            off += got.pixels[i] != want.pixels[i];
        EXPECT_EQ(off, 0) << (q == rt::Quality::low ? "low" : "medium") << " quality";
        expectNear(at(got, 300 - 39, 200), kRed, "at the left edge");
        expectNear(at(got, 300 - 41, 200), kInk, "beyond it");
    }
}

TEST_F(Drawing, AVeryLargePictureMostlyOffScreenStillDrawsWhereItShows) {
    // 3200 px wide, its middle far to the left: only its right end is in view.
    open(960, 540);
    auto wide = place("block", -1200, 270);
    wide->setScaleX(80), wide->setScaleY(4);
    Raster img = shot();
    expectNear(at(img, 200, 270), kRed, "its right end");
    expectNear(at(img, 500, 270), kInk, "beyond it");
}

TEST_F(Drawing, MirroringAndTurningFlipThePictureAboutItsRegistrationPoint) {
    // 1280 x 800 shows the stage at 4/3 with bars above and below; the screenshot is the stage alone.
    open(1280, 800);
    struct Case {
        double scaleX, scaleY, rotation;
        Rgb left, right, upperLeft;  // the flag is blue on the left, green on the right, with a white band on top
    } cases[] = {
        {1, 1, 0, kBlue, kGreen, kWhite},   {-1, 1, 0, kGreen, kBlue, kWhite},  {1, -1, 0, kBlue, kGreen, kBlue},
        {1, 1, 180, kGreen, kBlue, kGreen}, {-1, 1, 180, kBlue, kGreen, kBlue}, {0.5, 1, 0, kBlue, kGreen, kWhite},
    };
    int i = 0;
    for (auto& c : cases) {
        auto p = place("flag", 80 + 150 * i++, 270);
        p->setScaleX(c.scaleX), p->setScaleY(c.scaleY), p->setRotation(c.rotation);
    }
    Raster img = shot();
    ASSERT_EQ(img.width, 1280);
    ASSERT_EQ(img.height, 720);
    const double k = 1280 / 960.0;
    i = 0;
    for (auto& c : cases) {
        double x = 80 + 150 * i++;
        std::string what = "scale " + std::to_string(c.scaleX) + "," + std::to_string(c.scaleY) + " turned " +
                           std::to_string(c.rotation);
        expectNear(at(img, (x - 8) * k, 270 * k), c.left, what + ", left");
        expectNear(at(img, (x + 8) * k, 270 * k), c.right, what + ", right");
        expectNear(at(img, (x - 8) * k, (270 - 15) * k), c.upperLeft, what + ", upper left");
        expectNear(at(img, (x + 30) * k, 270 * k), kInk, what + ", beyond");
    }
}

// Pictures and text made ahead of a clip's frame are the same pixels as those made when first drawn, at every
// scale a growing picture passes through, and a copy made ahead at a finer step does not stand in for another.
TEST(MadeAhead, AClipDrawnAfterAWarmUpLooksAsItDoesWithout) {
    auto lib = std::make_shared<rt::Library>();
    auto flag = std::make_shared<rt::PictureSymbol>();
    flag->name = "flag", flag->file = "shapes.svg", flag->element = "flag", flag->origin = {120, 30};
    lib->pictures["flag"] = flag;
    auto clip = std::make_shared<rt::ClipSymbol>();
    clip->name = "grows", clip->frames = 12;
    clip->labels = {{"big", 12}};
    rt::Placement grow;
    grow.kind = rt::PlacementKind::picture, grow.symbol = "flag", grow.first = 1, grow.last = 12;
    grow.keys = {{1, {480, 270, 0.3, 0.3, 0, 1}}, {12, {480, 270, 2.5, 2.5, 0, 1}}};
    rt::Placement label;
    label.kind = rt::PlacementKind::text, label.text = "Ahead", label.first = 1, label.last = 12;
    label.keys = {{1, {40, 40, 1, 1, 0, 1}}};
    clip->placements = {grow, label};
    lib->clips["grows"] = clip;

    std::vector<Raster> shots[2];
    for (int warmed = 0; warmed < 2; ++warmed) {
        test::TempFolder dir;
        Options o;
        o.headless = true, o.width = 1280, o.height = 720, o.audio = false;
        o.assetRoot = "tests/platform/fixtures";
        o.saveDir = dir.path();
        o.standIns = false;
        std::string error;
        auto platform = Platform::create(o, error);
        ASSERT_TRUE(platform) << error;
        rt::Runtime runtime(lib, platform->services());
        if (warmed) {
            platform->services().host->warmUp("grows", "big");
            for (int i = 0; i < 20; ++i)
                platform->draw(runtime);
        }
        auto c = runtime.makeClip("grows");
        runtime.stage().addChild(c);
        for (int frame = 1; frame <= 12; ++frame) {
            c->gotoAndStop(frame);
            platform->draw(runtime);
            ASSERT_TRUE(platform->screenshot(runtime, dir / "shot.png", error)) << error;
            shots[warmed].push_back(loadPng(dir / "shot.png"));
        }
    }
    for (std::size_t i = 0; i < shots[0].size(); ++i)
        EXPECT_EQ(shots[0][i].pixels, shots[1][i].pixels) << "frame " << i + 1;
}

// A headless platform drawing the fixture's flag, alone on the stage, for the tests of pictures made on the
// maker's thread.
struct FlagScreen {
    test::TempFolder dir;
    std::shared_ptr<rt::Library> lib = std::make_shared<rt::Library>();
    std::unique_ptr<Platform> platform;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<rt::Picture> flag;

    FlagScreen() {
        auto sym = std::make_shared<rt::PictureSymbol>();
        sym->name = "flag", sym->file = "shapes.svg", sym->element = "flag", sym->origin = {120, 30};
        lib->pictures["flag"] = sym;
        Options o;
        o.headless = true, o.width = 960, o.height = 540, o.audio = false;
        o.assetRoot = "tests/platform/fixtures";
        o.saveDir = dir.path();
        std::string error;
        platform = Platform::create(o, error);
        EXPECT_TRUE(platform) << error;
        runtime = std::make_unique<rt::Runtime>(lib, platform->services());
        flag = runtime->makePicture("flag");
        flag->setPosition(480, 270);
        runtime->stage().addChild(flag);
    }
    Raster shot() {
        platform->draw(*runtime);
        std::string error;
        EXPECT_TRUE(platform->screenshot(*runtime, dir / "shot.png", error)) << error;
        return loadPng(dir / "shot.png");
    }
    // Frames until the shot is `want`, for up to two seconds; whether it came.
    bool settlesTo(const Raster& want) {
        for (int i = 0; i < 200; ++i) {
            if (shot().pixels == want.pixels)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

// The flag drawn at `scale` on a fresh screen: made then and there.
Raster flagAt(double scale) {
    FlagScreen s;
    s.flag->setScale(scale);
    return s.shot();
}

// Grown past a step of scale, the picture is first drawn from the copy it has, so the frame does not wait for
// the new one; the new one then shows as a picture drawn at that size from the start.
TEST(MadeAhead, ACopyAtANearScaleStandsInUntilTheNewOneIsMade) {
    Raster want = flagAt(3);
    FlagScreen s;
    s.flag->setScale(2);
    s.shot();
    s.flag->setScale(3);
    EXPECT_NE(s.shot().pixels, want.pixels) << "the first frame at the new size waited for its picture";
    EXPECT_TRUE(s.settlesTo(want));
}

// A picture that waits transparent on the stage and then fades in looks as one shown at once.
TEST(MadeAhead, APictureThatWasTransparentShowsAsOneShownAtOnce) {
    Raster want = flagAt(2.5);
    FlagScreen s;
    s.flag->setScale(2.5);
    s.flag->setAlpha(0);
    for (int i = 0; i < 20; ++i) {
        s.shot();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    s.flag->setAlpha(1);
    EXPECT_EQ(s.shot().pixels, want.pixels);
}

// A picture on the stage that a screen to come shows tinted has its silhouette made on the maker's thread; the tint
// then draws as one whose silhouette was made when first needed.
TEST(MadeAhead, ASilhouetteMadeAheadTintsAsOneMadeOnTheSpot) {
    const rt::ColorTransform dusk{0.5, 0.5, 0.6, 1, 30, 0, 60, 0};
    Raster want;
    {
        FlagScreen fresh;  // one platform at a time
        fresh.flag->setColorTransform(dusk);
        want = fresh.shot();
    }

    FlagScreen s;
    auto clip = std::make_shared<rt::ClipSymbol>();
    clip->name = "dusk", clip->frames = 1;
    rt::Placement pl;
    pl.kind = rt::PlacementKind::picture, pl.symbol = "flag", pl.first = 1, pl.last = 1;
    pl.keys = {{1, {480, 270, 1, 1, 0, 1}}};
    pl.color = dusk;
    clip->placements = {pl};
    s.lib->clips["dusk"] = clip;
    s.shot();
    s.platform->services().host->warmUp("dusk", "1");
    for (int i = 0; i < 20; ++i) {
        s.shot();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    s.flag->setColorTransform(dusk);
    EXPECT_EQ(s.shot().pixels, want.pixels);
}

// A large picture seen by turns in two tints, as a room is while a crowd comes and goes: the second tint draws in
// passes until a copy with it in its pixels comes from the maker's thread, then from that copy. Every frame, and
// back and forth, each tint looks as it did when it was the first.
TEST(MadeAhead, ALargePictureInTwoTintsByTurnsDrawsEachAsWhenItWasTheFirst) {
    const rt::ColorTransform dusk{0.5, 0.5, 0.6, 1, 30, 0, 60, 0}, dawn{0.7, 0.4, 0.3, 1, 70, 50, 0, 0};
    auto firstIn = [](const rt::ColorTransform& ct) {
        FlagScreen fresh;
        fresh.flag->setScale(8);
        fresh.flag->setColorTransform(ct);
        return fresh.shot();
    };
    const Raster wantDusk = firstIn(dusk), wantDawn = firstIn(dawn);

    FlagScreen s;
    s.flag->setScale(8);
    s.flag->setColorTransform(dusk);
    EXPECT_EQ(s.shot().pixels, wantDusk.pixels);
    s.flag->setColorTransform(dawn);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(s.shot().pixels, wantDawn.pixels) << "frame " << i << " in the second tint";
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    for (int turn = 0; turn < 2; ++turn) {
        s.flag->setColorTransform(dusk);
        EXPECT_EQ(s.shot().pixels, wantDusk.pixels) << "turn " << turn;
        s.flag->setColorTransform(dawn);
        EXPECT_EQ(s.shot().pixels, wantDawn.pixels) << "turn " << turn;
    }
}

}  // namespace
}  // namespace qm::platform
