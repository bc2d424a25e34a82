// The builds of each stage kind: stage 0's two parts, the dreams and the boss arenas. The night stage's is
// in night_build.cpp.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

constexpr double kIntroStartY = 410;

// The scenery of a kind: top overlay and lighting frames, and which far layers show.
void scenery(Game& g, int top, int fade, bool far, bool back, bool mid) {
    g.clip("topblack").gotoAndStop(top);
    g.clip("fadefg").gotoAndStop(fade);
    g.clip("bgend").setVisible(far);
    g.clip("bgback").setVisible(back);
    g.clip("bgmid").setVisible(mid);
}

void particles(Game& g) {
    if (g.shell.lag >= 2 && g.shell.particleadd == 1) {
        addParticles(g);
        g.shell.particleadd = 2;
    }
}

void buildIntro(Game& g) {
    auto& s = g.stage;
    auto& m = g.monsters;
    rt::Clip& bg = g.clip("bg");
    m.sedoscale = bg.child("sedo").scaleX();
    s.bosson = 1;
    s.maxhp = 3;
    playmusic(g, state::Music::bgm_hum);
    scenery(g, 4, 2, false, false, false);
    playerFigure(g).setY(kIntroStartY);
    bg.clipAt("istage.bgx").gotoAndStop(g.home.lang);
    particles(g);
    s.lightdoor = 1;
    s.stopmonster = 1;
    g.shell.stopall = 1;
    rt::Clip& ui = g.clip("ui");
    ui.setVisible(true);
    rt::Clip& arrow = g.clip("goarrow");
    arrow.setVisible(true);
    arrow.setPosition(174, 373);
    arrow.gotoAndPlay(3);
    ui.child("flashlightbt").setVisible(false);
    ui.child("arrowkeys").setVisible(true);
    ui.child("runbt").setVisible(false);
    ui.child("jumpbt").setVisible(false);
    s.lockmovement = 1;
    s.lockjump = 2;
    s.locksprint = 2;
    s.intropart = 2;  // the next entry of stage 0 builds its second part
    m.maxeyes = 7;
    closeeyes(g);
    s.startstage = 2;
    rt::Clip& still = bg.clip("xstatic");
    still.setVisible(false);
    still.gotoAndStop(1);
    Game* gp = &g;
    g.rt.addFrameHandler("eyesevent", [gp] { eyesevent(*gp); });
    g.rt.addFrameHandler("sedoai", [gp] { sedoai(*gp); });
    g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
}

}  // namespace

// Each kind's branch sets its boss flag: three lives with walking and stamina on stage 0 and the nights,
// five lives and running elsewhere.
void buildKind(Game& g) {
    const std::string& kind = g.stage.dropstage;
    g.stage.bosson = kind == "school" || kind == "intro" || kind == "intro2" ? 1 : 2;
    if (kind == "intro")
        buildIntro(g);
}

}  // namespace qm::game
