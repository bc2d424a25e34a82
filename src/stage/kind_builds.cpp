// The builds of each stage kind: stage 0's two parts, the dreams and the boss arenas. The night stage's is
// in night_build.cpp.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/hintbox.h"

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
    kindParticles(g);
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

void buildIntro2(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    s.bosson = 1;
    s.maxhp = 3;
    playmusic(g, state::Music::event_lostdream);
    scenery(g, 4, 2, false, true, true);
    for (auto [name, label] : {std::pair{"bgback", "intro2"}, {"bgmid", "intro"}}) {
        rt::Clip& layer = g.clip(name);
        layer.gotoAndStop(label);
        layer.setX(0);
    }
    playerFigure(g).setY(kIntroStartY);
    s.maxheals = 4;
    kindParticles(g);
    s.lightdoor = 2;
    s.stopmonster = 1;
    g.shell.stopall = 1;
    g.story.chatmsg = 0, g.story.chat = 1, g.story.maxchat = 3;
    starttext(g);
    rt::Clip& ui = g.clip("ui");
    for (const char* name : {"arrowkeys", "runbt", "jumpbt", "livesx", "livesxx", "flashlightbt"})
        ui.child(name).setVisible(false);
    s.lockmovement = s.lockjump = s.locksprint = 2;
    Game* gp = &g;
    g.rt.addFrameHandler("msgevent", [gp] { msgevent(*gp); });
    for (int i = 1; i <= 5; ++i)
        bg.child("msg" + std::to_string(i)).setVisible(false);
    g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
    s.intropart = 1;  // the next entry of stage 0 builds its first part
}

}  // namespace

void kindParticles(Game& g) {
    if (g.shell.lag >= 2 && g.shell.particleadd == 1) {
        addParticles(g);
        g.shell.particleadd = 2;
    }
}

// Each kind's branch sets its boss flag: three lives with walking and stamina on stage 0 and the nights,
// five lives and running elsewhere.
void buildKind(Game& g) {
    const std::string& kind = g.stage.dropstage;
    g.stage.bosson = kind == "school" || kind == "intro" || kind == "intro2" ? 1 : 2;
    if (kind == "intro")
        buildIntro(g);
    else if (kind == "intro2")
        buildIntro2(g);
    else if (kind == "school")
        buildNight(g);
    else if (kind == "seeker")
        buildSeeker(g);
    else if (kind == "soul")
        buildSoul(g);
    else if (kind == "endroom")
        buildEndroom(g);
    else if (kind == "endloop")
        buildEndloop(g);
    else if (kind == "moka")
        buildMoka(g);
    else if (kind == "rabi")
        buildRabi(g);
    else if (kind == "null")
        buildNull(g);
}

}  // namespace qm::game
