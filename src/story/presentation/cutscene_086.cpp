// Scene 86, the last admin log: Shiro talks to Yume through the console. Four times NULL breaks into the recording:
// the window goes, a flash of her pictures runs by itself, and the next line brings the recording back.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

constexpr const char* kWindow = "talkxx";

// The pictures NULL flashes, one set per break-in: her garden, the school she built, a locker sealed with paper,
// a lantern.
int breakInPicture(int line) {
    switch (line) {
        case 6:
            return 1;
        case 17:
            return 2;
        case 23:
            return 3;
        default:
            return 4;
    }
}

void recordingStatic(Stager& s, bool shown) {
    s.prop("yumestatic").setVisible(shown);
}

void breakIn(Stager& s) {
    s.background("yumex");
    rt::Clip& flash = s.prop("xx");
    flash.gotoAndPlay(1);
    const int picture = breakInPicture(s.g.story.part);
    for (const char* inner : {"xx.xx1.xx", "xx.xx2.xx", "xx.xx3"})
        flash.clipAt(inner).gotoAndStop(picture);
    // The window is away, so the word NULL types over the recording shows with the flash, in the player's language.
    flash.clip("words").gotoAndStop(s.g.home.lang == 2 ? picture + 4 : picture);
    s.overlay("static");
    s.sound(Sfx::mentalattack);
    dialogueWindow(s.g, kWindow).automode = 2;
    autofalse(s.g);
    s.g.clip(kWindow).setVisible(false);
}

void recordingBack(Stager& s) {
    s.background("yume1");
    recordingStatic(s, false);
    s.overlay("staticend");
    s.stopSounds();
    dialogueWindow(s.g, kWindow).automode = 1;
    autotrue(s.g);
    s.g.clip(kWindow).setVisible(true);
    if (s.g.story.part == 30)
        s.chatBox("movedown");
}

}  // namespace

const SceneStaging& scene86Staging() {
    static const SceneStaging entry{{86},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.background("yume1");
                                             recordingStatic(s, false);
                                             s.music(Music::event_quellclub);
                                         }},
                                        {{6, 17, 23, 29}, breakIn},
                                        {{7, 18, 24, 30}, recordingBack},
                                        {{36}, [](Stager& s) { s.overlay("closeeyes"); }},
                                        {{37},
                                         [](Stager& s) {
                                             s.background("yume6");
                                             s.overlay("start");
                                             recordingStatic(s, true);
                                         }},
                                        {{38},
                                         [](Stager& s) {
                                             s.camera(2, 0, -20);
                                             recordingStatic(s, false);
                                             s.hold();
                                         }},
                                    },
                                    nullptr};
    return entry;
}

}  // namespace qm::game
