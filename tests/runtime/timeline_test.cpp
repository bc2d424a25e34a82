// Timelines: jumps, frame scripts, spans of placed children and the order of a tick.

#include <string>
#include <tuple>
#include <vector>

#include "support/runtime_fixture.h"

namespace qm::test {
namespace {

using rt::Clip;

class TimelineTest : public RuntimeTest {
  protected:
    std::vector<std::string> log;

    void SetUp() override {
        // "kid": 3 frames whose frame 1 logs; "host": 10 frames with labels, a kid on frames 4-6 and
        // another on 8-10 under the same name, and a "keeper" over the whole timeline.
        auto& kid = build.clip("kid", 3);
        (void)kid;
        auto& host = build.clip("host", 10);
        host.labels = {{"a", 1}, {"b", 4}, {"c", 8}};
        LibraryBuilder::place(host, "k", "kid", 4, 6);
        LibraryBuilder::place(host, "k", "kid", 8, 10);
        LibraryBuilder::place(host, "keeper", "kid", 1, 10);
        start();
        rt->bindScript("kid", 1, [this](Clip& c) { log.push_back("kid1:" + c.name); });
        for (int f : {1, 4, 5, 8, 10}) {
            rt->bindScript("host", f, [this, f](Clip&) { log.push_back("host" + std::to_string(f)); });
        }
    }

    std::shared_ptr<Clip> onStage(const std::string& sym) {
        auto c = rt->makeClip(sym);
        rt->stage().addChild(c);
        return c;
    }
};

TEST_F(TimelineTest, JumpBuildsChildrenThenRunsTheirFirstFrameThenTheTarget) {
    auto host = onStage("host");
    log.clear();
    host->gotoAndStop("b");
    ASSERT_NE(host->find("k"), nullptr) << "children of the target frame exist when the jump returns";
    EXPECT_EQ(log, (std::vector<std::string>{"kid1:k", "host4"}));
    log.clear();
    host->gotoAndStop(4);  // the frame already shown: no script, nothing reset
    EXPECT_TRUE(log.empty());
    host->gotoAndStop(99);  // past the end clamps
    EXPECT_EQ(host->currentFrame(), 10);
    host->gotoAndStop("c");
    host->gotoAndStop("a");  // the last label played wins
    EXPECT_EQ(host->currentFrame(), 1);
    EXPECT_EQ(host->currentLabel(), "a");
}

TEST_F(TimelineTest, AJumpFromInsideAScriptRunsTheNewScriptRightAfter) {
    rt->bindScript("host", 5, [this](Clip& c) {
        c.gotoAndStop(8);
        log.push_back("after jump, frame " + std::to_string(c.currentFrame()));
    });
    auto host = onStage("host");
    host->gotoAndStop(5);
    // Frame 8's children appear inside the jump; frame 8's script waits for frame 5's to end.
    EXPECT_EQ(log, (std::vector<std::string>{"kid1:keeper", "host1", "kid1:k", "host5", "kid1:k", "after jump, frame 8",
                                             "host8"}));
}

TEST_F(TimelineTest, PlayingLoopsFromTheLastFrameAndKeepsSpanChildren) {
    auto host = onStage("host");
    host->play();
    auto* keeper = host->find("keeper");
    keeper->setX(42);  // what code sets on a child lasts while its parent loops within the span
    for (int i = 0; i < 9; ++i)
        rt->tick();
    EXPECT_EQ(host->currentFrame(), 10);
    rt->tick();
    EXPECT_EQ(host->currentFrame(), 1);
    EXPECT_EQ(host->find("keeper"), keeper);
    EXPECT_EQ(keeper->x(), 42);
}

TEST_F(TimelineTest, AChildThatCodeTakesAwayComesBackOnTheNextFrameWhereTheTimelineChangesNothing) {
    auto host = onStage("host");
    host->play();
    rt->tick();
    ASSERT_EQ(host->currentFrame(), 2);
    auto* keeper = host->find("keeper");
    ASSERT_NE(keeper, nullptr);
    host->removeChild(*keeper);
    rt->tick();  // to frame 3: no span begins or ends there, and the keeper is still
    ASSERT_EQ(host->currentFrame(), 3);
    EXPECT_NE(host->find("keeper"), nullptr) << "the span still holds it, so the timeline makes it again";
    auto* back = host->find("keeper");
    rt->tick();
    EXPECT_EQ(host->find("keeper"), back) << "and keeps that one";
}

TEST_F(TimelineTest, TheSameNameOnTwoSpansIsTwoObjects) {
    auto host = onStage("host");
    host->gotoAndStop(5);
    auto* first = host->find("k");
    first->setVisible(false);
    host->gotoAndStop(7);
    EXPECT_EQ(host->find("k"), nullptr);
    host->gotoAndStop(9);
    ASSERT_NE(host->find("k"), nullptr);
    EXPECT_TRUE(host->find("k")->visible()) << "a new object, not the one hidden before";
    // A fresh instance of a symbol starts new as well.
    auto again = rt->makeClip("host");
    EXPECT_NE(again->find("keeper"), host->find("keeper"));
}

TEST_F(TimelineTest, TimelinesAdvanceWhileHiddenAndNewChildrenWaitForTheNextTick) {
    auto host = onStage("host");
    host->setVisible(false);
    host->gotoAndPlay(3);
    rt->tick();
    EXPECT_EQ(host->currentFrame(), 4) << "hidden clips still play";
    auto* k = static_cast<Clip*>(host->find("k"));
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->currentFrame(), 1) << "a child made during the advance starts on frame 1 and moves next tick";
    rt->tick();
    EXPECT_EQ(k->currentFrame(), 2);
}

TEST_F(TimelineTest, AClipCanRemoveItselfFromItsOwnScriptAndHandler) {
    auto host = onStage("host");
    rt->bindScript("host", 10, [](Clip& c) { c.removeFromParent(); });
    std::weak_ptr<Clip> weak = host;
    host->gotoAndPlay(9);
    host.reset();
    rt->tick();  // frame 10's script removes the clip while it runs
    EXPECT_TRUE(weak.expired());
    auto other = onStage("host");
    rt->addFrameHandler("gone", [this] {
        if (auto* c = rt->stage().find(""))
            c->removeFromParent();
        rt->removeFrameHandler("gone");
    });
    other.reset();
    rt->tick();
    EXPECT_TRUE(rt->stage().children().empty());
    EXPECT_FALSE(rt->hasFrameHandler("gone"));
}

TEST_F(TimelineTest, AScriptMidTickStartsOrTakesAwayClipsFurtherOnThatTickAndTheTreeIsSeenAfresh) {
    rt->bindScript("kid", 2, [this](Clip& c) { log.push_back("kid2:" + c.name); });
    auto first = onStage("kid");
    first->name = "first";
    auto later = onStage("kid");
    later->name = "later";
    auto gone = onStage("kid");
    gone->name = "gone";
    later->stop();
    std::weak_ptr<Clip> weakGone = gone;
    gone.reset();
    rt->bindScript("kid", 2, [this](Clip& c) {
        auto* g = rt->stage().find("gone");
        if (c.name != "first" || !g)
            return;
        static_cast<Clip*>(rt->stage().find("later"))->play();
        g->removeFromParent();
    });
    log.clear();
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"kid2:first", "kid2:later"}))
        << "a clip started by an earlier one moves on the same tick; one taken away does not";
    EXPECT_TRUE(weakGone.expired());

    // A clip put into a box already on the stage, and a clip moved to the front, are seen on the next tick.
    auto box = rt->makeEmptyClip();
    rt->stage().addChild(box);
    rt->tick();
    auto inBox = rt->makeClip("kid");
    inBox->name = "inBox";
    box->addChild(inBox);
    log.clear();
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"kid1:first", "kid1:later", "kid2:inBox"}));
    rt->stage().bringToFront(*first);
    log.clear();
    rt->tick();
    EXPECT_EQ(log, (std::vector<std::string>{"kid2:later", "kid2:first"}));
}

TEST_F(TimelineTest, MissingLabelsAndChildrenAreFaultsButOptionalLookupsAreNot) {
    expectFaults = true;
    auto host = onStage("host");
    EXPECT_EQ(host->find("nothing"), nullptr);
    EXPECT_TRUE(rt->faults().empty());
    host->gotoAndStop("nolabel");
    EXPECT_EQ(host->currentFrame(), 1) << "a missing label does nothing";
    host->clip("nothing").gotoAndStop(3);  // lands on a throwaway clip
    host->at("keeper.deeper").setX(5);
    ASSERT_EQ(rt->faults().size(), 3u);
    EXPECT_NE(rt->faults()[0].find("nolabel"), std::string::npos);
    EXPECT_NE(rt->faults()[2].find("keeper.deeper"), std::string::npos);
}

TEST_F(TimelineTest, FrameActionsFromTheFileRunBeforeBoundScripts) {
    auto& sym = const_cast<rt::ClipSymbol&>(*build.lib->clip("host"));
    sym.actions[5] = {{rt::FrameAction::Kind::gotoAndPlay, "c"}};
    sym.actions[8] = {{rt::FrameAction::Kind::stop, ""}};
    auto host = onStage("host");
    host->gotoAndPlay(4);
    log.clear();
    rt->tick();  // 5 jumps to 8, which stops
    EXPECT_EQ(host->currentFrame(), 8);
    EXPECT_FALSE(host->isPlaying());
    // The file's jump on frame 5 runs first (building frame 8's child), then frame 5's bound script.
    EXPECT_EQ(log, (std::vector<std::string>{"kid1:k", "host5", "host8"}));
}

TEST_F(TimelineTest, KeysMoveChildrenUntilCodeTakesAProperty) {
    auto& sym = build.clip("mover", 11);
    auto& pl = LibraryBuilder::place(sym, "m", "kid", 1, 11);
    pl.keys.resize(2);
    pl.keys[1].frame = 11;
    pl.keys[1].pose.x = 100;
    pl.keys[1].pose.y = 50;
    start();
    auto c = onStage("mover");
    c->gotoAndStop(6);
    auto* m = c->find("m");
    EXPECT_DOUBLE_EQ(m->x(), 50);
    EXPECT_DOUBLE_EQ(m->y(), 25);
    m->setX(7);
    c->gotoAndStop(11);
    EXPECT_DOUBLE_EQ(m->x(), 7) << "code set the position, so the timeline no longer moves it";
    EXPECT_DOUBLE_EQ(m->y(), 25);
}

TEST_F(TimelineTest, AChildTakesItsKeyedPoseWhicheverWayTheFramesGo) {
    // x: 0 at frame 1, 20 at 3, 60 at 7 and held there (a step) until 100 at 12.
    auto& sym = build.clip("walker", 12);
    auto& pl = LibraryBuilder::place(sym, "w", "kid", 1, 12);
    pl.keys.resize(4);
    for (auto [i, frame, x] : {std::tuple{1, 3, 20.0}, {2, 7, 60.0}, {3, 12, 100.0}})
        pl.keys[i].frame = frame, pl.keys[i].pose.x = x;
    pl.keys[2].ease = rt::Ease::step;
    start();
    auto expected = [](int f) { return f <= 7 ? 10.0 * (f - 1) : f < 12 ? 60.0 : 100.0; };
    auto c = onStage("walker");
    c->start();
    for (int f = 1; f <= 24; ++f) {
        int frame = (f - 1) % 12 + 1;
        ASSERT_EQ(c->currentFrame(), frame);
        EXPECT_DOUBLE_EQ(c->find("w")->x(), expected(frame)) << "playing, frame " << frame;
        rt->tick();
    }
    for (int frame : {12, 2, 9, 3, 3, 7, 1, 11, 6, 8, 4}) {
        c->gotoAndStop(frame);
        EXPECT_DOUBLE_EQ(c->find("w")->x(), expected(frame)) << "jumped to frame " << frame;
    }
}

}  // namespace
}  // namespace qm::test
