// Hit tests, press dispatch, handlers, the interval timer and the random source.

#include <cmath>
#include <string>
#include <vector>

#include "support/runtime_fixture.h"

namespace qm::test {
namespace {

using rt::EventType;

// Gives each test a started runtime and one kind of picture, "box", whose known 10 by 10 area lets
// the tests below work out by hand where an edge lies.
class InputTest : public RuntimeTest {
  protected:
    void SetUp() override {
        build.picture("box");  // paints 0..10 x 0..10 around its registration point
        art.boxes["box"] = {0, 0, 10, 10};
        start();
    }
    // Places a fresh box in the parent's own coordinates, so the parent's scale and rotation still
    // apply. The boxes share one picture name, so a test that has to tell them apart sets their
    // names itself.
    std::shared_ptr<rt::Picture> box(rt::DisplayObject& parent, double x, double y) {
        auto p = rt->makePicture("box");
        p->setPosition(x, y);
        parent.addChild(p);
        return p;
    }
};

TEST_F(InputTest, HitTestsHonourNestedTransformsAndIgnoreVisibility) {
    auto holder = rt->makeEmptyClip();
    rt->stage().addChild(holder);
    holder->setPosition(100, 100);
    holder->setScale(2);
    auto b = box(*holder, 10, 0);  // stage box 120..140 x 100..120
    b->setVisible(false);
    holder->setVisible(false);
    struct Case {
        double scaleX, rotation, px, py;
        bool hit;
    } cases[] = {
        {1, 0, 125, 105, true},      // nested scale
        {1, 0, 141, 105, false},     //
        {-1, 0, 70, 105, true},      // mirrored: the box lies left of the holder
        {-1, 0, 125, 105, false},    //
        {1, 90, 95, 125, true},      // rotated a quarter turn clockwise: x runs down
        {0, 0, 100, 105, false},     // zero width has no area
        {1, 0, 120.5, 119.9, true},  // positions are doubles
    };
    for (auto& c : cases) {
        holder->setScaleX(2 * c.scaleX);
        holder->setRotation(c.rotation);
        EXPECT_EQ(b->hitTestPoint(c.px, c.py, true), c.hit)
            << c.scaleX << " " << c.rotation << " " << c.px << "," << c.py;
        // The flag makes no difference for a box that fills its whole area, so both forms must
        // agree in every case.
        EXPECT_EQ(b->hitTestPoint(c.px, c.py, false), c.hit);
    }
    // Puts the holder back to plain scale 2, so the object tests don't depend on which case stands
    // last in the table.
    holder->setScaleX(2);
    holder->setRotation(0);
    // Spans 135..145 x 115..125 and so overlaps the first box by 5 each way; moved to 141 it
    // starts just past the edge at 140.
    auto other = box(rt->stage(), 135, 115);
    EXPECT_TRUE(b->hitTestObject(*other));
    other->setX(141);
    EXPECT_FALSE(b->hitTestObject(*other));
    holder->setScaleX(0);
    // The flattened box lies on x = 100, inside the other's 99..109, so a bare comparison of edges
    // would report an overlap here.
    other->setX(99);
    EXPECT_FALSE(b->hitTestObject(*other)) << "a zero-width box overlaps nothing";
}

TEST_F(InputTest, APressGoesToTheTopmostShownTargetThenItsParentsThenTheStage) {
    std::vector<std::string> log;
    auto panel = rt->makeEmptyClip();
    panel->name = "panel";
    rt->stage().addChild(panel);
    auto under = box(*panel, 0, 0);
    under->name = "under";
    auto over = box(*panel, 0, 0);
    over->name = "over";
    // The casts give the braced list one element type, which the loop needs to deduce it. Each
    // entry logs the listening object, then the event's target.
    for (rt::DisplayObject* o :
         {static_cast<rt::DisplayObject*>(under.get()), static_cast<rt::DisplayObject*>(over.get()),
          static_cast<rt::DisplayObject*>(panel.get()), &rt->stage()}) {
        o->listen(EventType::pointerDown, "log",
                  [&log, o](rt::Event& e) { log.push_back(o->name + "<" + e.target->name); });
    }
    rt->pointerDown({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"over<over", "panel<over", "stage<over"}));

    // Only the log is cleared between steps. Changes to the objects add up: "over" stays hidden
    // from its step on, which leaves "under" as the box to hit.
    log.clear();
    over->setAlpha(0);  // opacity 0 still takes presses
    rt->pointerDown({5, 5});
    EXPECT_EQ(log.front(), "over<over");

    log.clear();
    over->setVisible(false);  // hidden does not
    rt->pointerDown({5, 5});
    EXPECT_EQ(log.front(), "under<under");

    log.clear();
    under->mouseEnabled = false;  // nor does one that takes no input: the press falls to the stage
    rt->pointerDown({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"stage<stage"}));

    log.clear();
    under->mouseEnabled = true;
    // The target itself changes, not just the path: the stage also sees "panel" as the target,
    // where before it saw the box.
    panel->mouseChildren = false;  // the panel takes presses for its children
    rt->pointerDown({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"panel<panel", "stage<panel"}));

    log.clear();
    panel->listen(EventType::pointerDown, "stopper", [](rt::Event& e) { e.stop(); });
    rt->pointerDown({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"panel<panel"})) << "a stopped event goes no further";
}

TEST_F(InputTest, TouchesAlsoPressInTouchModeAndRollOutIsAnEvent) {
    auto b = box(rt->stage(), 0, 0);
    std::vector<std::string> log;
    auto note = [&log](const char* what) {
        return [&log, what](rt::Event& e) { log.push_back(what + std::to_string(e.finger)); };
    };
    b->listen(EventType::touchBegin, "t", note("touch"));
    b->listen(EventType::pointerDown, "p", note("press"));
    b->listen(EventType::rollOut, "o", note("out"));
    rt->touchBegin({5, 5}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"touch3"}));
    // With the mode on, one touch yields two events in a fixed order, the touch and then the
    // press, both carrying the same finger number.
    rt->touchMode = true;
    rt->touchBegin({5, 5}, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"touch3", "touch4", "press4"}));
    log.clear();
    // The move names no finger, so the roll-out reports 0 although finger 4 touched last.
    rt->pointerMove({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"out0"}));
}

TEST_F(InputTest, HandlersRunInOrderOnceEachWithChangesTakingEffectNextTick) {
    std::vector<std::string> log;
    // This runs on both ticks, so the second one adds "late" again; that add must change nothing,
    // or the name would be listed twice.
    rt->addFrameHandler("a", [&] {
        log.push_back("a");
        rt->addFrameHandler("late", [&] { log.push_back("late"); });
        rt->removeFrameHandler("b");
    });
    rt->addFrameHandler("b", [&] { log.push_back("b"); });
    rt->addFrameHandler("a", [&] { log.push_back("a twice"); });  // a second add does nothing
    rt->removeFrameHandler("absent");
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a"})) << "b was removed during the tick, late added during it";
    log.clear();
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(rt->frameHandlerNames(), (std::vector<std::string>{"a", "late"}));
}

TEST_F(InputTest, TheIntervalTimerCanTickSeveralTimesAFrameAndStopsFromItsOwnTick) {
    int ticks = 0;
    std::uint32_t id = 0;
    // The callback captures the id by reference because the number is only known once setInterval
    // has returned.
    id = rt->setInterval(10, [&] {
        if (++ticks == 5)
            rt->clearInterval(id);
    });
    // 33.3 holds three whole periods of 10, and the remaining 3.3 is not enough for a fourth tick.
    rt->advanceClock(33.3);
    EXPECT_EQ(ticks, 3);
    // Time for about ten more ticks, but the fifth clears the timer, so the rest of this same
    // advance must not fire.
    rt->advanceClock(100);
    EXPECT_EQ(ticks, 5);
    EXPECT_FALSE(rt->intervalRunning(id));
}

TEST_F(InputTest, OneSeedGivesOneSequence) {
    rt->seed(7);
    std::vector<double> a, b;
    for (int i = 0; i < 5; ++i)
        a.push_back(rt->random());
    rt->seed(7);
    for (int i = 0; i < 5; ++i)
        b.push_back(rt->random());
    EXPECT_EQ(a, b);
    for (double u : a)
        EXPECT_TRUE(u >= 0 && u < 1);
    // Both ends of the range can be drawn: a value just under 1 gives the upper bound and never 6,
    // and 0 gives the lower.
    EXPECT_EQ(rt::wholeRandom(0.999999, 1, 5), 5);
    EXPECT_EQ(rt::wholeRandom(0.0, 1, 5), 1);
}

TEST_F(InputTest, TweensMoveAPropertyOverFrames) {
    auto b = box(rt->stage(), 0, 0);
    bool done = false;
    // From 0 to 100 over 4 frames is 25 a tick, so the first tick already moves the box and the
    // fourth lands on 100 and calls the callback.
    rt->tween(*b, rt::Runtime::Prop::x, 100, 4, rt::Ease::linear, [&] { done = true; });
    rt->tick();
    EXPECT_DOUBLE_EQ(b->x(), 25);
    for (int i = 0; i < 3; ++i)
        rt->tick();
    EXPECT_DOUBLE_EQ(b->x(), 100);
    EXPECT_TRUE(done);
}

TEST_F(InputTest, TintReplacesTheColourTransform) {
    auto ct = rt::ColorTransform::tint(0xe8364f, 0.5);
    EXPECT_DOUBLE_EQ(ct.rm, 0.5);
    // The red byte 0xe8 is 232, so half strength adds 116 to a channel scaled by 0.5.
    EXPECT_DOUBLE_EQ(ct.ro, 0xe8 * 0.5);
    // At strength 0 even white must add nothing and leave the multiplier at 1. Half strength alone
    // could not show whether the multiplier is the strength or what remains of it.
    EXPECT_TRUE(rt::ColorTransform::tint(0xffffff, 0).identity());
}

}  // namespace
}  // namespace qm::test
