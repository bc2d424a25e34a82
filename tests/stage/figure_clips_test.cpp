// The figures' scripted frames: Rava's throw cues belong to the cutscene screen, Vizo goes back to the desk only
// on the night stages before the Death ending, Lemo brings the cake in on two lines of the first memory, Shiro
// picks his hurt loops by the hit points, and Vuve's hands and faces take their later looks by stage and screen.

#include <functional>
#include <string>

#include "story/presentation/cutscene.h"
#include "support/drive_script.h"
#include "support/stage_fixture.h"

namespace qm::test {
namespace {

// Counts the plays instead of only finding one, so a test can demand exactly one or none. The
// comparison adds 1 for a match and 0 otherwise.
int plays(const FakeSound& sound, const std::string& symbol) {
    int n = 0;
    for (const auto& p : sound.played)
        n += p.symbol == symbol;
    return n;
}

// Poses figures on the cutscene screen. Call arrive() before add(): the clips are hung on the
// "bgscene" that belongs to that screen.
class CutsceneFigures : public ShellTest {
  protected:
    void SetUp() override {
        boot();
        ASSERT_TRUE(toTitle());
    }
    // The stage fields are written before the screen change, so the cutscene is entered with them
    // already in place.
    void arrive(int stagepick) {
        g().stage.stagepick = stagepick;
        g().stage.cutstagepick = 0;
        g().stage.dropstage = "intro";
        g().home.winner = 3;
        game::gotoScreen(g(), "cutscene");
    }
    // The returned reference outlives the local handle because the parent keeps the clip, so it is
    // good until the clip is removed from its parent.
    rt::Clip& add(const char* symbol, const std::string& name) {
        auto a = rt->makeClip(symbol);
        a->name = name;
        g().clip("bgscene").addChild(a);
        return *a;
    }
};

// The same helper for figures in play: here they hang on the stage's "bg", so their scripts run
// with the stage screen around them.
class StageFigures : public StageTest {
  protected:
    rt::Clip& add(const char* symbol, const std::string& name) {
        auto a = rt->makeClip(symbol);
        a->name = name;
        g().root->find("bg")->addChild(a);
        return *a;
    }
};

// Steps until the clip stands on the wanted frame. The cap of 400 keeps a clip that stops early or
// jumps elsewhere from hanging the test; the caller's next checks then fail instead.
void runFrames(rt::Clip& c, int frame, const std::function<void()>& step) {
    for (int i = 0; i < 400 && c.currentFrame() != frame; ++i)
        step();
}

TEST_F(CutsceneFigures, RavasThrowSoundsPlaysTheHumAndTenFramesLaterShakesAndTurnsVuvesFace) {
    arrive(2);
    rt::Clip& vuve = add("purple_111", "npc1");
    rt::Clip& rava = add("yuni2_157", "npc2");
    g().shell.bgm = state::Music::bgm_title;
    rava.gotoAndPlay("throw");
    // The cues are counted from the label's own first frame: the hum and the smash come at start +
    // 18, the shake and the new face at start + 28, which is the ten frames of the test's name.
    int start = rava.currentFrame();
    runFrames(rava, start + 18, [this] { frames(1); });
    EXPECT_EQ(plays(sound, "smashfx"), 1);
    EXPECT_EQ(g().shell.bgm, state::Music::bgm_hum);
    EXPECT_EQ(g().monsters.camshaketimer, 0) << "the shake waits for the arm to land";
    runFrames(rava, start + 28, [this] { frames(1); });
    EXPECT_GT(g().monsters.camshaketimer, 0);
    EXPECT_EQ(vuve.clip("head").currentFrame(), 44);
    frames(40);
    EXPECT_EQ(rava.currentLabel(), "throw") << "the throw holds its end";
    EXPECT_FALSE(rava.isPlaying());
}

// The counterpart of the cutscene test: the same clip and label, but on a stage neither cue may
// touch the music, the sounds or the camera.
TEST_F(StageFigures, OnAStageRavasThrowPassesSilently) {
    rt::Clip& rava = add("yuni2_157", "npc1");
    g().shell.bgm = state::Music::bgm_title;
    rava.gotoAndPlay("throw");
    // Long enough to pass both cue frames, 18 and 28 after the start of the throw.
    frames(45);
    EXPECT_EQ(plays(sound, "smashfx"), 0);
    EXPECT_EQ(g().shell.bgm, state::Music::bgm_title);
    EXPECT_EQ(g().monsters.camshaketimer, 0);
}

TEST_F(StageFigures, VizoLandsBackAtTheDeskOnlyOnTheNightStagesBeforeTheDeathEnding) {
    // The value of o2 tells the time before the Death ending, 0 or 1, from the time after it, 2.
    // The last case keeps o2 at 0 and changes only the kind of stage, so it shows that both
    // conditions are needed.
    struct Case {
        const char* kind;
        int o2;
        bool returns;
    } cases[] = {{"school", 0, true}, {"school", 1, true}, {"school", 2, false}, {"seeker", 0, false}};
    for (const Case& c : cases) {
        g().stage.dropstage = c.kind;
        g().stage.o[2] = c.o2;
        rt::Clip& vizo = add("rabi0chibi_223", "npc1");
        vizo.setPosition(300, 200);
        vizo.gotoAndPlay("jump");
        // The count is taken from wherever "jump" begins. From frame 170, say, it would be 181 -
        // 170 + 1 = 12: eleven to land and one to see whether he leaves or holds.
        frames(181 - vizo.currentFrame() + 1);  // the landing frame, and one after it
        if (c.returns) {
            EXPECT_DOUBLE_EQ(vizo.x(), 1047) << c.kind << " o2 " << c.o2;
            EXPECT_DOUBLE_EQ(vizo.y(), 390) << c.kind << " o2 " << c.o2;
            EXPECT_EQ(vizo.currentLabel(), "still") << c.kind << " o2 " << c.o2;
        } else {
            // Without the return he stays where he was posed and rests on the landing frame.
            EXPECT_DOUBLE_EQ(vizo.x(), 300) << c.kind << " o2 " << c.o2;
            EXPECT_EQ(vizo.currentFrame(), 181) << c.kind << " o2 " << c.o2;
        }
        // Each case builds a fresh figure under the same name, so the old one has to go first.
        vizo.removeFromParent();
    }
}

TEST_F(CutsceneFigures, LemoBringsTheCakeOnLinesTwentyAndTwentyOneOfTheFirstMemoryAndWearsTheCrownInTheFourth) {
    arrive(2);
    frames(20);  // the window has shown its first line, so it stages none of the lines posed below
    struct Case {
        int storypick, part;
        const char* label;
        int head;
    } cases[] = {{51, 19, "still", 1}, {51, 20, "stillcake", 1}, {51, 21, "stillcake", 1},
                 {51, 22, "still", 1}, {54, 20, "still", 2},     {52, 20, "still", 1}};
    for (const Case& c : cases) {
        g().home.storypick = c.storypick;
        g().story.part = c.part;
        rt::Clip& lemo = add("lemo4_305", "npc3");
        EXPECT_EQ(lemo.currentFrame(), 1) << "he rests until staged";
        // Asked for "still" in every case; the clip itself moves on to "stillcake" when the story
        // and line call for it.
        lemo.gotoAndPlay("still");
        EXPECT_EQ(lemo.currentLabel(), c.label) << c.storypick << " line " << c.part;
        EXPECT_EQ(lemo.clip("head").currentFrame(), c.head) << c.storypick;
        // Run on to prove that the chosen stretch repeats and does not fall through into the next
        // label.
        frames(40);
        EXPECT_EQ(lemo.currentLabel(), c.label) << "the stretch loops";
        lemo.removeFromParent();
    }
}

TEST_F(StageFigures, ShiroTakesHisNormalLoopsOnlyAtExactlyTwoHitPoints) {
    // Each row gives a loop, its last frame, and the label it goes on to at 2 hit points and at
    // any other tested count. From "run", frame 74 leads back to "run" at 2, but to "hurtrun" at 1
    // and also at 3.
    struct Case {
        const char* from;
        int end;
        const char* normal;
        const char* hurt;
    } loops[] = {{"run", 74, "run", "hurtrun"},
                 {"hurtwalkloop", 150, "walkloop", "hurtwalkloop"},
                 {"hurtrun", 167, "run", "hurtrun"}};
    rt::Clip& shiro = add("shiroc_1350", "npc2");
    for (int hp : {1, 2, 3}) {
        for (const Case& c : loops) {
            // Set before the loop plays, since the choice is made at the loop's end. One clip
            // serves all the cases, because each starts afresh at its label.
            g().stage.hp = hp;
            shiro.gotoAndPlay(c.from);
            frames(c.end - shiro.currentFrame() + 1);  // through the loop's end
            EXPECT_EQ(shiro.currentLabel(), hp == 2 ? c.normal : c.hurt) << c.from << " at hp " << hp;
        }
    }
}

TEST_F(CutsceneFigures, VuvesHandsTakeTheirLaterLookOnTheCutsceneScreenFromStageEight) {
    // Stages 7 and 8 stand on either side of the change and 15 well past it. No frame runs between
    // adding the figure and the checks, so the look must be in place as soon as the figure is
    // there.
    for (int stagepick : {7, 8, 15}) {
        arrive(stagepick);
        rt::Clip& vuve = add("purple_111", "npc1");
        bool later = stagepick >= 8;
        EXPECT_EQ(vuve.clip("hand").currentFrame(), later ? 2 : 1) << stagepick;
        EXPECT_EQ(vuve.clip("backhand").currentFrame(), later ? 3 : 1) << stagepick;
        vuve.removeFromParent();
    }
}

// The change comes earlier in play than on the cutscene screen: from stage 6 instead of 8, so
// stage 7 shows the later hands here and the early ones there.
TEST_F(StageFigures, InPlayVuvesHandsTakeTheirLaterLookFromStageSixAndOnNightOneAfterTheDeathScene) {
    struct Case {
        int stagepick, o2;
        bool later;
    };
    // The pairs differ in one value each: 5 and 6 bracket the stage, while the two cases on stage
    // 1 differ only in o2.
    for (Case c : {Case{5, 1, false}, Case{6, 1, true}, Case{15, 1, true}, Case{1, 1, false}, Case{1, 2, true}}) {
        g().stage.stagepick = c.stagepick;
        g().stage.o[2] = c.o2;
        rt::Clip& vuve = add("purple_111", "npc3");
        EXPECT_EQ(vuve.clip("hand").currentFrame(), c.later ? 2 : 1) << c.stagepick << " " << c.o2;
        EXPECT_EQ(vuve.clip("backhand").currentFrame(), c.later ? 3 : 1) << c.stagepick << " " << c.o2;
        vuve.removeFromParent();
    }
}

// The figure the stage screen keeps from one entry to the next is dressed again for each stage.
TEST(StageEntryFigure, TheHandsFollowTheStageEnteredFromTheTitle) {
    // Goes through the whole game from the title, unlike the tests above that add a figure of
    // their own, because the figure in question is the one the stage screen already holds.
    auto d = openDriver();
    ASSERT_TRUE(d);
    const std::string look = "print bg.char.char.hand.frame bg.char.char.backhand.frame\n";
    EXPECT_EQ(runScript(*d, "until mapx 3\nstage 7\nframes 2\n" + look),
              "bg.char.char.hand.frame=2\nbg.char.char.backhand.frame=3\n");
}

// In play the head's normal and hurt faces are the stage's own: tired, patched up, then hollow.
TEST_F(StageFigures, InPlayTheHeadShowsTheFacesOfTheStage) {
    // Frames 1 and 2 act as requests for the normal and the hurt face, and the head answers with
    // the stage's own frame. On stage 7 asking for 1 ends on 31 and asking for 2 on 33; on stage 3
    // the head stays on the frame asked for.
    struct Case {
        int stagepick, o2, normal, hurt;
    };
    // From stage 12 on both requests give the same face, 28, and stage 1 does so too once o2 is 2.
    for (Case c : {Case{3, 1, 1, 2}, Case{7, 1, 31, 33}, Case{9, 1, 31, 33}, Case{10, 1, 36, 39}, Case{12, 1, 28, 28},
                   Case{21, 1, 28, 28}, Case{1, 2, 28, 28}}) {
        g().stage.stagepick = c.stagepick;
        g().stage.o[2] = c.o2;
        rt::Clip& vuve = add("purple_111", "npc3");
        rt::Clip& head = vuve.clip("head");
        head.gotoAndStop(1);
        EXPECT_EQ(head.currentFrame(), c.normal) << c.stagepick;
        head.gotoAndStop(2);
        EXPECT_EQ(head.currentFrame(), c.hurt) << c.stagepick;
        vuve.removeFromParent();
    }
}

}  // namespace
}  // namespace qm::test
