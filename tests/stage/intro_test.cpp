// Stage 0's first part played by the keyboard and by touch: the walk to the school, the figure that follows, and the
// closing scare that ends the part.

#include <gtest/gtest.h>

#include <sstream>

#include "support/drive_script.h"

namespace qm::test {
namespace {

TEST(IntroStage, TheWalkToTheSchoolEndsInTheScare) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    EXPECT_EQ(runScript(*d, "until mapx 3\nstage 0\nframes 2\nprint mapx intropart lockjump bg.char.x\n"),
              "mapx=5\nintropart=2\nlockjump=2\nbg.char.x=100\n");
    // Jumping is locked on this part; walking right is all there is.
    std::string standing = runScript(*d, "print bg.char.y\n");
    EXPECT_EQ(runScript(*d, "key tap W\nframes 2\nprint bg.char.y\n"), standing);
    EXPECT_EQ(runScript(*d, "key down D\nuntil sedoactive 3 400\nprint sedoactive\n"), "sedoactive=3\n");
    EXPECT_EQ(runScript(*d, "frames 30\nprint sedoanimation\n"), "sedoanimation=2\n") << "the figure follows";
    EXPECT_EQ(runScript(*d, "until sedoactive 6 600\nprint stopall\n"), "stopall=2\n") << "held at the school gate";
    EXPECT_FALSE(d->runtime().hasFrameHandler("eFrame")) << "the stage's handlers are gone for the scare";
    runScript(*d, "key up D\nuntil sedotimer 412 450\n");
    auto* scare = d->root().findPath("jumpscarego");
    ASSERT_TRUE(scare && scare->kind() == rt::DisplayObject::Kind::clip);
    EXPECT_EQ(static_cast<rt::Clip*>(scare)->currentLabel(), "jumpscare0");
    EXPECT_EQ(runScript(*d, "until winner 3 400\nprint sedotimer\n"), "sedotimer=750\n");
    EXPECT_EQ(d->root().findPath("bg"), nullptr) << "exitmap took the stage down";
    EXPECT_EQ(static_cast<rt::Clip&>(d->root()).currentLabel(), "cutscene") << "on to the prologue";
    for (const char* stageHandler : {"sedowalk2", "sedoai", "eyesevent", "eFrame"})
        EXPECT_FALSE(d->runtime().hasFrameHandler(stageHandler)) << stageHandler << " outlived the stage";
}

// What a stage left half-way leaves behind must not reach the next one: the download lengthening of a night,
// the scripted walk's step, the crasher's runs, the computer's errand state.
TEST(IntroStage, EveryEntryStartsTheNightsCountersAndTheScriptedWalkAfresh) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    runScript(*d,
              "until mapx 3\nset addtimex 70\nset sedoactive 4\nset crashertimes 1\nset taskready 3\n"
              "set checkpointpower 3\nset bathmontimer 40\n");
    EXPECT_EQ(runScript(*d,
                        "stage 0\nframes 1\nprint addtimex sedoactive crashertimes taskready checkpointpower "
                        "bathmontimer\n"),
              "addtimex=0\nsedoactive=1\ncrashertimes=5\ntaskready=1\ncheckpointpower=1\nbathmontimer=0\n");
}

TEST(IntroStage, OneFingerOnThePressLayerWalksToTheScare) {
    drive::DriverOptions o;
    o.touch = true;
    auto d = openDriver(o);
    ASSERT_TRUE(d);
    // A second finger on the jump button does nothing here: jumping is locked on this part.
    EXPECT_EQ(runScript(*d,
                        "until mapx 3\nstage 0\nframes 2\npointer down 700 300 1\nuntil sedoactive 3 400\n"
                        "pointer down 860 416 2\npointer up 860 416 2\nframes 2\nprint walking onground\n"
                        "until sedoactive 6 800\nuntil winner 3 800\nprint intropart\n"),
              "walking=2\nonground=1\nintropart=2\n");
    EXPECT_EQ(static_cast<rt::Clip&>(d->root()).currentLabel(), "cutscene");
}

}  // namespace
}  // namespace qm::test
