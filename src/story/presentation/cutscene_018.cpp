// Scene 18: Rava at the edge of the field after the hunt. She waves the same wave over and over, speaks in her
// own voice and not her own words, throws the cherry pin at his feet; Vizo comes running, the field shakes
// itself apart, and all that is left is Vuve's hands around the pin.
// Actors on "seeker": 1 Vuve, 2 Rava, 3 Vizo.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

rt::Clip& vuve(Stager& s) {
    return s.actor(1);
}
rt::Clip& rava(Stager& s) {
    return s.actor(2);
}
rt::Clip& vizo(Stager& s) {
    return s.actor(3);
}

// Rava's faces: the hollow look of the thing wearing her, and its smile.
constexpr int kHollow = 2;
// Both faces are frame numbers of the "head" clip inside Rava's figure, not of the figure itself.
constexpr int kSmile = 8;

// Where the three stand on the field, and the heights the camera frames them at.
constexpr double kVuveX = 330, kVuveCloserX = 400, kFaceY = 315;

}  // namespace

// Hands out a reference to one table, built on the first call and kept until the program ends, so
// callers may hold on to it. The lambdas capture nothing and reach the game only through their
// arguments.
const SceneStaging& scene18Staging() {
    static const SceneStaging entry{{18},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             // enterCutsceneScreen sets hp to 3 before it starts a
                                             // scene, so this has to come from the scene's own
                                             // first line to last.
                                             s.g.stage.hp = 1;  // he comes out of the hunt hurt
                                             s.chatBox("start2");
                                             // Set before the actor calls below, whose numbers are
                                             // those of this backdrop.
                                             s.background("seeker");
                                             s.overlay("start");
                                             vuve(s).gotoAndPlay("hurtstill");
                                             vizo(s).setVisible(false);
                                             rava(s).gotoAndPlay("loophand");
                                             rava(s).clip("head").gotoAndStop(kHollow);
                                             s.camera(1, 0, 0);
                                             s.music(Music::bgm_fastsuspense);
                                         }},
                                        {{2}, [](Stager& s) { s.lookAt(4, kVuveX + 10, kFaceY); }},
                                        {{3}, [](Stager& s) { s.lookAt(2, 490, kFaceY); }},
                                        {{4}, [](Stager& s) { rava(s).clip("head").gotoAndStop(kSmile); }},
                                        {{5}, [](Stager& s) { rava(s).clip("head").gotoAndStop(kHollow); }},
                                        {{6},
                                         [](Stager& s) {
                                             rava(s).gotoAndPlay("throw");  // the throw brings its own crash and shake
                                             s.camera(1, 0, 0);
                                             s.hold();
                                         }},
                                        {{7}, [](Stager& s) { s.sound(Sfx::heartbeatsx); }},
                                        {{8},
                                         [](Stager& s) {
                                             vuve(s).setX(kVuveCloserX);  // he has gone to where the pin fell
                                             s.lookAt(3, 560, kFaceY);
                                         }},
                                        {{9},
                                         [](Stager& s) {
                                             vizo(s).setVisible(true);
                                             vizo(s).gotoAndPlay("hop");
                                             s.lookAt(2, 480, kFaceY);
                                         }},
                                        {{11},
                                         [](Stager& s) {
                                             vizo(s).gotoAndPlay("stillx2");
                                             s.shake();
                                         }},
                                        {{12}, [](Stager& s) { s.shake(); }},
                                        {{13},
                                         [](Stager& s) {
                                             vizo(s).gotoAndPlay("stillx3");
                                             s.shake();
                                         }},
                                        {{14},
                                         [](Stager& s) {
                                             vuve(s).gotoAndPlay("panic");
                                             s.lookAt(3, kVuveCloserX + 40, kFaceY);
                                             s.shake();
                                         }},
                                        {{15},
                                         [](Stager& s) {
                                             vizo(s).gotoAndPlay("hop");
                                             s.shake();
                                         }},
                                        {{16},
                                         [](Stager& s) {
                                             // Vuve and Rava are stopped while "seeker" is still
                                             // up; after the swap below, their numbers would be
                                             // looked up on another backdrop.
                                             vuve(s).gotoAndStop(1);
                                             rava(s).gotoAndStop(1);
                                             s.background("static");
                                             s.overlay("glitch");
                                             s.camera(1, 0, 0);
                                             // Comes a line ahead of collapsefx, which therefore
                                             // starts after the silence and is not cut by it.
                                             s.stopSounds();
                                         }},
                                        {{17},
                                         [](Stager& s) {
                                             s.background("alanquake");
                                             s.lookAt(4, 480, 250);
                                             s.sound(Sfx::collapsefx);
                                         }},
                                        {{18},
                                         [](Stager& s) {
                                             s.lookAt(2, 480, 250);
                                             s.hold();
                                         }},
                                    },
                                    [](Game& g, int line) {
                                        if (line >= 1 && line <= 6)
                                            alanheadgo2a(g);
                                        if (line >= 7 && line <= 15)
                                            alanheadgo(g);
                                        if (line >= 9 && line <= 15)
                                            rabiheadgo3a(g);
                                    }};
    return entry;
}

}  // namespace qm::game
