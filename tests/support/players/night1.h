#pragma once
// Night 1 as a player meets it on a fresh entry, by keys and presses alone: the opening in the dark, the computer
// and its first task, the camera lesson, the power cut and the breaker, the CD and the darkness, the heal, the
// CD in the computer and the photo, and the night that follows until it is cleared. The player reads the state
// only to decide what to do next.

#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "nightshift/nightshift.h"
#include "support/school_walk.h"
#include "support/task_player.h"

namespace qm::test {

class Night1 : public SchoolWalk {
  public:
    using SchoolWalk::SchoolWalk;

    int step() { return g().night.tutorialx; }

    // Frames until `test` holds; a conversation line that shows meanwhile is read on by the action key.
    bool until(const std::function<bool()>& test, int limit, const std::string& what) {
        for (int i = 0; i < limit; ++i) {
            shootNewHint();
            if (test())
                return true;
            if (choiceRests())
                press("talkx.questions.questionbt1");
            else if (lineShows())
                act();
            frames(1);
        }
        if (test())
            return true;
        ADD_FAILURE() << "waited in vain for " << what << ": step " << step() << ", scene " << g().home.storypick
                      << " line " << g().story.part << ", hint " << g().story.chatmsg << ", " << where();
        return false;
    }
    // The task on the open window: Begin once it is ready, then played to its win.
    bool playTask() {
        if (!until([&] { return g().stage.openpc == 3 && g().pc.taskready == 2; }, 900, "the download") ||
            !press("pc.pc.pages.beginbt") ||
            !until([&] { return g().night.pcgamestart == 2; }, 120, "the task's start"))
            return false;
        TaskPlayer player(g(), rt(), [this](int n) { frames(n); });
        if (player.playToWin(6000))
            return true;
        ADD_FAILURE() << "task " << g().night.task << " is not won: " << g().night.pcscore << "/" << g().mini.maxscore
                      << ", " << where();
        return false;
    }
    // A CD errand: Begin names the room; the CD is fetched from there (the breaker first when the lights went
    // out on leaving the computer), carried back and read.
    bool runErrand() {
        static const std::map<int, int> roomOfSpot{{2, 4}, {3, 5}, {5, 8}, {7, 10}, {8, 11}};
        auto& n = g().night;
        if (!until([&] { return g().stage.openpc == 3 && g().pc.taskready == 2; }, 900, "the errand's download") ||
            !press("pc.pc.pages.beginbt") || !until([&] { return n.outtask >= 2; }, 120, "the errand's start"))
            return false;
        const int spot = n.outtask;
        act();
        if (!until([&] { return g().stage.openpc == 1 && free(); }, 300, "the window's close") ||
            !go(roomOfSpot.at(spot)) || !walkTo(bg("cdx").x()) ||
            !until([&] { return n.outtask == 6; }, 60, "the CD picked up"))
            return false;
        if (n.poweron == 1 &&
            (!use("extra3", Code::extra) || !until([&] { return n.poweron == 2 && free(); }, 300, "the power")))
            return false;
        if (!go(1) || !use("pc", Code::computer) || !until([&] { return n.outtask == 9; }, 300, "the CD read"))
            return false;
        return until([&] { return n.cdtimer == 0 && n.outtask == 1; }, 600, "the reading");
    }
    int hint() { return g().story.chatmsg; }
    // With QM_WALK_SHOTS set to a folder, each hint line of the lesson is written there as a picture, a few
    // frames after it opens (the arrows and windows in place).
    int shownHint = 0, hintSeen = 0, hintAge = 0;
    void shootNewHint() {
        const char* dir = std::getenv("QM_WALK_SHOTS");
        if (!dir)
            return;
        const int now = g().story.chatmsg * 10 + g().story.chat;
        if (now != hintSeen)
            hintSeen = now, hintAge = 0;
        if (++hintAge == 8 && now != shownHint && now > 0) {
            shownHint = now;
            run("shot " + std::string(dir) + "/night1-hint" + std::to_string(now) + ".png\n");
        }
    }
    // Walks to the stage object `name` and takes it with the action key.
    bool use(const std::string& name, Code code) {
        if (!walkTo(bg(name).x()))
            return false;
        if (offered() != code) {
            ADD_FAILURE() << name << " is not offered (wanted code " << static_cast<int>(code) << "): " << where();
            return false;
        }
        act();
        return true;
    }
    bool press(const std::string& path) {
        if (!g().root->findPath(path)) {
            ADD_FAILURE() << "nothing to press at " << path << ": " << where();
            return false;
        }
        run("press " + path + "\n");
        return true;
    }
};

// Night 1 from the moment its stage has been entered until it is cleared: the tutorial, the how-to card, and the
// night's tasks to six in the morning. Fatal failures say where it stopped.
inline void playNight1(Night1& p) {
    ASSERT_EQ(p.step(), 2) << p.where();

    // The opening in the dark, Vizo's explanation after the scare: play stands at the computer, unable to walk.
    ASSERT_TRUE(p.until([&] { return p.step() == 3 && !p.talking() && p.free(); }, 9000, "the first hint"));
    ASSERT_EQ(p.hint(), 1);

    // The computer: its first task downloads, is begun and won; closing it brings the scare and the phantasma.
    p.act();
    ASSERT_TRUE(p.playTask());
    ASSERT_TRUE(
        p.until([&] { return p.hint() == 3 && p.g().root->at("pc.closebt").visible(); }, 600, "the third hint"));
    ASSERT_TRUE(p.press("pc.closebt"));
    ASSERT_TRUE(p.until([&] { return p.hint() == 4 && p.free(); }, 600, "the phantasma's hint"));

    // The camera lesson: the phantasma at the window is sent off by the noise button, then the camera closes.
    ASSERT_TRUE(p.use("cam", Night1::Code::camera));
    ASSERT_TRUE(p.until([&] { return p.hint() == 5 && p.g().stage.opencam == 3; }, 300, "the camera"));
    ASSERT_TRUE(p.press("cam.soundbt"));
    ASSERT_TRUE(p.until([&] { return p.hint() == 6 && p.g().root->at("cam.closebt").visible(); }, 600, "the close"));
    ASSERT_TRUE(p.press("cam.closebt"));
    ASSERT_TRUE(p.until([&] { return p.step() == 4 && !p.talking() && p.free(); }, 9000, "the power cut's end"));

    // By lantern through the first hallway, past its glimpses, to the electric room and its breaker.
    ASSERT_TRUE(p.go(5));
    ASSERT_TRUE(p.until([&] { return p.hint() == 7 && p.free(); }, 600, "the electric room's hint"));
    ASSERT_TRUE(p.use("extra3", Night1::Code::extra));
    ASSERT_TRUE(p.until([&] { return p.step() == 5 && !p.talking() && p.free(); }, 9000, "the CD scene's end"));

    // Walking back left the CD vanishes, the lamps stutter and the dark slides in until it has him.
    p.rt().keyDown(rt::KeyCode('A'));
    bool reached = p.until([&] { return p.hint() == 9; }, 900, "the darkness");
    p.rt().keyUp(rt::KeyCode('A'));
    ASSERT_TRUE(reached) << "darktrigger " << p.g().night.darktrigger << " dark " << p.bg("darkness").x() << ","
                         << p.bg("darkness").y() << " vis " << p.bg("darkness").visible() << " handler "
                         << p.rt().hasFrameHandler("darkcome") << " frame "
                         << p.g().root->clipAt("bg.darkness").currentFrame();
    ASSERT_TRUE(p.until([&] { return p.step() == 6 && !p.talking() && p.free(); }, 9000, "the healing lesson"));
    ASSERT_EQ(p.g().stage.hp, 1);

    // The heal, Vizo's CD, and the CD in the computer with the photo it holds.
    ASSERT_TRUE(p.use("extra2", Night1::Code::extra));
    ASSERT_TRUE(p.until([&] { return p.step() == 8 && !p.talking() && p.free(); }, 9000, "the CD handed over"));
    ASSERT_TRUE(p.use("pc", Night1::Code::computer));
    // A patient reader: the photo comes up on the open window while the first lines are read.
    for (int i = 0; i < 60 && !p.rt().hasFrameHandler("tutorialpcevent"); ++i)
        p.frames(1);
    for (int i = 0; i < 200 && p.rt().hasFrameHandler("tutorialpcevent"); ++i)
        p.frames(1);
    auto* photoPage = p.g().root->findPath("pc.pc.outtask");
    ASSERT_TRUE(photoPage && static_cast<rt::Clip*>(photoPage)->currentFrame() == 9) << p.where();
    ASSERT_TRUE(p.until([&] { return p.step() == 1 && !p.talking(); }, 9000, "the tutorial's end"));

    // The how-to card, then the banner lets the night begin at 0:30 with one task done.
    p.run("until pausemenu.frame 33 300\npress pausemenu.closebt\n");
    ASSERT_TRUE(p.until([&] { return p.rt().hasFrameHandler("speedtimeevent") && p.free(); }, 600, "the banner"));
    EXPECT_EQ(p.g().night.tcom, 1);
    EXPECT_EQ(p.g().night.task, 4);

    // The night's tasks one after another until the dream clock reaches six, and the night is cleared.
    while (p.g().night.min < 360) {
        SCOPED_TRACE(p.g().night.task);
        ASSERT_TRUE(p.use("pc", Night1::Code::computer));
        if (p.g().night.task == 16) {
            ASSERT_TRUE(p.runErrand());
        } else {
            ASSERT_TRUE(p.playTask());
        }
        ASSERT_TRUE(p.until([&] { return (p.g().stage.openpc == 1 && p.free()) || p.g().night.min >= 360; }, 600,
                            "the window's close"));
    }
    EXPECT_EQ(p.g().night.tcom, 10);
}

}  // namespace qm::test
