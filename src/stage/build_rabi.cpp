// The Vizo fight's arena build: the giant shelf, lit with the false Vizo waiting on the story stage, dark with
// its watching eyes from the start on EX. The fight itself begins at the banner's start.

#include <string>

#include "bosses/bosses.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

constexpr double kStartY = 402;
constexpr double kStoryVizoX = 1770;

void layers(Game& g, const char* label) {
    g.clip("topblack").gotoAndStop(2);
    g.clip("fadefg").gotoAndStop(3);
    g.clip("bgend").setVisible(false);
    for (const char* name : {"bgback", "bgmid"}) {
        rt::Clip& layer = g.clip(name);
        layer.gotoAndStop(label);
        layer.setX(0);
        layer.setVisible(true);
    }
}

}  // namespace

void buildRabi(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    const bool story = s.difficulty == 1;

    // 1. Boss flag, music and scenery
    s.bosson = 2;
    playmusic(g, state::Music::event_nosense);
    layers(g, story ? "rabi" : "rabi3");
    if (story)
        prepareCrowd(g);
    g.root->at("ui.flashlightbt").setVisible(false);
    playerFigure(g).setY(kStartY);

    // 2. The story's false Vizo waits on the shelf; EX is dark and watched from the start
    if (story) {
        for (int i = 1; i <= 5; ++i) {
            std::string name = "rabeye";
            name += std::to_string(i);
            bg.child(name).setVisible(false);
        }
        rt::Clip& vizo = bg.clip("npc1");
        vizo.setVisible(true);
        vizo.setX(kStoryVizoX);
        vizo.gotoAndPlay("still");
    } else {
        bg.clip("rabiground").gotoAndStop(2);
        bg.clip("rabiground2").gotoAndStop(2);
        bg.child("npc1").setVisible(false);
        for (int i = 1; i <= 5; ++i) {
            std::string name = "rabeye";
            name += std::to_string(i);
            rt::Clip& eye = bg.clip(name);
            eye.setVisible(true);
            eye.gotoAndPlay(g.rt.randomInt(3, 62));
        }
    }

    // 3. No foreground on the shelf
    rt::Clip& front = g.clip("mainfg");
    front.gotoAndStop(2);
    front.setVisible(false);

    // 4. Dust in the air
    if (g.shell.lag >= 2 && g.shell.particleadd == 1) {
        addParticles(g);
        g.shell.particleadd = 2;
    }

    // 5-6. The opening, or on a retry straight to the fight
    if (s.retry == 1 || s.retry == 3)
        story ? fasttalk(g) : gotalk(g);
    else if (s.retry == 2)
        skipall(g);
}

}  // namespace qm::game
