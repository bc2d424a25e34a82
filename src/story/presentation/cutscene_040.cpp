// Scene 40: NULL's offer. Vuve at the computer as the big locker bursts, the picture of NULL's hand closing round
// him, then NULL's empty space, where the choice falls. Refusing ends the scene after line 70 and the NULL stage
// follows; staying plays on to line 93, where the black spreads over him, and leaves NULL holding the home screen.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

constexpr int kNullHolds = 2;    // o1 when NULL keeps the sleeper
constexpr int kRefusedEnd = 70;  // the last line of "No. I'm going back."
constexpr int kStayedEnd = 93;   // the last line of "...Okay. I'll stay."

rt::Clip& locker(Stager& s) {
    return s.prop("lockerx");
}
rt::Clip& spreadingDark(Stager& s) {
    return s.prop("nullalanx");
}

// The camera on NULL's space follows Vuve, who stands a little left of the middle.
void onVuve(Stager& s, int preset) {
    // Both tables are indexed directly by the preset, so it must lie between 0 and 5. Preset 4
    // gives x 120 and y -60, preset 2 gives 40 and -10, and preset 1 gives 0 and 0, the centred
    // view. Entry 0 is there so that presets can count from 1.
    static constexpr double kX[] = {0, 0, 40, 80, 120, 0};
    static constexpr double kY[] = {0, 0, -10, -30, -60, 0};
    s.camera(preset, kX[preset], kY[preset]);
}

}  // namespace

const SceneStaging& scene40Staging() {
    // Built on the first call and kept for the rest of the run, so callers can hold on to the
    // reference. The blocks set up single lines, while the function at the end is handed the line
    // number and decides about the talking head.
    static const SceneStaging entry{{40},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.g.stage.hp = 1;
                                             s.background("school2");
                                             s.actor(1).gotoAndPlay("hurtstill");
                                             locker(s).gotoAndStop(1);
                                             s.camera(1, 0, 0);
                                             s.music(Music::bgm_suspense2);
                                         }},
                                        {{3},
                                         [](Stager& s) {
                                             s.sound(Sfx::biglocker);
                                             locker(s).gotoAndPlay(2);
                                             s.camera(2, 0, 0);
                                             s.g.stage.hp = 3;
                                             s.actor(1).gotoAndPlay("still");
                                             s.hold();
                                         }},
                                        {{4},
                                         [](Stager& s) {
                                             s.overlay("glitch");
                                             s.background("nullcg");
                                             s.camera(1, 0, 0);
                                         }},
                                        // Pulled down through the dark: the picture comes nearer with every pull.
                                        {{9}, [](Stager& s) { s.camera(3, 60, 20); }},
                                        {{12},
                                         [](Stager& s) {
                                             s.camera(2, 20, 0);
                                             s.shake();
                                         }},
                                        {{17},
                                         [](Stager& s) {
                                             s.camera(4, 100, 40);
                                             s.shake();
                                         }},
                                        {{18},
                                         [](Stager& s) {
                                             s.overlay("glitch");
                                             s.background("null");
                                             s.actor(1).gotoAndPlay("still");
                                             onVuve(s, 1);
                                         }},
                                        {{21}, [](Stager& s) { onVuve(s, 4); }},
                                        {{22}, [](Stager& s) { onVuve(s, 2); }},
                                        {{28}, [](Stager& s) { onVuve(s, 4); }},
                                        {{35}, [](Stager& s) { onVuve(s, 2); }},
                                        {{44}, [](Stager& s) { onVuve(s, 4); }},
                                        {{45},
                                         [](Stager& s) {
                                             // Written out even though it is zero, so that a 2
                                             // left in the slot from before cannot make a refusal
                                             // look like staying.
                                             s.g.stage.o[1] = 0;
                                             s.g.story.maxchat = kRefusedEnd;
                                         }},
                                        {{71},
                                         [](Stager& s) {
                                             // This block is the entry to the staying branch,
                                             // which is why both the outcome and the new last line
                                             // are set here and not at the end of the scene.
                                             s.g.stage.o[1] = kNullHolds;
                                             s.g.story.maxchat = kStayedEnd;
                                         }},
                                        {{81},
                                         [](Stager& s) {
                                             s.camera(1, 0, 0);
                                             s.chatBox("movedown");
                                             s.hold();
                                             // The figure is stopped on its first frame before the
                                             // picture replaces the room. The talking head has its
                                             // last line at 80, so nothing sets it moving again
                                             // underneath.
                                             s.actor(1).gotoAndStop(1);
                                             s.background("nullalan");
                                             spreadingDark(s).gotoAndPlay("part1");
                                         }},
                                        {{82},
                                         [](Stager& s) {
                                             spreadingDark(s).gotoAndPlay("part2");
                                             s.hold();
                                         }},
                                        {{83},
                                         [](Stager& s) {
                                             spreadingDark(s).gotoAndPlay("part3");
                                             s.hold();
                                         }},
                                        {{86}, [](Stager& s) { s.chatBox("moveup"); }},
                                        {{93}, [](Stager& s) { s.chatBox("movedown"); }},
                                    },
                                    [](Game& g, int line) {
                                        if (line <= 3 || (line >= 18 && line <= 80))
                                            alanheadgo(g);
                                    }};
    return entry;
}

}  // namespace qm::game
