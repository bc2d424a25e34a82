// Scene 32: the end of the fight on the night train. Zado has fallen, her scissors still; Vuve gets up, and
// Vizo turns to go.
//
// On "moka" Vuve (actor 1) is at the left of the car, Zado's dream figure (actor 3) lies in the middle facing
// him, and Vizo (actor 2) stands at the far door on the right.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

constexpr int kTalkingHead = 49;  // the head frame that lip-sync shows

using state::Music;

constexpr int kLeft = 2, kRight = 3;  // facing codes

void face(Stager& s, int k, int dir) {
    s.g.story.ndir[k] = dir;
    ncheckdir(s.g);
}

// Zado's dream figure talks once its head has the talking frame; a head without one keeps its own face.
void zadoLipSync(Game& g) {
    if (g.clip("bgscene").clipAt("npc3.head").totalFrames() >= kTalkingHead)
        mokaheadgo4(g);
}

}  // namespace

const SceneStaging& scene32Staging() {
    static const SceneStaging entry{{32},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.g.stage.hp = 1;  // still hurt from the fight
                                             s.camera(1, 0, 0);
                                             s.background("moka");
                                             for (int k = 1; k <= 3; ++k) {
                                                 s.g.story.nscale[k] = s.actor(k).scaleX();
                                                 s.g.story.ndir[k] = kRight;
                                             }
                                             ncheckdir(s.g);
                                             s.actor(1).gotoAndPlay("hurtstill");
                                             s.actor(3).gotoAndPlay("dead");
                                             s.music(Music::bgm_hum);
                                         }},
                                        {{2},
                                         [](Stager& s) {
                                             s.g.stage.hp = 3;  // he gets up
                                             s.camera(3, 0);
                                             s.actor(1).gotoAndPlay("still");
                                             face(s, 2, kLeft);
                                         }},
                                        {{5},
                                         [](Stager& s) {
                                             s.camera(1);
                                             face(s, 2, kRight);  // turning away
                                         }},
                                    },
                                    [](Game& g, int) {
                                        alanheadgo(g);
                                        rabiheadgo2a(g);
                                        zadoLipSync(g);
                                    }};
    return entry;
}

}  // namespace qm::game
