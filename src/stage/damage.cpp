// Damage: every hazard hurts through gethurt, which decides between a survived hit (one hit point, a short
// scare, a blinking window of invulnerability) and the game over.

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"

namespace qm::game {

namespace {

constexpr unsigned kHurtRed = 0xCC1717;

// Runs once per frame while the name gethurtflash is registered. It only reads canthittimer: at
// 120, 94, 68, 42 and 14 the rig turns strongly red, at 107, 81, 55 and 29 faintly, and between
// those values the last tint stays. Both start values set by gethurt, 120 and 94, lie on a strong
// pulse.
void gethurtflash(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& s = g.stage;
    rt::Clip& rig = playerRig(g);
    switch (s.canthittimer) {
        case 120:
        case 94:
        case 68:
        case 42:
        case 14:
            tintColor(rig, kHurtRed, 0.25);
            return;
        case 107:
        case 81:
        case 55:
        case 29:
            tintColor(rig, kHurtRed, 0.1);
            return;
        default:
            break;
    }
    // The handler ends itself here: tint, alpha and face go back to normal, and a timer of 0 lets
    // gethurt accept the next hit.
    if (s.canthittimer < 1) {
        tintColor(rig, 0x000000, 0);
        rig.setAlpha(1);
        s.alanface = 1;
        changeface(g);
        s.canthittimer = 0;
        g.rt.removeFrameHandler("gethurtflash");
    }
}

void healHint(Game& g) {
    // Only these two kinds are given a path to a heal marker below, so every other kind must leave
    // before the lookup.
    const std::string& kind = g.stage.dropstage;
    if (kind != "school" && kind != "soul")
        return;
    rt::Clip& hint = g.clip("bg").clipAt(kind == "school" ? "alanroom.healx" : "rooms.healx");
    if (g.stage.heals < 4) {
        hint.setVisible(true);
        hint.gotoAndPlay(1);
    } else {
        hint.setVisible(false);
        hint.gotoAndStop(1);
    }
}

void scare(Game& g, const char* stem) {
    g.clip("jumpscarego").gotoAndPlay(stem + std::to_string(static_cast<int>(g.stage.jumpscare)));
}

}  // namespace

// Anything that keeps canthittimer at 1 or more blocks hits here, not just an earlier hit: the
// walk through a door relies on this too.
void gethurt(Game& g) {
    auto& s = g.stage;
    if (s.canthittimer >= 1)
        return;
    // With any other godmode value nothing is lost and no blinking starts, but the lives display,
    // the shake and the checks at the end still run.
    if (s.godmode == 1) {
        s.canthittimer = s.stagepick <= 11 ? 120 : 94;
        Game* gp = &g;
        g.rt.addFrameHandler("gethurtflash", [gp] { gethurtflash(*gp); });
        if (s.openpc == 3)
            closepc(g);
        if (s.opencam >= 2)
            closecam(g);
        if (s.dropstage == "moka")
            playsfx(g, state::Sfx::bigsnip);
        healHint(g);
        rt::Clip& hurt = g.clip("hurtfg");
        // With 2 or more hit points one is lost, for example 3 becomes 2. With 1 left the game
        // over follows, except at stagepick 0, where neither branch runs and the hit point stays.
        if (s.hp >= 2) {
            // extraevent heals only while extrahit is still 2, so a hit that lands during a heal
            // turns its end into a plain release.
            s.extrahit = 0;
            playsfx(g, state::Sfx::bigglitch);
            --s.hp;
            hurt.gotoAndPlay("join");
            hurt.mouseEnabled = hurt.mouseChildren = false;
            scare(g, "jumpscare");
            s.alanface = 2;
            changeface(g);
        } else if (s.stagepick >= 1) {
            // The computer and the camera go away whatever they were doing: opening, showing a reward or
            // reading a CD. Before the freeze below, which their closing would undo.
            if (s.openpc >= 2) {
                g.night.cdtimer = 0;
                closepc(g);
            }
            if (s.opencam >= 2)
                closecam(g);
            hurt.gotoAndPlay("quit");
            g.shell.stopall = 2;
            scare(g, "gameover");
            playsfx(g, state::Sfx::bigglitch);
            s.hp = 0;
            s.stopmonster = 2;
            // exitmap reads winner 1 as a stage that was not cleared and routes to the title, or
            // to the reload hold when retry is 3.
            g.home.winner = 1;
            g.clip("fadefg").gotoAndStop(1);
            if (auto* hidefg = g.findClip("hidefg"))
                hidefg->gotoAndStop(2);
            g.root->child("ui").setVisible(false);
            s.xvelocity = s.yvelocity = 0;
            walkrightstop(g);
            walkleftstop(g);
            // This also detaches the gethurtflash handler added above, so the blinking does not
            // run on behind the game over.
            removeallevents(g);
            g.rt.trace("gameover");
        }
    }
    rt::Clip& ui = g.clip("ui");
    rt::Clip& lives3 = ui.clip("livesx");
    rt::Clip& lives5 = ui.clip("livesxx");
    // Hit points pick the frame directly, and zero has its own frame after the full count: 4 in
    // the three-life display, 6 in the five-life one.
    lives3.gotoAndStop(s.hp == 0 ? 4 : s.hp);
    lives5.gotoAndStop(s.hp == 0 ? 6 : s.hp);
    (s.maxhp == 3 ? lives3 : lives5).setVisible(true);
    camshakego(g);
    staticoff(g);
    checkallhit(g);
    checknohit(g);
}

}  // namespace qm::game
