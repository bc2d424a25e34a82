// Scene 1, the prologue: a storybook read aloud, its pages turning, then an old television in the dark that
// shows a figure walking, fills with static and pulls the view in.

#include "story/presentation/cutscene_table.h"

namespace qm::game {

namespace {

using state::Music;

constexpr unsigned kInk = 0x000000;  // the television's figure shows as a silhouette

// This and the helpers below look their path up again on every call, so no reference from an
// earlier background is used after a change.
rt::Clip& book(Stager& s) {
    return s.prop("storybook");
}
rt::Clip& television(Stager& s) {
    return s.prop("tvx");
}
rt::Clip& figureOnScreen(Stager& s) {
    return s.prop("tvx.tvx.char");
}
rt::Clip& screenStatic(Stager& s) {
    return s.prop("tvx.tvx.staticx");
}

}  // namespace

const SceneStaging& prologueStaging() {
    static const SceneStaging entry{{1},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             // checkscene has already sent the chat box to "start"
                                             // when this runs; with no plate on the box's current
                                             // frame the call does nothing.
                                             s.speakerPlate(2);
                                             s.background("prologue");
                                             book(s).gotoAndStop(1);
                                             s.particlesOn();
                                             s.music(Music::bgm_warm);
                                         }},
                                        {{2}, [](Stager& s) { book(s).gotoAndPlay("part1"); }},
                                        {{4}, [](Stager& s) { book(s).gotoAndPlay("part2"); }},
                                        {{7}, [](Stager& s) { book(s).gotoAndPlay("part3"); }},
                                        {{10}, [](Stager& s) { book(s).gotoAndPlay("quit"); }},
                                        {{11},
                                         [](Stager& s) {
                                             // The old particles go before the new ones come,
                                             // since particlesOn adds a set without looking for
                                             // one already there.
                                             s.particlesOff();
                                             s.background("prologue2");
                                             s.particlesOn();  // their kind follows the television's background
                                             // tvx is looked up under the current background, so
                                             // these calls must come after the switch to
                                             // prologue2.
                                             television(s).gotoAndPlay(2);
                                             s.tint(figureOnScreen(s), kInk, 1);
                                             figureOnScreen(s).gotoAndPlay("walk");
                                             screenStatic(s).gotoAndStop(1);
                                             s.music(Music::mysterymusic);
                                             s.speakerPlate(1);
                                         }},
                                        {{25},
                                         [](Stager& s) {
                                             screenStatic(s).gotoAndPlay(2);
                                             s.music(Music::bgm_backrooms);
                                         }},
                                        {{27},
                                         [](Stager& s) {
                                             s.overlay("glitch");
                                             television(s).gotoAndPlay("zoom");
                                             s.tint(figureOnScreen(s), kInk, 0);
                                             s.chatBox("movedown");
                                             s.hold();
                                             s.music(Music::bgm_hum);
                                         }},
                                    },
                                    nullptr};
    return entry;
}

}  // namespace qm::game
