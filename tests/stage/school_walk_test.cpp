// The night school walked by real input.

#include "support/school_walk.h"

namespace qm::test {
namespace {

TEST(SchoolWalk, Probe) {
    SchoolWalk w;
    ASSERT_TRUE(w.night(1));
    std::cerr << w.run(
        "print qmap bg.char.x bg.char.y stopall startstage lockmovement actionshow poweron tutorialx hp\n");
    w.run("shot /tmp/walk/n1.png\n");
    w.run("key down D\nframes 40\nkey up D\nframes 5\nprint bg.char.x actionshow\n");
}

}  // namespace
}  // namespace qm::test
