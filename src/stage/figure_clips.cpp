// The scripted frames of the figures and small props that stages and cutscenes place: cues that belong to an
// animation (a sound as an arm comes over, a shake ten frames later), loops that pick the hurt look by the hit
// points, and figures that dress for the scene that is playing.

#include <string>

#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

// Rava's figure: where her cutscene stretches carry cues of their own.
constexpr const char* kRava = "yuni2_157";
constexpr int kRavaThrowSound = 190;    // the throwing arm comes over
constexpr int kRavaThrowHit = 200;      // ten frames on, it lands
constexpr int kRavaVanishStatic = 392;  // "vanish": static as the copy comes apart
constexpr int kRavaVanishFace = 394;    // ...and stops with the wrong face
constexpr int kRavaVanishAgain = 404;   // "vanish2": static once more

// Lemo with the cake: "still" starts on frame 2.
constexpr const char* kLemoCake = "lemo4_305";
constexpr int kLemoStill = 2;

// Shiro runs on the player's rig and its loop ends.
constexpr const char* kShiro = "shiroc_1350";

struct ShiroLoop {
    int frame;
    const char* normal;
    const char* hurt;
};
constexpr ShiroLoop kShiroLoops[] = {
    {74, "run", "hurtrun"}, {150, "walkloop", "hurtwalkloop"}, {167, "run", "hurtrun"}};
constexpr int kShiroFaces[] = {346, 392, 438};  // where his think, nervous and surprise entries end

bool onCutscene(const Game& g) {
    return g.shell.mapx == state::Screen::cutscene;
}

// The static overlay of the screen in front: the cutscene's own, or the stage's.
void staticGlitch(Game& g) {
    if (rt::Clip* fx = g.findClip(onCutscene(g) ? "staticfgx" : "staticfg"))
        fx->gotoAndPlay("glitch2");
}

rt::Clip* sibling(rt::Clip& c, const std::string& name) {
    rt::DisplayObject* parent = c.parent();
    return parent ? dynamic_cast<rt::Clip*>(parent->find(name)) : nullptr;
}

void bindRava(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kRava, kRavaThrowSound, [gp](rt::Clip&) {
        if (!onCutscene(*gp))
            return;
        playsfx(*gp, state::Sfx::smashfx);
        playmusic(*gp, state::Music::bgm_hum);
    });
    g.rt.bindScript(kRava, kRavaThrowHit, [gp](rt::Clip&) {
        if (!onCutscene(*gp))
            return;
        camshakegox(*gp);
        alanheadgo(*gp);
    });
    g.rt.bindScript(kRava, kRavaVanishStatic, [gp](rt::Clip&) { staticGlitch(*gp); });
    g.rt.bindScript(kRava, kRavaVanishFace, [](rt::Clip& rava) {
        rava.clip("head").gotoAndStop(2);
        rava.stop();
    });
    g.rt.bindScript(kRava, kRavaVanishAgain, [gp](rt::Clip&) { staticGlitch(*gp); });
}

void bindLemo(Game& g) {
    Game* gp = &g;
    // Lines 20 and 21 of the first memory: he has brought the cake in.
    g.rt.bindScript(kLemoCake, kLemoStill, [gp](rt::Clip& lemo) {
        int line = gp->story.part;
        if (gp->home.storypick == 51 && (line == 20 || line == 21))
            lemo.gotoAndPlay("stillcake");
    });
    // The fourth memory is the year he was eight: the paper crown.
    g.rt.bindScript("lemoheahdsx_319", 1, [gp](rt::Clip& head) {
        if (gp->home.storypick == 54)
            head.gotoAndStop(2);
        else
            head.stop();
    });
}

void bindShiro(Game& g) {
    Game* gp = &g;
    for (const ShiroLoop& loop : kShiroLoops) {
        g.rt.bindScript(kShiro, loop.frame,
                        [gp, loop](rt::Clip& rig) { rig.gotoAndPlay(gp->stage.hp == 2 ? loop.normal : loop.hurt); });
    }
    for (int frame : kShiroFaces)
        g.rt.bindScript(kShiro, frame, [gp](rt::Clip&) { changeface(*gp); });
}

void bindVuveHands(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("handpurple_126", 1, [gp](rt::Clip& hand) { chooseHands(*gp, hand); });
}

void bindProps(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("monstersogo_622", 80, [gp](rt::Clip&) { playsfx(*gp, state::Sfx::surgecome); });
    // The intro's ending: Vuve's head hits the floor.
    g.rt.bindScript("alanheadfall_810", 8, [gp](rt::Clip&) { playsfx(*gp, state::Sfx::headdropxx); });
    g.rt.bindScript("darkner2_782", 3, [](rt::Clip& dark) {
        for (const char* eye : {"angeleye", "angeleye2"})
            dark.clip(eye).gotoAndStop("quit");
    });
    g.rt.bindScript("loopredscreen_963", 1, [gp](rt::Clip& red) {
        if (gp->stage.difficulty != 1)
            return;
        rt::Clip& glitch = red.clip("glitchx");
        glitch.setVisible(false);
        glitch.gotoAndStop(1);
    });
    // The walk to school on the morning of the Death ending: Lemo stops where the message reaches him.
    g.rt.bindScript("bgscensochol_1304", 202, [](rt::Clip& walk) {
        walk.stop();
        walk.clip("npc1").gotoAndPlay("still5");
    });
    g.rt.bindScript("bgnomove_579", 11, [](rt::Clip& bg) { bg.clip("glitchx").gotoAndPlay(3); });
    // The task game's little runner makes its jump sound as it leaves the ground.
    g.rt.bindScript("alanbit_1037", 38, [gp](rt::Clip&) { playsfx(*gp, state::Sfx::game_jump); });
}

}  // namespace

// Vuve's hands take their later look from these stages on: in cutscenes from stage 8 (the ribbon from the
// Vizo fight), in play from stage 6, and on Night 1 replayed after the Death scene.
void chooseHands(Game& g, rt::Clip& hand) {
    constexpr int kLaterHandsFrom = 8, kLaterHandsInPlayFrom = 6;
    const auto& s = g.stage;
    bool later = false;
    if (onCutscene(g))
        later = s.stagepick >= kLaterHandsFrom;
    else if (g.shell.mapx == state::Screen::stage)
        later = s.stagepick >= kLaterHandsInPlayFrom || (s.stagepick == 1 && s.o[2] == 2);
    if (!later)
        return;
    hand.gotoAndStop(2);
    if (rt::Clip* back = sibling(hand, "backhand"))
        back->gotoAndStop(3);
}

void registerFigureClips(Game& g) {
    bindRava(g);
    bindLemo(g);
    bindShiro(g);
    bindVuveHands(g);
    bindProps(g);
}

}  // namespace qm::game
