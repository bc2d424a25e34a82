// Scene 44: the Death ending. Morning at the real school gate; Lemo carries a small present, the message comes
// and the present falls. Then Vuve's voice fading, the static, and NULL's quiet. The last line cannot be
// advanced: the glitch sequence on "lastnull2" ends the scene.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;

constexpr const char* kWindow = "talkxx";
constexpr const char* kSchoolWalk = "schoolx";

// The four people of the school walk: Lemo, and the three classmates by the wall
rt::Clip& lemo(Stager& s) {
    return s.prop("schoolx.npc1");
}
rt::Clip& classmate(Stager& s, int k) {
    return s.prop("schoolx.bgx.npc" + std::to_string(k + 1));
}

// Forced auto: the lines go on by themselves and the player's controls are gone
void forcedAuto(Stager& s) {
    dialogueWindow(s.g, kWindow).automode = 2;
    autofalse(s.g);
}
void controlsBack(Stager& s) {
    dialogueWindow(s.g, kWindow).automode = 1;
    autotrue(s.g);
}
void showWindow(Stager& s, bool shown) {
    s.g.clip(kWindow).setVisible(shown);
}

const std::vector<LineBlock>& blocks() {
    static const std::vector<LineBlock> b{
        {{1},
         [](Stager& s) {
             s.chatBox("start2");
             s.background("outside5");
             s.prop(kSchoolWalk).gotoAndPlay(1);
             lemo(s).gotoAndPlay("walk");
             for (int k = 1; k <= 3; ++k)
                 classmate(s, k).gotoAndPlay("still2");
             s.music(Music::crowdnoise1x);
         }},
        {{7}, [](Stager& s) { s.chatBox("moveup"); }},
        {{8},
         [](Stager& s) {
             s.prop(kSchoolWalk).gotoAndStop("end");
             s.hold();
         }},
        {{9},
         [](Stager& s) {
             lemo(s).gotoAndStop(1);
             for (int k = 1; k <= 3; ++k)
                 classmate(s, k).gotoAndStop(1);
             s.background("alandeath");
             s.prop("lemoend").gotoAndStop(1);
             s.music(Music::bgm_hum);
             s.chatBox("movedown");
             forcedAuto(s);
         }},
        // The present falls with the window out of the way; only the log keeps Lemo's silence
        {{10},
         [](Stager& s) {
             s.prop("lemoend").gotoAndPlay(2);
             showWindow(s, false);
             forcedAuto(s);
         }},
        {{11},
         [](Stager& s) {
             s.overlay("start");
             s.music(Music::crowdnoise2x);
             controlsBack(s);
             showWindow(s, true);
         }},
        {{13}, [](Stager& s) { s.chatBox("moveup"); }},
        {{16},
         [](Stager& s) {
             s.overlay("closeeyes");
             s.music(Music::crowdnoise3x);
         }},
        {{19, 20, 21}, forcedAuto},
        {{22},
         [](Stager& s) {
             s.background("static");
             s.overlay("openeyes");
             s.music(Music::bgm_hum);
             controlsBack(s);
             s.chatBox("movedown");
         }},
        {{24}, [](Stager& s) { s.music(Music::darkatmosx); }},
        {{27}, [](Stager& s) { s.background("lastnull"); }},
        {{33}, [](Stager& s) { s.background("lastnull"); }},
        {{34},
         [](Stager& s) {
             s.background("lastnull2");  // its glitch sequence starts with it
             s.chatBox("moveup");
             forcedAuto(s);
         }},
        {{35}, forcedAuto},
        // Nothing the player does moves this line on
        {{36},
         [](Stager& s) {
             dialogueWindow(s.g, kWindow).automode = 1;
             autofalse(s.g);
             showWindow(s, false);
         }},
    };
    return b;
}

}  // namespace

const SceneStaging& scene44Staging() {
    static const SceneStaging entry{{44}, blocks(), nullptr};
    return entry;
}

}  // namespace qm::game
