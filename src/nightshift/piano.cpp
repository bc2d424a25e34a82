// The piano and the music box. The box keeps the puppet seated while it plays; once it is silent and the
// puppet has stirred, the piano in the music room offers a rhythm game of three taps, each inside a window
// of the overlay's loop. A win winds the box and sends the puppet back to its first state.

#include <string>

#include "home/home.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"

namespace qm::game {

namespace {

constexpr int kRestartAfterMiss = 24;  // the game starts again 23 frames after a miss
constexpr int kCloseAfterWin = 30;
constexpr int kRisen = 10;  // the puppet's meter once it has got up

rt::Clip& overlay(Game& g) {
    return g.clip("musicgame");
}

void showMarks(Game& g) {
    rt::Clip& o = overlay(g);
    for (int k = 1; k <= 3; ++k) {
        std::string name = "tap";
        name += std::to_string(k);
        o.clip(name).gotoAndStop(g.watch.pianowin[k]);
    }
}

bool armed(Game& g) {
    return g.watch.puppetmusic <= 0 && g.chase.puppetset >= 2;
}

void win(Game& g) {
    auto& w = g.watch;
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    // A seated puppet, or one caught getting up, is put back on its chair in its calm pose.
    rt::Clip& seat = bg.clip("puppetsit");
    seat.setVisible(true);
    seat.gotoAndPlay("state1");
    w.pianowin[3] = 2;
    rt::Clip& o = overlay(g);
    rt::Clip& clear = o.clip("clearx");
    clear.setVisible(true);
    clear.gotoAndPlay(2);
    w.pianotimer = kCloseAfterWin;
    s.pianohit = 3;
    o.stop();
    g.chase.puppetset = 1;
    g.chase.puppetmove = 1;
    g.chase.puppettimer = 0;
    stopsfx(g);
    s.checkpiano = 1;
    playsfx(g, state::Sfx::mee);
    w.puppetmusic = g.rt.randomInt(600, 999);
    w.maxpuppetmusic = w.puppetmusic;
    bg.clip("musicnotes").gotoAndPlay(3);
    g.rt.removeFrameHandler("puppet_trans");
}

void hit(Game& g) {
    auto& w = g.watch;
    overlay(g).clip("keyx").gotoAndPlay("win");
    switch (w.pianoturn) {
        case 1:
            w.pianowin[1] = 2;
            playsfx(g, state::Sfx::doo);
            break;
        case 2:
            w.pianowin[2] = 2;
            playsfx(g, state::Sfx::ree);
            break;
        default:
            win(g);
            break;
    }
}

void miss(Game& g) {
    auto& w = g.watch;
    rt::Clip& o = overlay(g);
    o.clip("keyx").gotoAndPlay("lose");
    playsfx(g, state::Sfx::pianohita);
    w.pianowin[w.pianoturn] = 3;
    w.pianotimer = kRestartAfterMiss;
    g.stage.pianohit = 2;
    o.stop();
}

void countdown(Game& g) {
    auto& w = g.watch;
    auto& s = g.stage;
    if (w.pianotimer > 1)
        --w.pianotimer;
    if (w.pianotimer != 1)
        return;
    if (s.pianohit == 2) {
        w.pianotimer = 0;
        gohitpiano(g);
    } else if (s.pianohit == 3) {
        // The won game closes; the piano stays ready for the next time the box runs down.
        w.pianotimer = 0;
        s.pianohit = 0;
        overlay(g).gotoAndStop(2);
    }
}

}  // namespace

void gohitpiano(Game& g) {
    auto& w = g.watch;
    g.stage.pianohit = 1;
    g.stage.actionshow = state::ActionCode::piano;
    changeaction(g);
    rt::Clip& o = overlay(g);
    o.gotoAndPlay("slow");
    showLanguage(g, o);
    o.child("clearx").setVisible(false);
    w.pianoturn = 1;
    w.pianowin.fill(1);
    w.pianotimer = 0;
    showMarks(g);
}

void pushpiano(Game& g) {
    auto& w = g.watch;
    if (g.stage.pianohit != 1)
        return;
    if (w.pianotap == 2)
        hit(g);
    else
        miss(g);
    ++w.pianoturn;
    showMarks(g);
}

void pianoevent(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1)
        return;
    if (armed(g)) {
        if (g.clip("bg").child("pianohit").hitTestObject(playerFigure(g).child("hitbox"))) {
            if (s.pianohit == 0)
                gohitpiano(g);
            s.checkpiano = 2;
        } else {
            s.checkpiano = 1;
        }
    }
    countdown(g);
}

void bindPiano(Game& g) {
    Game* gp = &g;
    auto tap = [gp](int value) { return [gp, value](rt::Clip&) { gp->watch.pianotap = value; }; };
    g.rt.bindScript("musicgame_1009", 3, tap(1));
    g.rt.bindScript("musicgame_1009", 14, tap(2));
    g.rt.bindScript("musicgame_1009", 17, tap(1));
    g.rt.bindScript("musicgame_1009", 39, tap(2));
    g.rt.bindScript("musicgame_1009", 42, tap(1));
    g.rt.bindScript("musicgame_1009", 53, tap(1));
}

void registerWatch(Game& g) {
    bindCamera(g);
    bindPiano(g);
}

}  // namespace qm::game
