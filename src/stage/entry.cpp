// Entering a stage: joingame, the per-stage reset and the layout clip's kind frame.

#include "home/home.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

// joingame sends this stage to the cutscene screen instead of straight into play.
constexpr int kDeathStage = 11;
constexpr int kLastStage = 21;

}  // namespace

// Winner starts at 1, so a stage left early is routed by exitmap as not cleared; clearstage raises
// it to 2.
void joingame(Game& g) {
    g.home.winner = 1;
    g.monsters.yuniphase = 1;
    // 2 marks the newest unlocked stage: with unlockstages at 5, picking 5 gives 2 and replaying 3
    // gives 1. The last stage always gives 1. exitmap and smalltimer read this to choose between
    // going on and going back.
    g.stage.mainstage = g.stage.stagepick == g.home.unlockstages && g.stage.stagepick < kLastStage ? 2 : 1;
    removehome(g);
    g.stage.qmap = 1;
    g.stage.chardir = 1;
    g.home.comebackscreen = 2;
    playTransition(g, "white");
    gotoScreen(g, g.stage.stagepick == kDeathStage ? "cutscene" : "game");
}

// Puts the state of play back to its start values. The layout may not be there yet, so the figure,
// the arrow and the HUD are each looked up and skipped when absent.
void joinmapfirst(Game& g) {
    auto& st = g.stage;
    st.firsttalk = 1;
    g.shell.pause = 1;
    g.shell.stopall = 1;
    st.actionshow = state::ActionCode::none;

    st.hp = 2;
    rt::DisplayObject* figure = g.root->findPath("bg.char");
    if (auto* bgc = g.findClip("bg")) {
        // The kind is checked first because the static_cast is valid only for a clip.
        if (auto* rig = bgc->findPath("char.char"); rig && rig->kind() == rt::DisplayObject::Kind::clip) {
            static_cast<rt::Clip*>(rig)->clip("hand").gotoAndStop(1);
        }
    }
    st.alanface = 1;
    changeface(g);
    if (figure)
        figure->setPosition(0, 0);

    st.xvelocity = 0, st.yvelocity = 0;
    st.jumping = false, st.upPress = false;
    st.walking = 1, st.setspeed = 2, st.runmode = 1;
    st.walkspeed = 3, st.runspeed = 6;
    st.Gravity = 2, st.Friction = 0.6;
    st.knockback = 1, st.knockspeed = 0, st.onetimer = 0, st.candrop = 1;
    st.chardir = 1;

    st.maxstamina = 300;
    st.stamina = 300;

    st.qmap = 1;
    st.smallbgwidth = 0;
    st.extrahit = 0;
    g.shell.particleadd = 1;
    if (auto* arrow = g.root->find("goarrow"))
        arrow->setVisible(false);
    if (auto* ui = g.root->find("ui"))
        ui->setVisible(false);

    // speedtimeevent counts on from these zeros, so a recorded clear time covers only the current
    // entry.
    st.speedmin = 0, st.speedsec = 0, st.speedtimer = 0, st.clearmin = 0, st.clearsec = 0;

    auto& n = g.night;
    n.alertonce = 1, n.cdtimer = 0, n.task = 1, n.tcom = 0, n.min = 1, n.monwindow = 1, n.monwindowtimer = 1;
    n.outtask = 1, st.openpc = 1, st.opencam = 1, n.campage = 1, n.pclife = 3, n.pcscore = 0, n.pcgamestart = 1;
    n.pcpage = 1, n.pccharx = 327, n.pcchary = 403, st.pchit = 0;

    g.computer.folderpage = 1;

    // The Endless Loop's hall starts over on every entry.
    auto& l = g.loop;
    l.rngchance = 0, l.anomaly = 1, l.ahallway = 0, l.startside = 1, l.endside = 2, l.yunispeed = 4, l.cdrnd = 1;

    // Slots are numbered from 1, and each of the 34 draws its own start value.
    for (int k = 1; k <= 34; ++k)
        g.monsters.lighttimer[k] = g.rt.randomInt(5, 9);

    if (figure) {
        if (st.dropstage == "null") {
            // This multiplies the scale the figure already has, so it expects a freshly built one:
            // 1 becomes 0.8.
            figure->setScaleX(figure->scaleX() * 0.8);
            figure->setScaleY(figure->scaleY() * 0.8);
        }
        // Read after the shrinking, because every later turn of the figure writes charscale back
        // as its x scale.
        st.charscale = figure->scaleX();
    }
    resetpcvalues(g);
    resetwatch(g);
}

void changemapfirst(Game& g) {
    rt::Clip& bg = g.clip("bg");
    // Going through the reset frame first means the kind frame is entered anew, even when the same
    // stage is played again.
    bg.gotoAndStop("reset");
    bg.setPosition(0, 0);
    g.stage.bgy = 0;
    bg.gotoAndStop(g.stage.dropstage);  // the kind frame publishes the stage and builds it
}

}  // namespace qm::game
