// The driver: scripts, values, presses, and runs that fail where they should.

#include <gtest/gtest.h>

#include <sstream>

#include "drive/driver.h"

namespace qm::test {
namespace {

// Uses EXPECT because ASSERT cannot return from a function that yields a value. A failed open
// therefore comes back as null, and each test must stop on it with ASSERT_TRUE before using the
// driver.
std::unique_ptr<drive::Driver> openDriver(drive::DriverOptions opts = {}) {
    std::string error;
    auto d = drive::Driver::open(opts, error);
    EXPECT_TRUE(d) << error;
    return d;
}

// The whole output is compared, so the commands other than print must write nothing. It also pins
// the formats: 12.5 keeps its fraction, and a visible clip reads 1.
TEST(Driver, RunsAScriptAndPrintsValues) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    std::ostringstream out;
    std::string error;
    std::istringstream script(
        "# a comment\n"
        "frames 3\n"
        "set trans.x 12.5\n"
        "print trans.x trans.visible mapx\n"
        "key tap Space\n"
        "pointer down 10 10 1\n"
        "pointer up 10 10 1\n"
        "press 480 270\n"
        "focus lost\n"
        "focus regained\n"
        "until mapx 3 300\n"
        "until cautionx.frame 47 300\n");
    ASSERT_TRUE(d->run(script, out, error)) << error;
    EXPECT_EQ(out.str(), "trans.x=12.5\ntrans.visible=1\nmapx=1\n");
}

TEST(Driver, BadLinesAndFailedWaitsSayWhere) {
    struct Case {
        const char* script;
        const char* says;
    } cases[] = {
        {"frames 1\nfly away\n", "t:2: unknown command 'fly'"},
        {"key down Hyper\n", "t:1: unknown key"},
        {"until trans.frame 999999 5\n", "after 5 frames"},
        {"print nosuchfield\n", "no value named 'nosuchfield'"},
        {"press nowhere.at.all\n", "no clip 'nowhere.at.all'"},
        {"play trans nolabel\n", "has no label 'nolabel'"},
        {"frames -2\n", "frames needs a count"},
    };
    // Each case gets a fresh driver, so state left by one cannot decide the next. The script name
    // "t" passed to run() gives the "t:2:" prefix, and only a part of the message has to match.
    for (auto& c : cases) {
        auto d = openDriver();
        ASSERT_TRUE(d);
        std::ostringstream out;
        std::string error;
        std::istringstream script(c.script);
        EXPECT_FALSE(d->run(script, out, error, "t")) << c.script;
        EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
    }
}

// The fault is raised outside exec(), yet the next command must report it.
TEST(Driver, AFaultOfTheGameFailsTheRun) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    d->root().child("nothing-here").setX(3);  // what a game script addressing a missing child does
    std::ostringstream out;
    std::string error;
    EXPECT_FALSE(d->exec("frames 1", out, error));
    EXPECT_NE(error.find("nothing-here"), std::string::npos) << error;
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameRun) {
    std::string outputs[2];
    for (auto& o : outputs) {
        drive::DriverOptions opts;
        opts.seed = 99;
        auto d = openDriver(opts);
        ASSERT_TRUE(d);
        std::ostringstream out;
        std::string error;
        std::istringstream script("frames 80\nprint trans.frame mapx cautionx.frame\n");
        ASSERT_TRUE(d->run(script, out, error)) << error;
        // One more random number is drawn after the script, so runs that used the generator
        // differently can be told apart even when their printed values agree.
        out << d->runtime().random();
        o = out.str();
    }
    EXPECT_EQ(outputs[0], outputs[1]);
}

}  // namespace
}  // namespace qm::test
