// The Seeker dream's build, stages 2 and 12: the moonlit field with its hazard zones, then on the story stage
// Rava's part (or, on a retry, straight to the hunt) and on the EX stage the hunt at once.

#include <string>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr int kHazardZones = 21;
constexpr double kStartY = 402;
constexpr unsigned kMoonTint = 0xC2E3FF;  // the field's cold light on Vuve
constexpr double kNoteX = 100, kNoteY = 400;

void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

// Sky still behind everything, the cloud layer over it, no middle layer; the foreground shown.
void scenery(Game& g) {
    g.clip("topblack").gotoAndStop(2);
    g.clip("fadefg").gotoAndStop(4);
    rt::Clip& sky = g.clip("bgend");
    sky.setVisible(true);
    sky.gotoAndStop(1);
    rt::Clip& back = g.clip("bgback");
    back.setVisible(true);
    back.gotoAndStop("cloudy");
    back.setX(0);
    rt::Clip& mid = g.clip("bgmid");
    mid.gotoAndStop(1);
    mid.setVisible(false);
    mid.setX(0);
    g.root->at("ui.flashlightbt").setVisible(false);
}

void storyStage(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    if (s.retry == 2) {
        park(bg.child("npc1"));
        skipall(g);
    } else {
        playerRig(g).gotoAndPlay("sleep");
        s.alanface = 6;
        changeface(g);
        yuni_start(g);
        g.clip("mainfg").gotoAndStop("yuni1");
    }
    bg.child("note1").setPosition(kNoteX, kNoteY);
}

void exStage(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    for (const char* name : {"note1", "npc1", "npc2"})
        park(bg.child(name));
    seeker_start(g);
    if (s.retry == 2) {
        g.clip("gamewin").gotoAndPlay("start");
        s.firsttalk = 2;
    } else {
        gotalk(g);
    }
}

}  // namespace

void buildSeeker(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    const bool story = s.difficulty == 1;
    for (int i = 1; i <= kHazardZones; ++i) {
        std::string name = "badtouch";
        name += std::to_string(i);
        bg.child(name).setVisible(false);
    }
    playmusic(g, story && s.retry != 2 ? state::Music::dreamyuni : state::Music::yuniexstage);
    scenery(g);
    s.maxbadtouch = 0;  // the hunt's start arms the zones
    s.lightdoor = 2;
    rt::DisplayObject& figure = playerFigure(g);
    figure.setY(kStartY);
    s.npcscale[1] = bg.child("npc1").scaleX();
    g.clip("mainfg").setVisible(true);
    bg.clipAt("yunistage.plaque").gotoAndStop(g.home.lang);  // the garden's sign in the player's language
    tintColor(figure, kMoonTint, 0.15);
    kindParticles(g);
    g.seek.watcheron = state::Watcher::off;
    if (story)
        storyStage(g);
    else
        exStage(g);
}

}  // namespace qm::game
