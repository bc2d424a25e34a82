// The clip file reader: the format's sugar (labels by length, spans, repeats, language frames, puppets)
// and its error messages.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include "app/session.h"
#include "platform/platform.h"

namespace qm::test {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own holding one small picture, p.svg. A test writes its files
// with write(), then calls load(), which returns null and fills the error text when the files are
// faulty. Files stay between loads within a test, so a later load sees the earlier ones too unless
// they are written over.
class LoaderTest : public ::testing::Test {
  protected:
    fs::path dir;
    void SetUp() override {
        // The test's name is part of the path, so two tests of this fixture do not share files.
        // What an interrupted run left there is removed before the folder is made.
        dir = fs::temp_directory_path() /
              ("qm-loader-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "p.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><g id="a"><rect width="10" height="10"/></g></svg>)";
    }
    void TearDown() override { fs::remove_all(dir); }
    void write(const std::string& name, const std::string& body) {
        std::ofstream(dir / name) << "<library>\n" << body << "\n</library>\n";
    }
    std::shared_ptr<const rt::Library> load(std::string& error) {
        // The built folder lies inside the test's own, so TearDown removes it as well.
        return platform::loadLibrary(dir, dir / "built", error);
    }
};

TEST_F(LoaderTest, ClipSugarBecomesSpansKeysAndLabels) {
    write("a.clip", R"(
<picture name="pic" file="p.svg" element="a" origin="5 10" scale="0.5"/>
<clip name="door" autoplay="no">
  <label name="shut" length="3"/>
  <label name="open" length="5"/>
  <do frame="open" action="goto shut"/>
  <do frame="8" action="call doorclosed"/>
  <place name="panel" picture="pic" x="1" y="2"/>
  <frame label="open"><place name="glow" picture="pic" alpha="0.5"><key frame="6" alpha="1" ease="out"/></place></frame>
  <repeat count="3" dx="100" start="2"><place name="lamp{i}" picture="pic" x="10"/></repeat>
  <strip picture="pic" width="5000" y="400"/>
  <shape name="hitbox" visible="no"><rect x="0" y="0" w="20" h="30"/><poly points="0,0 10,0 5,8"/></shape>
</clip>
<clip name="page" lang="yes">
  <text name="title" en="Options" ja="オプション" size="24" color="#ffab45"/>
  <text name="note" text="v1"/>
</clip>)");
    std::string error;
    auto lib = load(error);
    // The pointer is used right below, so the test has to stop here on a failed load; the loader's
    // message says why.
    ASSERT_TRUE(lib) << error;
    auto* door = lib->clip("door");
    ASSERT_TRUE(door);
    // No frame count is given: the labels' lengths add up to it, 3 + 5 = 8, and "open" starts
    // right after "shut", at frame 4.
    EXPECT_EQ(door->frames, 8);
    EXPECT_FALSE(door->autoplay);
    EXPECT_EQ(door->labelFrame("open"), 4);
    ASSERT_EQ(door->actions.at(4).size(), 1u);
    EXPECT_EQ(door->actions.at(4)[0].kind, rt::FrameAction::Kind::gotoAndPlay);
    // The panel, the glow, three lamps, the strip and the hitbox, in file order; the indexes below
    // rely on that order.
    ASSERT_EQ(door->placements.size(), 7u);
    const auto& glow = door->placements[1];
    // A placement inside the frame of a label lasts as long as the label: five frames from 4, so 4
    // to 8.
    EXPECT_EQ(glow.first, 4);
    EXPECT_EQ(glow.last, 8);
    EXPECT_DOUBLE_EQ(glow.poseAt(6).alpha, 1);
    EXPECT_DOUBLE_EQ(glow.poseAt(4).alpha, 0.5);
    // The repeat starts counting at 2, so the copies are lamp2, lamp3 and lamp4 at indexes 2 to 4.
    // The shift counts copies, not the number in the name: lamp3 is the second copy and stands at
    // 10 + 1 * 100 = 110.
    EXPECT_EQ(door->placements[3].name, "lamp3");
    EXPECT_DOUBLE_EQ(door->placements[3].poseAt(1).x, 110);
    EXPECT_EQ(door->placements[5].kind, rt::PlacementKind::strip);
    EXPECT_FALSE(door->placements[6].visible);
    EXPECT_EQ(door->placements[6].parts.size(), 2u);
    EXPECT_DOUBLE_EQ(lib->picture("pic")->scale, 0.5);

    auto* page = lib->clip("page");
    // A clip with lang has frame 1 for English and frame 2 for Japanese. The title turns into two
    // placements of one frame each, the note stays one, which makes three.
    ASSERT_EQ(page->placements.size(), 3u);
    EXPECT_EQ(page->frames, 2);
    EXPECT_EQ(page->placements[0].text, "Options");
    EXPECT_EQ(page->placements[0].last, 1);
    EXPECT_EQ(page->placements[1].text, "オプション");
    EXPECT_EQ(page->placements[1].first, 2);
    EXPECT_EQ(page->placements[2].last, 2) << "a text the same in both languages spans both frames";
}

TEST_F(LoaderTest, RigBonesCarryTheirChildrenAndStretchesMakeLabels) {
    write("rig.clip", R"(
<picture name="pic" file="p.svg"/>
<skeleton name="leg"><bone name="root"/><bone name="thigh" parent="root" y="-40"/><bone name="foot" parent="thigh" y="20"/></skeleton>
<pose name="leg.rest" skeleton="leg"/>
<pose name="leg.kick" skeleton="leg"><bone name="thigh" r="-90"/><bone name="foot" frame="3"/></pose>
<motion name="leg.swing" skeleton="leg" length="4"><key t="0" pose="leg.rest"/><key t="2" pose="leg.kick"/></motion>
<clip name="footclip" frames="3" autoplay="no"><place picture="pic"/></clip>
<rig name="kicker" skeleton="leg" frames="20">
  <part bone="thigh" name="thigh" picture="pic"/>
  <part bone="foot" name="foot" clip="footclip"/>
  <stretch label="still" from="1" to="4" pose="leg.rest"/>
  <stretch label="swing" length="8" motion="leg.swing"/>
  <stretch label="kicked" length="4" pose="leg.kick"/>
  <do frame="12" action="goto swing"/>
</rig>)");
    std::string error;
    auto lib = load(error);
    ASSERT_TRUE(lib) << error;
    auto* rig = lib->clip("kicker");
    ASSERT_TRUE(rig);
    // The stretches cover frames 1-4, 5-12 and 13-16; the rig's own count of 20 leaves 17-20 with
    // no stretch.
    EXPECT_EQ(rig->frames, 20);
    EXPECT_EQ(rig->labelFrame("swing"), 5);
    const auto& foot = rig->placements[1];
    // The root has no part but still counts in the chain: at rest the foot stands at the thigh's
    // -40 plus its own 20, so y is -20.
    EXPECT_NEAR(foot.poseAt(1).x, 0, 1e-9);
    EXPECT_NEAR(foot.poseAt(1).y, -20, 1e-9);
    // Frame 7 is t=2 of the swing: the thigh turned a quarter back carries the foot to its left.
    EXPECT_NEAR(foot.poseAt(7).x, 20, 1e-9);
    EXPECT_NEAR(foot.poseAt(7).y, -40, 1e-9);
    // The thigh's angle is blended, not the foot's position: at -45 degrees x is about 14.14,
    // where a straight line from 0 to 20 would give 10.
    EXPECT_NEAR(foot.poseAt(6).x, 20 * std::sin(M_PI / 4), 1e-9) << "halfway there at t=1";
    EXPECT_EQ(foot.keyAt(7)->childFrame, 3) << "the pose sends the foot's clip to its frame 3";
    EXPECT_EQ(foot.keyAt(5)->childFrame, 0);
    EXPECT_EQ(foot.keyAt(13)->childFrame, 3) << "a stretch's first frame sends it again, for jumps into it";
    EXPECT_NEAR(foot.poseAt(18).y, -20, 1e-9) << "frames after the stretches hold the rest pose";
}

// Each case is one faulty file and a piece of the message it must give. Only a piece is compared,
// so a case may pin the place, the reason or both. Line numbers count the wrapper's line: the bad
// place on the body's second line is reported as a.clip:3.
TEST_F(LoaderTest, BrokenFilesNameFileLineAndReason) {
    struct Case {
        const char* body;
        const char* says;
    } cases[] = {
        {"<clip name=\"a\">\n<place picture=\"nothere\"/></clip>", "a.clip:3: no symbol 'nothere'"},
        {"<clip name=\"a\"><place/></clip>", "needs picture= or clip="},
        {"<clip name=\"a\">\n\n<text en=\"x\" ja=\"y\"/></clip>", "a.clip:4: en= and ja= need a clip with lang"},
        {"<clip name=\"a\"><do frame=\"1\" action=\"jump\"/></clip>", "unknown action 'jump'"},
        {"<clip name=\"a\"><place picture=\"p\" x=\"ten\"/></clip><picture name=\"p\" file=\"p.svg\"/>",
         "'x' is not a number"},
        {"<clip name=\"a\"/><clip name=\"a\"/>", "clip 'a' is already defined"},
        {"<clip name=\"a\"><frame n=\"missing\"/></clip>", "no label 'missing'"},
        {"<clip name=\"a\"", "a.clip:"},
        {"<picture name=\"q\" file=\"none.svg\"/>", "no picture file"},
        {"<rig name=\"r\" skeleton=\"nobody\"/>", "no skeleton 'nobody'"},
        {"<clip name=\"a\" frames=\"2\"><label name=\"x\" frame=\"5\"/></clip>", "frames=2 but frame 5 is used"},
    };
    for (auto& c : cases) {
        write("a.clip", c.body);
        // A fresh string for each case, so a message from the case before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(load(error)) << c.body;
        EXPECT_NE(error.find(c.says), std::string::npos) << "got: " << error;
    }
}

// Files are read and built on several threads; what is reported is what reading them in order would find first.
TEST_F(LoaderTest, ManyFilesReportTheFirstFaultInFileOrder) {
    for (int i = 0; i < 40; ++i) {
        char name[16];
        // Two digits keep the order of the names equal to the order of the numbers. Each file uses
        // only its own picture, so replacing one later breaks no other.
        std::snprintf(name, sizeof name, "f%02d.clip", i);
        write(name, "<picture name=\"p" + std::to_string(i) + "\" file=\"p.svg\"/><clip name=\"c" + std::to_string(i) +
                        "\"><place picture=\"p" + std::to_string(i) + "\"/></clip>");
    }
    std::string error;
    ASSERT_TRUE(load(error)) << error;
    // The clip c5 already stands in f05.clip. The later file is the one at fault, and the message
    // also points to the first definition.
    write("f31.clip", "<clip name=\"c5\"/>");
    EXPECT_FALSE(load(error));
    EXPECT_NE(error.find("f31.clip:2: clip 'c5' is already defined at"), std::string::npos) << error;
    EXPECT_NE(error.find("f05.clip:2"), std::string::npos) << error;
    // The duplicate in f31 remains, so three files are now faulty: f17, f28 and f31. The first by
    // name must be reported, whichever thread finishes first. The picture p1 comes from f01, which
    // leaves the bad number as this file's only fault.
    write("f17.clip", "<clip name=\"x\"><place picture=\"p1\" x=\"ten\"/></clip>");
    write("f28.clip", "<clip name=\"y\"><place/></clip>");
    EXPECT_FALSE(load(error));
    EXPECT_NE(error.find("f17.clip:2: 'x' is not a number"), std::string::npos) << error;
    write("f36.clip", "<clip name=\"y\"");
    EXPECT_FALSE(load(error));
    EXPECT_NE(error.find("f36.clip:3"), std::string::npos) << "every file is parsed before any is built: " << error;
}

TEST_F(LoaderTest, AClipCanBeExtendedFromAnotherFile) {
    write("a.clip", R"(<picture name="pic" file="p.svg"/>
<clip name="layout" frames="12"><label name="reset" frame="1"/><label name="intro" frame="8"/>
  <place name="char" picture="pic" layer="5"/></clip>)");
    // Written directly, as this text brings its own library element. It uses the picture and the
    // label that a.clip defines.
    std::ofstream(dir / "b.clip") << R"(<library><clip name="layout" extend="yes">
  <frame label="intro"><place name="sedo" picture="pic"/></frame><do frame="intro" action="call introbuilt"/>
</clip></library>)";
    std::string error;
    auto lib = load(error);
    ASSERT_TRUE(lib) << error;
    auto* layout = lib->clip("layout");
    ASSERT_EQ(layout->placements.size(), 2u);
    EXPECT_EQ(layout->placements[0].name, "sedo") << "a higher layer draws above what another file adds";
    // The intro label has no length and no label after it, so its span runs from frame 8 to the
    // clip's last, 12.
    EXPECT_EQ(layout->placements[0].first, 8);
    EXPECT_EQ(layout->placements[0].last, 12);
    EXPECT_EQ(layout->actions.at(8).size(), 1u);
    // This replaces the extension of layout, so the clip without a base is the one fault left.
    std::ofstream(dir / "b.clip") << R"(<library><clip name="nothing" extend="yes"/></library>)";
    EXPECT_FALSE(load(error));
    EXPECT_NE(error.find("which no file defines"), std::string::npos) << error;
}

TEST_F(LoaderTest, TablesKeepRowsThatStartWithAHash) {
    write("a.clip", "");
    // A hash followed by a space marks a comment, and a hash alone or a blank line gives no row. A
    // hash directly before a word belongs to the row, so two rows remain. The table is named after
    // its file.
    std::ofstream(dir / "tags.table") << "# hashtags of the board\n#NightBell\n\n#\nplain row\n";
    std::string error;
    auto lib = load(error);
    ASSERT_TRUE(lib) << error;
    EXPECT_EQ(lib->tables.at("tags"), (std::vector<std::string>{"#NightBell", "plain row"}));
}

// Every clip file the game ships loads, and names only symbols that exist.
TEST(ShippedAssets, LoadCleanly) {
    std::string error;
    auto lib = platform::loadLibrary("assets", "build/assets", error);
    ASSERT_TRUE(lib) << error;
    // The exact count guards against rows lost as comments; adding or removing a hashtag means
    // changing it here too.
    EXPECT_EQ(lib->tables.at("hashtagarray").size(), 85u);
}

}  // namespace
}  // namespace qm::test
