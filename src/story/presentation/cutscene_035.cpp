// Scene 35: the computer room without Vizo. Vuve waits, alone, and the screen tears open into static.
//
// Vizo's place (actor 2) stays empty; Vuve (actor 1) waits a step nearer it than on other nights, his back to
// the screen and his hand clenched at his side.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

constexpr double kAloneX = 700;  // where Vuve waits, nearer the empty spot than the screen

void clench(Stager& s) {
    s.actor(1).clipAt("hand").gotoAndStop(2);
}

}  // namespace

const SceneStaging& scene35Staging() {
    static const SceneStaging entry{{35},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.background("school");
                                             s.actor(1).setX(kAloneX);
                                             s.actor(1).gotoAndPlay("still");
                                             clench(s);
                                             s.actor(2).setVisible(false);
                                             s.music(Music::event_eeriepiano);
                                         }},
                                        {{2}, [](Stager& s) { s.actor(1).gotoAndPlay("think"); }},
                                        {{3},
                                         [](Stager& s) {
                                             s.overlay("start");
                                             s.prop("portalx").gotoAndPlay("start");
                                             s.actor(1).gotoAndPlay("panic");
                                             clench(s);
                                             s.camera(1, 0, 0);
                                             s.music(Music::bgm_hum);
                                             s.sound(Sfx::mentalattack);
                                         }},
                                    },
                                    [](Game& g, int) { alanheadgo(g); }};
    return entry;
}

}  // namespace qm::game
