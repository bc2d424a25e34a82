// Scene 21: back at the computer after the second memory. Vuve remembers Zado and the hole right after the
// bridge; Vizo is kind about it; then the screen opens on a dark hall of candles, and they go.
//
// The same room as scene 10: Vuve (actor 1) faces Vizo (actor 2), the console and its swirl on the desk
// behind him. The screen starts this scene at preset 2.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;

void play(Stager& s, int k, const char* label) {
    s.actor(k).gotoAndPlay(label);
}

}  // namespace

const SceneStaging& scene21Staging() {
    static const SceneStaging entry{{21},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.background("school");
                                             play(s, 1, "still");
                                             play(s, 2, "stillx2");
                                             s.music(Music::event_eeriepiano);
                                         }},
                                        {{4}, [](Stager& s) { play(s, 1, "still2"); }},  // the bridge
                                        {{5},
                                         [](Stager& s) {
                                             s.camera(4, -368, 0);  // close on the two of them
                                             play(s, 2, "stillx3");
                                         }},
                                        {{6}, [](Stager& s) { play(s, 1, "think"); }},  // the hole
                                        {{7},
                                         [](Stager& s) {
                                             s.camera(1, 0, 0);
                                             play(s, 2, "stillx2");
                                         }},
                                        {{9}, [](Stager& s) { play(s, 1, "nervous"); }},
                                        {{10},
                                         [](Stager& s) {
                                             s.camera(3, -320, 0);
                                             play(s, 2, "stillx3");
                                         }},
                                        {{13},
                                         [](Stager& s) {
                                             s.camera(4, -368, 0);
                                             play(s, 1, "still");
                                         }},
                                        {{14},
                                         [](Stager& s) {
                                             s.camera(4, -512, 0);  // on Vizo and his colander
                                             play(s, 2, "hop");
                                         }},
                                        {{15}, [](Stager& s) { s.camera(3, -320, 0); }},
                                        {{16}, [](Stager& s) { play(s, 2, "stillx2"); }},
                                        {{19}, [](Stager& s) { play(s, 1, "still2"); }},
                                        {{21},
                                         [](Stager& s) {
                                             s.prop("screenx").gotoAndStop(3);
                                             s.prop("screenx.dreamer").gotoAndStop(2);  // Lemo, not the girl
                                             s.prop("portalx").gotoAndPlay("start");
                                             s.camera(1, 0, 0);
                                         }},
                                        {{22},
                                         [](Stager& s) {
                                             play(s, 1, "surprise");
                                             play(s, 2, "stillx3");
                                         }},
                                        {{24}, [](Stager& s) { s.camera(2, 0, 0); }},
                                        {{25},
                                         [](Stager& s) {
                                             s.camera(4, -368, 0);
                                             play(s, 1, "still2");
                                             play(s, 2, "hop");
                                         }},
                                    },
                                    [](Game& g, int) {
                                        rabiheadgo(g);
                                        alanheadgo(g);
                                    }};
    return entry;
}

}  // namespace qm::game
