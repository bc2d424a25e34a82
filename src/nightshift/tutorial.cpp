// The Night 1 tutorial's two watchers. On the way to the breaker the first hallway shows Vuve two glimpses of
// something, then points him on; after the CD errand the darkness takes the CD, the lights stutter and the
// dark slides in until it touches him, which is when NULL speaks. And once the CD is in the computer, the memory
// photo comes up a moment later.

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// The darkness's lead-in, by darktrigger 0..2: Vuve walks left from the breaker's corridor.
constexpr double kCdTakenBelowX = 940;  // the CD vanishes from where it lay
constexpr double kFlickerBelowX = 500;  // the lamps start to stutter
constexpr int kFlickerLow = 18, kFlickerHigh = 22;
constexpr double kDarknessStep = 55;  // px per frame the darkness slides towards him
constexpr int kDarknessReached = 3;
constexpr int kNullMessage = 9;

// The hallway's glimpses, by darktrigger 5..7, each once and in x order as Vuve walks right.
struct Glimpse {
    int trigger;
    double pastX;
    const char* spook;
};
constexpr Glimpse kGlimpses[] = {{5, 3200, "spook1"}, {6, 5069, "spook2"}};
constexpr int kArrowTrigger = 7, kHallwayDone = 8;
constexpr double kArrowPastX = 5800;
constexpr double kArrowX = 6580, kArrowY = 126;

void stopWatching(Game& g) {
    g.rt.removeFrameHandler("darkcome");
}

void darknessLeadIn(Game& g) {
    auto& n = g.night;
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& vuve = playerFigure(g);
    Game* gp = &g;
    switch (n.darktrigger) {
        case 0:
            if (vuve.x() < kCdTakenBelowX) {
                n.darktrigger = 1;
                rt::DisplayObject& cd = bg.child("cdx");
                cd.setVisible(false);
                cd.setPosition(0, 0);
                playsfx(g, state::Sfx::ui_01);
            }
            break;
        case 1:
            if (vuve.x() < kFlickerBelowX) {
                g.monsters.flickerlow = kFlickerLow, g.monsters.flickerhigh = kFlickerHigh;
                g.rt.addFrameHandler("flicker", [gp] { flicker(*gp); });
                n.darktrigger = 2;
            }
            break;
        default: {
            rt::Clip& dark = bg.clip("darkness");
            dark.setX(dark.x() - kDarknessStep);
            if (vuve.child("hitbox").hitTestObject(dark.child("hitbox"))) {
                g.story.chatmsg = kNullMessage, g.story.maxchat = 2, g.story.chat = 1;
                starttext(g);
                n.darktrigger = kDarknessReached;
                stopWatching(g);
            }
            break;
        }
    }
}

void hallwayGlimpses(Game& g) {
    auto& n = g.night;
    rt::Clip& bg = g.clip("bg");
    double x = playerFigure(g).x();
    for (const Glimpse& glimpse : kGlimpses) {
        if (n.darktrigger != glimpse.trigger || x <= glimpse.pastX)
            continue;
        g.clip("staticfg").gotoAndPlay("glitch2");
        g.stage.stamina = 0;
        camshakego(g);
        bg.clip(glimpse.spook).gotoAndPlay(3);
        n.darktrigger = glimpse.trigger + 1;
        return;
    }
    if (n.darktrigger == kArrowTrigger && x > kArrowPastX) {
        n.darktrigger = kHallwayDone;
        rt::Clip& roomArrow = bg.clip("goarrow1");
        roomArrow.setVisible(true);
        roomArrow.setPosition(kArrowX, kArrowY);
        roomArrow.gotoAndPlay(3);
        rt::Clip& arrow = g.clip("goarrow");
        arrow.setVisible(false);
        arrow.setRotation(0);
        stopWatching(g);
    }
}

}  // namespace

void darkcome(Game& g) {
    if (g.shell.pause != 1)
        return;
    if (g.night.darktrigger < kDarknessReached)
        darknessLeadIn(g);
    else
        hallwayGlimpses(g);
}

// Runs while paused too: the photo is part of the scene playing over the stage.
void tutorialpcevent(Game& g) {
    if (--g.tut.tuttimer >= 1)
        return;
    // A quick reader may have closed the window first: then there is no screen left to show the photo on.
    if (g.root->findPath("pc.pc.outtask")) {
        rt::Clip& screen = g.clip("pc").clip("pc");
        screen.clip("fadex").gotoAndPlay(3);
        rt::Clip& errand = screen.clip("outtask");
        errand.gotoAndStop(9);
        errand.clip("photo").gotoAndStop(1);
    }
    g.tut.tuttimer = 0;
    g.rt.removeFrameHandler("tutorialpcevent");
}

}  // namespace qm::game
