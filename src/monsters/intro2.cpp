// Stage 0's second part, the guide's lessons: walking, running and jumping unlock one by one as the player
// walks into the message spots; a monster runs past the pillar he hides behind; an illusion hurts him; the
// window heals him; and the way to the exit door opens.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// Runs the lessons from three frame handlers, each taken off once its part is done. msgevent tests
// the player against five message spots, and trigger applies the effect of the one he touches.
// Hiding goes through gohidetutorial instead, which starts introMonster1 for a timed run; spot 4
// starts introMonster2, a run that ends on contact. Both runs share one monster clip and leave it
// hidden at the origin. The handlers do nothing while the game is paused.
constexpr int kHideRun = 90;  // the hiding step adds 30 more: the run lasts 120 frames
constexpr double kRunStep = 15, kIllusionStep = 20;

rt::Clip& monster(Game& g) {
    return g.clip("bg").clip("monsterx1");
}

void hint(Game& g, int message, int lines) {
    g.story.chatmsg = message;
    g.story.maxchat = lines;
    g.story.chat = 1;
    starttext(g);
}

bool touches(Game& g, rt::DisplayObject& spot) {
    return spot.child("hitbox").hitTestObject(playerFigure(g).child("hitbox"));
}

void illusion(Game& g) {
    rt::Clip& bg = g.clip("bg");
    rt::Clip& m = monster(g);
    // The stored scale is the one gohidetutorial saved from the run to the right; negated, it
    // turns the monster to face left.
    m.setScaleX(-g.stage.monsterscale[1]);
    m.setPosition(5590, 290);
    bg.child("light3").setVisible(false);
    m.gotoAndPlay("run");
    m.setVisible(true);
    Game* gp = &g;
    g.rt.addFrameHandler("introMonster2", [gp] { introMonster2(*gp); });
}

// Each spot's own effect, then its hint.
void trigger(Game& g, int spot) {
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& msg = bg.child("msg" + std::to_string(spot));
    switch (spot) {
        case 1:
            bg.child("wallx3").setVisible(false);
            // Moving the spot away keeps msgevent from finding the player on it again in the next
            // frame.
            msg.setY(0);
            hint(g, 1, 1);
            break;
        case 2:
            msg.setY(0);
            hint(g, 2, 1);
            break;
        case 3:
            msg.setY(0);
            hint(g, 3, 1);
            break;
        case 4:
            bg.clip("ground").gotoAndStop(3);
            bg.child("wallx3").setVisible(true);
            msg.setY(0);
            illusion(g);
            // Message numbers run apart from spot numbers: introMonster1 shows message 4, so spot
            // 4 shows 5.
            hint(g, 5, 2);
            break;
        default: {
            msg.setY(550);
            rt::Clip& still = g.clip("bgnomove");
            still.setVisible(true);
            still.gotoAndStop("intro");
            still.clip("whitex").gotoAndPlay(3);
            g.rt.removeFrameHandler("msgevent");
            hint(g, 7, 1);
            checkbgwidth(g);
            break;
        }
    }
}

}  // namespace

void msgevent(Game& g) {
    if (g.shell.pause != 1)
        return;
    if (g.stage.dropstage != "intro2") {
        g.rt.removeFrameHandler("msgevent");
        return;
    }
    rt::Clip& bg = g.clip("bg");
    // One spot is handled per frame, and the lowest number wins if he touches two.
    for (int i = 1; i <= 5; ++i) {
        if (touches(g, bg.child("msg" + std::to_string(i)))) {
            trigger(g, i);
            return;
        }
    }
}

void gohidetutorial(Game& g) {
    rt::Clip& bg = g.clip("bg");
    bg.at("hide1.hitbox").setY(-300);
    bg.clip("ground").gotoAndStop(2);
    bg.child("wallx").setVisible(false);
    rt::Clip& m = monster(g);
    // This assigns the timer, so the hiding step's extra 30 must be added afterwards. 120 steps of
    // 15 px then take the monster from 2500 to 4300.
    g.monsters.monstertimer[1] = kHideRun;
    g.stage.monsterscale[1] = m.scaleX();
    m.setPosition(2500, 290);
    m.setVisible(true);
    m.gotoAndPlay("run");
    Game* gp = &g;
    g.rt.addFrameHandler("introMonster1", [gp] { introMonster1(*gp); });
    playerRig(g).gotoAndPlay("hideshiro");
    ++g.story.chat;
    starttext(g);
    checkbgwidth(g);
}

void introMonster1(Game& g) {
    if (g.shell.pause != 1)
        return;
    auto& timer = g.monsters.monstertimer[1];
    --timer;
    rt::Clip& m = monster(g);
    m.setX(m.x() + kRunStep);
    if (timer >= 1)
        return;
    camshakego(g);
    g.stage.fullhiding = state::FullHiding::inside;
    m.setPosition(0, 0);
    m.setVisible(false);
    // The exit button appears once the run is over, together with the full hiding state.
    g.clip("hidefg").child("exitbt").setVisible(true);
    staticoff(g);
    hint(g, 4, 1);
    g.rt.removeFrameHandler("introMonster1");
}

void introMonster2(Game& g) {
    if (g.shell.pause != 1)
        return;
    rt::Clip& m = monster(g);
    m.setX(m.x() - kIllusionStep);
    // There is no time limit here: the monster keeps coming, 20 px a frame, until the hitboxes
    // meet.
    if (!m.child("hitbox").hitTestObject(playerFigure(g).child("hitbox")))
        return;
    m.setPosition(0, 0);
    m.setVisible(false);
    g.stage.jumpscare = state::Scare::virus;
    // The fatal grabs set hp to 1 before gethurt; 2 makes this hit a wound he survives, whatever
    // he had before.
    g.stage.hp = 2;
    gethurt(g);
    g.rt.removeFrameHandler("introMonster2");
}

}  // namespace qm::game
