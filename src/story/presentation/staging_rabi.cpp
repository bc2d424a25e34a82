// The in-stage staging of the Vizo fight: the false partner and the real one. Scene 36 opens the story
// fight: the copy grins and talks, the real Vizo breaks through for a breath on line 20 and the talisman
// falls on 21. Scene 64 opens EX with nobody there to talk to.

#include "bosses/bosses.h"
#include "shell/shell.h"
#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game::stageacts {

namespace {

// The arena lit (the copy talking) or dark (NULL showing through): floors and both background layers.
void arena(Game& g, int floorFrame, const char* layers) {
    bg(g).clip("rabiground").gotoAndStop(floorFrame);
    bg(g).clip("rabiground2").gotoAndStop(floorFrame);
    g.clip("bgback").gotoAndStop(layers);
    g.clip("bgmid").gotoAndStop(layers);
}

// NPC 1's own facing is remembered on line 1; the turn on the last line mirrors it.
const Scene kVizoStart{
    {36},
    [](Game& g) {
        if (g.story.part >= 2)
            rabiheadgox(g);
    },
    true,
    {
        {{1},
         [](Game& g) {
             g.zado.mokascale = npc(g, 1).scaleX();  // the fights share this remembered facing
             npc(g, 1).gotoAndPlay("still");
         }},
        {{2}, [](Game& g) { pose(g, "think"); }},
        {{5}, [](Game& g) { npc(g, 1).gotoAndPlay("ex2"); }},
        {{6}, [](Game& g) { pose(g, "nervous"); }},
        {{12}, [](Game& g) { pose(g, "still"); }},
        {{14}, [](Game& g) { npc(g, 1).gotoAndPlay("ex4"); }},
        {{15}, [](Game& g) { pose(g, "surprise"); }},
        {{20},
         [](Game& g) {
             playmusic(g, state::Music::bgm_hum);
             overlay(g, "glitch2");
             arena(g, 2, "rabi2");
             npc(g, 1).gotoAndPlay("ex3");
         }},
        {{21}, [](Game& g) { talibegin(g); }},
        {{22}, [](Game& g) { pose(g, "still_light"); }},
        {{23},
         [](Game& g) {
             sceneanix(g);
             overlay(g, "glitch2");
             arena(g, 1, "rabi");
             rt::Clip& vizo = npc(g, 1);
             vizo.setScaleX(-g.zado.mokascale);
             vizo.gotoAndPlay("jump");
         }},
    },
};

const Scene kVizoExStart{
    {64},
    nullptr,
    false,
    {
        {{1}, [](Game& g) { npc(g, 1).setVisible(false); }},
    },
};

}  // namespace

const std::vector<const Scene*>& rabiScenes() {
    static const std::vector<const Scene*> table{&kVizoStart, &kVizoExStart};
    return table;
}

}  // namespace qm::game::stageacts
