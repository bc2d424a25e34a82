// Scene 42: NULL broken in the air after the fight, still arguing. Vuve throws the last talisman, light fills
// everything and NULL is gone. The scene hands over to scene 43 through the reload hold.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

// Vuve stands at the end of the left plate, NULL floats over the gap beside it, both between the portraits; the
// nearer presets look at one of them.
void onNull(Stager& s, int preset) {
    s.camera(preset, preset == 4 ? -128 : -110, preset == 4 ? 96 : 80);
}
void onVuve(Stager& s, int preset) {
    s.camera(preset, preset == 4 ? 128 : 114, preset == 4 ? -60 : -40);
}
void wide(Stager& s) {
    s.camera(1, 0, 0);
}

}  // namespace

const SceneStaging& scene42Staging() {
    static const SceneStaging entry{{42},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.g.stage.hp = 1;
                                             s.background("null2");
                                             s.actor(1).gotoAndPlay("hurtstill");
                                             s.actor(2).gotoAndPlay("stillfly");
                                             s.music(Music::darkclouds);
                                         }},
                                        {{3}, [](Stager& s) { onNull(s, 3); }},
                                        {{4}, [](Stager& s) { onVuve(s, 4); }},
                                        {{6}, [](Stager& s) { s.shake(); }},
                                        {{7}, [](Stager& s) { onNull(s, 3); }},
                                        {{11}, wide},
                                        {{13}, [](Stager& s) { onNull(s, 4); }},
                                        {{14}, wide},
                                        {{17}, [](Stager& s) { onNull(s, 3); }},
                                        {{22}, wide},
                                        {{23},
                                         [](Stager& s) {
                                             onVuve(s, 3);
                                             s.actor(1).gotoAndPlay("lastthrow");
                                             s.sound(Sfx::swooshx1x);
                                         }},
                                        {{24},
                                         [](Stager& s) {
                                             wide(s);
                                             s.actor(1).gotoAndPlay("lastthrow2");
                                             // The screen's second overlay; a layout without it shows the light on the
                                             // backdrop alone.
                                             if (rt::Clip* light = s.g.findClip("trans2"))
                                                 light->gotoAndPlay("light");
                                             s.sound(Sfx::lastalismanx);
                                         }},
                                        {{25}, [](Stager& s) { s.actor(2).setVisible(false); }},
                                    },
                                    [](Game& g, int) { alanheadgo(g); }};
    return entry;
}

}  // namespace qm::game
