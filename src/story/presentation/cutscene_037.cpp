// Scene 37: after Vizo's fight. Vuve kneels in the empty dream holding what is left of Vizo, who spends its
// last trick on the club's back room at night. Rava and Lemo are there as they were; either way the choice goes,
// the room starts to repeat itself and falls inward.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

constexpr int kVuve = 1, kRava = 2, kLemo = 3;
constexpr int kFaceLeft = 2, kFaceRight = 3;

// Vuve in the dream with Vizo, and on two lines the face his second head wears over the first
void kneel(Stager& s, const char* pose, int face = 0) {
    s.actor(kVuve).gotoAndPlay(pose);
    if (face)
        s.actor(kVuve).clip("head2").gotoAndStop(face);
}

// Staged with the rest of the line: the window's speaker has been read, the typing has not started
const std::vector<LineBlock>& blocks() {
    static const std::vector<LineBlock> b{
        {{1},
         [](Stager& s) {
             s.background("rabi");
             kneel(s, "rstill1", 7);
             s.music(Music::bgm_hum);
         }},
        {{2}, [](Stager& s) { s.camera(3, 30, -70); }},
        {{3},
         [](Stager& s) {
             s.camera(4, 32, -70);
             kneel(s, "rstill2", 8);
         }},
        {{5},
         [](Stager& s) {
             s.camera(3, 30, -70);
             kneel(s, "rstill4");
             s.sound(Sfx::ripapartx);
             s.hold();
         }},
        {{6},
         [](Stager& s) {
             s.camera(2, 0, -40);
             kneel(s, "rstill6");
         }},
        {{7}, [](Stager& s) { kneel(s, "rstill8"); }},
        {{9},
         [](Stager& s) {
             s.overlay("start");
             s.camera(4, 32, -70);
             kneel(s, "panic");
         }},
        {{10},
         [](Stager& s) {
             s.actor(kVuve).gotoAndStop(1);
             s.background("lemobar2");
             s.face({{kVuve, kFaceRight}, {kRava, kFaceLeft}, {kLemo, kFaceLeft}});
             s.actor(kVuve).gotoAndPlay("sleep");
             s.actor(kRava).gotoAndPlay("still");
             s.actor(kLemo).gotoAndPlay("still");
             s.overlay("end");
             s.camera(4, 144, -104);  // down on the floor with him
         }},
        {{11},
         [](Stager& s) {
             s.camera(1, 0, 0);
             s.actor(kVuve).gotoAndPlay("situp");
             s.actor(kLemo).gotoAndPlay("still2");
         }},
        {{12},
         [](Stager& s) {
             s.camera(2, 62, -70);
             s.actor(kVuve).gotoAndPlay("standup");
         }},
        {{13}, [](Stager& s) { s.actor(kVuve).gotoAndPlay("surprise"); }},
        {{14},
         [](Stager& s) {
             s.camera(3, 0, -70);
             s.actor(kVuve).gotoAndPlay("still_light");
             s.actor(kLemo).gotoAndPlay("still");
         }},
        {{35}, [](Stager& s) { s.actor(kLemo).gotoAndPlay("still3"); }},
        {{55},
         [](Stager& s) {
             s.camera(4, -128, -70);  // on Rava
             s.actor(kLemo).gotoAndPlay("still");
         }},
        // "Just a little longer": this branch is lines 56 to 77 and ends there
        {{56},
         [](Stager& s) {
             s.g.story.maxchat = 77;
             s.camera(2, 0, 0);
         }},
        {{58}, [](Stager& s) { s.overlay("start"); }},
        {{59}, [](Stager& s) { s.overlay("end"); }},
        {{74},
         [](Stager& s) {
             s.overlay("static");
             s.actor(kVuve).gotoAndPlay("still");
             s.actor(kLemo).gotoAndPlay("still3");
             s.actor(kRava).gotoAndPlay("deadloop");
         }},
        {{75}, [](Stager& s) { s.overlay("start"); }},
        {{76}, [](Stager& s) { s.camera(2, 0, -70); }},
        {{77}, [](Stager& s) { s.overlay("staticin"); }},
        // "I have to go": lines 78 to 89
        {{78},
         [](Stager& s) {
             s.actor(kVuve).gotoAndPlay("still");
             s.actor(kLemo).gotoAndPlay("still2");  // a hand up, for goodbye
         }},
        {{82},
         [](Stager& s) {
             s.overlay("static");
             s.actor(kRava).gotoAndPlay("deadloop");
         }},
        {{83}, [](Stager& s) { s.overlay("start"); }},
        {{89}, [](Stager& s) { s.overlay("staticin"); }},
    };
    return b;
}

}  // namespace

const SceneStaging& scene37Staging() {
    static const SceneStaging entry{{37}, blocks(), [](Game& g, int) { alanheadgo(g); }};
    return entry;
}

}  // namespace qm::game
