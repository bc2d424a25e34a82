// The conversation scene table: which scene a talk starts, by the talk spot, the stage, the figure touched and
// the story's progress.

#include "story/presentation/conversation.h"
#include "support/drive_script.h"
#include "support/shell_fixture.h"

namespace qm::test {
namespace {

struct Talk {
    const char* kind;
    int difficulty;
    const char* figure;  // the name of the touched figure; "" none
    int extra;           // 4 the talk spot
    int firsttalk, tutorialx, ramunade, outtask, yuniphase, progress, o2;
    int scene;  // 0 none
};

using ConversationTable = ShellTest;

TEST_F(ConversationTable, TheFirstMatchingRowPicksTheScene) {
    const Talk talks[] = {
        {"school", 3, "Vizo", 4, 2, 1, 0, 1, 0, 6, 0, 29},  // the mirror on Night 3, whoever else is touched
        {"school", 2, "Vizo", 4, 2, 1, 0, 1, 0, 6, 0, 0},   // and nothing on Night 2
        {"moka", 1, "", 0, 1, 1, 0, 1, 0, 6, 0, 31},
        {"null", 2, "", 0, 1, 1, 0, 1, 0, 21, 0, 69},
        {"seeker", 2, "Vizo", 0, 1, 1, 0, 1, 0, 12, 0, 61},
        {"school", 1, "Vizo", 0, 1, 1, 2, 1, 0, 11, 2, 60},  // the side quest's opening
        {"school", 6, "", 0, 1, 1, 0, 1, 0, 21, 0, 90},
        {"school", 3, "Vizo", 0, 2, 1, 0, 7, 0, 6, 0, 88},  // Zado's diary
        {"school", 5, "Vizo", 0, 1, 1, 0, 8, 0, 9, 0, 38},
        {"school", 1, "Vizo", 0, 1, 4, 0, 1, 0, 1, 0, 4},  // the tutorial's step replays its scene
        {"school", 1, "Vizo", 0, 2, 1, 0, 1, 0, 1, 0, 9},
        {"school", 2, "Vizo", 0, 1, 1, 0, 1, 0, 3, 0, 19},
        {"school", 2, "Vizo", 0, 2, 1, 0, 1, 0, 3, 0, 20},
        {"school", 4, "Vizo", 0, 2, 1, 0, 1, 0, 7, 0, 33},
        {"seeker", 1, "Vizo", 0, 2, 1, 0, 1, 4, 2, 0, 15},
        {"soul", 1, "Vizo", 0, 2, 1, 0, 1, 0, 4, 0, 45},
        {"school", 1, "Ramunade", 0, 2, 1, 2, 1, 0, 11, 2, 71},
        {"school", 1, "Ramunade", 0, 2, 1, 3, 1, 0, 11, 2, 72},
        {"school", 1, "Pet3", 0, 2, 1, 3, 1, 0, 11, 2, 77},
        {"school", 1, "Pet3", 0, 2, 1, 4, 1, 0, 11, 2, 0},
        {"school", 1, "Redportal", 0, 2, 1, 6, 1, 0, 11, 2, 80},
        {"soul", 1, "Juli", 0, 1, 1, 0, 1, 0, 4, 0, 22},
        {"soul", 1, "Juli", 0, 2, 1, 0, 1, 0, 4, 0, 24},
        {"seeker", 1, "Rava", 0, 1, 1, 0, 1, 2, 2, 0, 11},
        {"school", 2, "", 0, 2, 1, 0, 1, 0, 3, 0, 0},  // nobody touched
    };
    for (const Talk& t : talks) {
        boot();
        auto& g = this->g();
        auto& s = g.stage;
        s.dropstage = t.kind;
        s.difficulty = t.difficulty;
        s.npcchoice[1] = t.figure;
        s.npchit = *t.figure ? 1 : 0;
        s.extrahit = t.extra;
        s.firsttalk = t.firsttalk;
        g.night.tutorialx = t.tutorialx;
        s.ramunade = t.ramunade;
        g.night.outtask = t.outtask;
        g.monsters.yuniphase = t.yuniphase;
        g.home.unlockstages = t.progress;
        s.o[2] = t.o2;
        auto scene = game::pickConversation(g);
        EXPECT_EQ(scene.value_or(0), t.scene) << t.kind << " " << t.difficulty << " " << t.figure;
    }
}

TEST_F(ConversationTable, AllFiveComradesFoundLeadToTheThirdTalkAtOnce) {
    boot();
    auto& s = g().stage;
    s.dropstage = "school";
    s.difficulty = 1;
    s.npcchoice[2] = "Ramunade";
    s.npchit = 2;
    s.ramunade = 3;
    s.findcomrade.fill(2);
    EXPECT_EQ(game::pickConversation(g()).value_or(0), 73);
    EXPECT_EQ(s.ramunade, 4);
}

// A fresh Night 2 opens with its conversation; the action key reads it through, and its end starts the night.
TEST(NightOpening, TheOpeningConversationLeadsIntoPlay) {
    auto d = openDriver();
    ASSERT_TRUE(d);
    EXPECT_EQ(runScript(*d, "until mapx 3\nstage 3\nframes 40\nprint storypick talkx.frame stopall\n"),
              "storypick=19\ntalkx.frame=3\nstopall=2\n");
    std::string taps;
    for (int i = 0; i < 80; ++i)
        taps += "key tap E\nframes 20\n";
    runScript(*d, taps);
    // The taps left over after the last line use the computer at the desk, so the player may be held by it.
    EXPECT_EQ(runScript(*d, "until startstage 2 300\nprint storypick firsttalk talkx.frame\n"),
              "storypick=0\nfirsttalk=2\ntalkx.frame=2\n");
}

}  // namespace
}  // namespace qm::test
