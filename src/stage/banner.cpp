// The stage banner: its start animation freezes the player and, 52 frames on, releases play; its clear
// animation ends the stage.

#include "bosses/bosses.h"
#include "home/home.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr const char* kBanner = "winnerclear_1096";
// Frames of the banner clip: kRelease - kStart = 55 - 3 is the 52 frames the player stays frozen.
constexpr int kStart = 3, kTitle = 16, kRelease = 55, kClearEnd = 173;

// Lifts the freeze bannerStart sets with stopall = 2. Each branch of startgo has to reach it, or
// the stage would stay frozen after the banner.
void free(Game& g) {
    g.shell.stopall = 1;
    g.stage.stopmonster = 1;
}

void bannerStart(Game& g) {
    auto& s = g.stage;
    // Speed and both walk directions are ended before the freeze, so no movement from before the
    // banner is left over at release.
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    // changeface takes no face as an argument, so alanface has to be set before the call.
    s.alanface = 1;
    changeface(g);
    g.root->child("ui").setVisible(false);
    if (s.dropstage == "school" && s.difficulty <= 3 && s.ramunade == 0) {
        g.clip("bg").clip("npc1").gotoAndPlay("jump");
    }
}

// The flag is set before flashlightswitch runs. Both callers in startgo use this after free().
void lightLantern(Game& g) {
    g.stage.flashlight = 1;
    flashlightswitch(g);
    playerRig(g).gotoAndPlay("still_light");
}

void startSchool(Game& g) {
    auto& s = g.stage;
    free(g);
    rt::Clip& ui = g.clip("ui");
    ui.setVisible(true);
    for (const char* part : {"jumpbt", "arrowkeys", "runbt", "livesx"})
        ui.child(part).setVisible(true);
    s.lockmovement = s.lockjump = s.locksprint = 1;
    rt::Clip& moon = g.clip("moonx");
    moon.setVisible(true);
    moon.gotoAndPlay("start");
    g.night.tutorialx = 1;
    g.story.chatmsg = 1;
    rt::Clip& vizo = g.clip("bg").clip("npc1");
    // Difficulty 3 or less with o[2] at 2 matches neither branch, so npc1 then stays as the stage
    // build left it.
    if (s.difficulty <= 3 && s.o[2] <= 1) {
        vizo.setVisible(true);
        vizo.child("hitbox").setY(37);
    } else if (s.difficulty >= 4) {
        vizo.setVisible(false);
        vizo.setPosition(0, 0);
    }
    // Stage 1 with o[2] at 2 gets no quick task, and neither the clock nor the piano handler;
    // showtime still runs for it.
    if (!(s.stagepick == 1 && s.o[2] == 2)) {
        g.night.newtasktimer = 0;
        startquicktask(g);
        Game* gp = &g;
        g.rt.addFrameHandler("timeevent", [gp] { timeevent(*gp); });
        g.rt.addFrameHandler("pianoevent", [gp] { pianoevent(*gp); });
    }
    showtime(g);
}

}  // namespace

// Runs the kind's own start first, then a tail common to all kinds that brings the controls back
// and starts the per-frame work. The stagepick 17 test is reached only when dropstage is none of
// the kinds named above it; "intro", for instance, falls through to it and then to the plain
// standing pose.
void startgo(Game& g) {
    auto& s = g.stage;
    const std::string& kind = s.dropstage;
    if (kind == "school") {
        startSchool(g);
    } else if (kind == "seeker") {
        movestop(g);
        s.lockmovement = 1;
        free(g);
    } else if (kind == "soul") {
        free(g);
    } else if (kind == "moka") {
        startmoka(g);
        free(g);
    } else if (kind == "rabi") {
        rabi_start(g);
        playmusic(g, state::Music::boss_rabiboss);
        free(g);
    } else if (kind == "null") {
        null_start(g);
        playmusic(g, state::Music::bgm_null2);
        free(g);
        g.clip("staticfg").gotoAndPlay("glitch2");
    } else if (kind == "endloop") {
        endloop_start(g);
        free(g);
        if (s.difficulty == 2)
            lightLantern(g);
    } else if (s.stagepick == 17) {
        free(g);
        lightLantern(g);
    } else {
        playPlayerState(g, "still");
        free(g);
    }
    s.touchgo = 1;
    g.clip("touchbg").gotoAndStop(3);
    rt::Clip& ui = g.clip("ui");
    ui.child("staminabar").setVisible(false);
    // Undoes the hiding in bannerStart for every kind; the stamina bar is hidden first, so it
    // doesn't appear along with the rest.
    ui.setVisible(true);
    s.startstage = 2;
    s.alanface = 1;
    changeface(g);
    checkallhit(g);
    checknohit(g);
    checkallhit(g);
    checknohit(g);
    Game* gp = &g;
    // Registered last, so the first eFrame finds the kind already started and its contacts tested.
    g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
    g.rt.addFrameHandler("speedtimeevent", [gp] { speedtimeevent(*gp); });
    preparePauseMenu(g);
}

void bindBanner(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kBanner, kStart, [gp](rt::Clip&) { bannerStart(*gp); });
    g.rt.bindScript(kBanner, kTitle, [gp](rt::Clip& c) { c.clip("namex").gotoAndStop(gp->home.lang); });
    g.rt.bindScript(kBanner, kRelease, [gp](rt::Clip&) { startgo(*gp); });
    // The clip is stopped before the exit, so it can't play on past its clear animation while the
    // stage is being left.
    g.rt.bindScript(kBanner, kClearEnd, [gp](rt::Clip& c) {
        c.stop();
        exitmap(*gp);
    });
}

}  // namespace qm::game
