// The Endless Loop's build: the hallway laid out for stage 18, or in the dark by lantern for stage 19. Play
// itself starts with the banner (endloop_start).

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartX = 1350, kStartY = 400;
constexpr int kTopBlack = 5;
constexpr int kFadeLit = 2, kFadePlain = 1;
constexpr int kLightsOff = 2;
constexpr unsigned kInk = 0x000000;
constexpr double kWalkerShade = 0.2;

bool inTheDark(Game& g) {
    return g.stage.stagepick == 19;
}

void scenery(Game& g) {
    rt::Clip& bg = g.clip("bg");
    g.clip("topblack").gotoAndStop(kTopBlack);
    g.clip("fadefg").gotoAndStop(kFadeLit);
    g.clip("bgend").setVisible(false);
    for (auto [name, label] : {std::pair{"bgback", "intro2"}, {"bgmid", "intro"}}) {
        rt::Clip& layer = g.clip(name);
        layer.setVisible(true);
        layer.gotoAndStop(label);
        layer.setX(0);
    }
    bg.child("enddoor1").setVisible(false);
    bg.child("enddoor2").setVisible(false);
    // The signs read in the player's language already behind the opening; each hall sets them again.
    for (const char* words : {"endhall.words1", "endhall.words2"})
        bg.clipAt(words).gotoAndStop(g.home.lang);
    g.clip("ui").child("flashlightbt").setVisible(false);
    playerFigure(g).setY(kStartY);
}

// The set stays fixed on the screen: the flag is left at 1, so the camera never scrolls it. It releases itself
// when the stage screen is left.
void particles(Game& g) {
    if (g.shell.lag >= 2)
        addParticles(g);
}

void lightsOut(Game& g) {
    rt::Clip& bg = g.clip("bg");
    g.clip("ui").child("flashlightbt").setVisible(true);
    lightfollow(g);
    g.clip("fadefg").gotoAndStop(kFadePlain);
    turnoffpower(g);
    bg.clip("endlights").gotoAndStop(kLightsOff);
    tintColor(bg.child("yunix"), kInk, kWalkerShade);
}

}  // namespace

void buildEndloop(Game& g) {
    auto& s = g.stage;
    s.bosson = 2;
    playmusic(g, state::Music::event_lostdream);
    playerFigure(g).setX(kStartX);
    rt::Clip& head = g.clip("bg").clip("flyinghead");
    head.setVisible(false);
    head.setPosition(0, 0);
    head.gotoAndStop(9);
    scenery(g);
    particles(g);
    if (s.retry == 1 || s.retry == 3)
        gotalk(g);
    if (inTheDark(g))
        lightsOut(g);
    if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
