// Scene 10: at the computer after the first memory. Vuve names the plush in the photo, Vizo dodges, and the
// screen swirls open on a girl waving from inside it.
//
// On "school" Vuve (actor 1) stands right of the desk with his back to the console, facing Vizo (actor 2);
// the console screenx and its swirl portalx are behind him, so he turns round to see. The screen starts this
// scene at preset 2.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;

void play(Stager& s, int k, const char* label) {
    s.actor(k).gotoAndPlay(label);
}
rt::Clip& screen(Stager& s) {
    return s.prop("screenx");
}

}  // namespace

const SceneStaging& scene10Staging() {
    static const SceneStaging entry{{10},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.background("school");
                                             s.g.story.nscale[1] =
                                                 s.actor(1).scaleX();   // line 14 turns him round by hand
                                             screen(s).gotoAndStop(2);  // the photo of the plush
                                             play(s, 1, "think");
                                             play(s, 2, "stillx2");
                                             s.music(Music::event_eeriepiano);
                                         }},
                                        {{3}, [](Stager& s) { play(s, 1, "still"); }},
                                        {{7}, [](Stager& s) { play(s, 2, "stillx3"); }},  // "I'm a classic."
                                        {{8},
                                         [](Stager& s) {
                                             play(s, 2, "stillx2");
                                             play(s, 1, "still2");
                                         }},
                                        {{10},
                                         [](Stager& s) {
                                             s.prop("portalx").gotoAndPlay("start");
                                             s.camera(1, 0, 0);
                                             play(s, 2, "hop");
                                             play(s, 1, "surprise");
                                         }},
                                        {{12}, [](Stager& s) { play(s, 1, "nervous"); }},
                                        {{14},
                                         [](Stager& s) {
                                             screen(s).gotoAndStop(3);  // a girl's shape in the swirl
                                             s.camera(4, 80, 57);       // on the screen
                                             s.actor(1).setScaleX(-s.g.story.nscale[1]);
                                             play(s, 1, "still");
                                         }},
                                        {{16},
                                         [](Stager& s) {
                                             s.actor(1).setScaleX(s.g.story.nscale[1]);
                                             s.camera(2, 0, 0);
                                             play(s, 1, "think");
                                         }},
                                        {{17}, [](Stager& s) { play(s, 2, "stillx3"); }},
                                        {{18},
                                         [](Stager& s) {
                                             s.camera(3, -166, 10);
                                             play(s, 2, "hop");
                                             play(s, 1, "still2");
                                         }},
                                    },
                                    [](Game& g, int line) {
                                        rabiheadgo(g);
                                        if (line <= 17)
                                            alanheadgo(g);
                                    }};
    return entry;
}

}  // namespace qm::game
