// The stage screen's entry: screen code 5, the per-stage defaults, the layout on its kind's frame (which
// builds the stage), then the values that hold after the build, the advert service and the walk pad.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr double kPadX = 172, kPadY = 467;

void noInput(rt::DisplayObject& o) {
    o.mouseEnabled = false;
    o.mouseChildren = false;
}

void perStageDefaults(Game& g) {
    auto& s = g.stage;
    s.stopmonster = 1, s.startstage = 1, s.opentut = 1, g.night.tutorialx = 1;
    s.debugon = 1, g.home.starthome = 1;
    g.home.storypick = 0, s.cutstagepick = 0, g.story.chatmsg = 0, g.story.chat = 0;
    rt::DisplayObject& figure = g.clip("bg").child("char");
    s.charscale = figure.scaleX();
    s.canthittimer = 1, s.hiding = state::Hiding::visible, s.fullhiding = state::FullHiding::outside, s.heals = 1,
    s.maxheals = 4;
    s.lockmovement = s.locksprint = s.lockjump = 1;
    s.staminatimer = 0, s.flashlight = 1;
    if (auto* cone = g.clip("bg").find("lightx"))
        s.lightscale = cone->scaleX();
    s.jumpscare = state::Scare::none, s.lastx = 0;
    s.checkfirst = 1, s.opennote = 1, s.extratimer = 0, s.lightdoor = 1, s.rnd = 1, s.monportals = 0;
    auto& m = g.monsters;
    m.camshake = state::Shake::idle, m.camshaketimer = 0, m.camshakex = 0, m.camshakey = 0;
    m.flickerlow = 1, m.flickerhigh = 1, m.staticx = state::Flag::off;
    m.talismans = 0, m.handspeed = 0;
    g.bosses.bosshp = 5, g.bosses.phaseon1 = 1, g.bosses.phaseon4 = 1;
    s.speedmin = 0, s.speedsec = 0, s.speedtimer = 0;
    g.night.poweron = 2, g.night.min = 1, g.night.darktrigger = 1;
    g.monsters.sedotimer = 0;
    s.walktimer = 0;  // a stage left during a door walk must not carry its countdown into the next
    s.maxstamina = 200;
    // The night's computer, its errand and the tutorial photo start each stage afresh, as do the comrades,
    // the crasher's look and the fights' phases that a quit may have left running.
    g.tut.tuttimer = 0;
    g.night.taskdownload = 0, g.night.maxdownloadtimer = 0, g.night.newtasktimer = 0;
    g.pc.taskready = 1, g.pc.outtaskpick = 1, g.pc.checkpointpower = 1, g.pc.pcface = 0.5;
    s.totalcomrades = 0;
    g.haz.crasherani = 1;
    g.bosses.phaseon2 = 1, g.bosses.phaseon3 = 1;
    g.nullfight.nullmovex = 0, g.nullfight.nullmovetimer = 0, g.nullfight.nullonce = 1;
}

// What must hold whatever the kind's build did.
void afterBuild(Game& g) {
    g.monsters.plusescape = 0;
    g.stage.escapetries = 0;
    g.pc.addtimex = 0;  // each download of a night lengthens the next; a new stage starts short again
    g.monsters.bathmontimer = 0;
    g.haz.crashertimes = 5;
    g.chase.moontimes = 3;
    g.monsters.sedoactive = 1, g.monsters.sedodistance = 0, g.monsters.sedoanimation = 1;
    g.monsters.getstagey = 0;
}

}  // namespace

void enterGameScreen(Game& g) {
    auto& s = g.stage;
    // 1-3. Screen, overlays
    g.shell.mapx = state::Screen::stage;
    s.debugon = 1;
    g.clip("debugopen").gotoAndStop(2);
    if (g.shell.debuglevel >= 2)
        g.clip("debugbt").setVisible(false);
    g.clip("topblack").gotoAndStop(5);
    g.home.starthome = 1;
    stopvoice(g);
    s.opentut = 1;
    g.shell.pause = 1;
    for (const char* name : {"bg", "staticfg", "jumpscarego", "hurtfg", "mainfg", "topblack", "fadefg"}) {
        noInput(g.root->child(name));
    }
    noInput(g.root->at("ui.arrowkeys"));
    g.clip("moonx").setVisible(false);
    g.root->at("ui.actionbt").setVisible(false);
    g.root->at("ui.dropbt").setVisible(false);

    // 4-6. Per-stage values, the reset and the build
    perStageDefaults(g);
    resetmonsters(g);
    joinmapfirst(g);
    dressPlayerFigure(g);
    changemapfirst(g);

    // 7-12. What holds after the build
    afterBuild(g);
    setupAdverts(g);
    s.setstart = 1;
    s.touchgo = 1;
    rt::DisplayObject& pad = g.root->at("ui.arrowkeys");
    pad.setVisible(true);
    pad.setPosition(kPadX, kPadY);
    g.clip("touchbg").gotoAndStop(3);
    pad.child("halfline").setVisible(false);
    s.mousexpos = 0, s.mouseypos = 0;
    if (g.shell.app == 2)
        s.jumpTouchID = s.touchbgTouchID = -1;
    bindControls(g);
}

}  // namespace qm::game
