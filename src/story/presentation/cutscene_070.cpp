// Scene 70, the secret ending: NULL broken a second time, the storybook's comrades bursting in, the memory of the
// crossing finished at last, the light dimming for leaving, and dawn in ward three.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"

namespace qm::game {

namespace {

using state::Music;

constexpr int kHurtFace = 28;  // Vuve's head, worn out but looking up

// The actors of a background that is about to go rest on their first frame (the scene's first line comes from the
// empty frame, which has none).
void settle(Stager& s) {
    for (const char* name : {"npc1", "npc2"}) {
        rt::DisplayObject* actor = s.g.clip("bgscene").find(name);
        if (actor && actor->kind() == rt::DisplayObject::Kind::clip)
            static_cast<rt::Clip*>(actor)->gotoAndStop(1);
    }
}

// NULL's space, broken: NULL hangs in the air and Vuve stands hurt below it.
void brokenSpace(Stager& s) {
    settle(s);
    s.background("nullex3");
    s.actor(2).gotoAndPlay("stillfly");
    s.actor(1).gotoAndPlay("hurtstill");
    s.actor(1).clip("head").gotoAndStop(kHurtFace);
}

// The comrades' light pushing the dark back; its dimmer waits until it is time to leave.
void lightenedSpace(Stager& s, const char* vuve) {
    settle(s);
    s.background("nullex2");
    s.prop("dimx").setVisible(false);
    s.actor(2).gotoAndPlay("stillfly");
    s.actor(1).gotoAndPlay(vuve);
}

}  // namespace

const SceneStaging& scene70Staging() {
    static const SceneStaging entry{{70},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             s.g.stage.hp = 1;
                                             brokenSpace(s);
                                             s.music(Music::bgm_hum);
                                         }},
                                        {{7},
                                         [](Stager& s) {
                                             settle(s);
                                             s.background("nullex");
                                             s.actor(1).gotoAndPlay("hurtstill");
                                             s.actor(2).gotoAndPlay("stillfly");
                                             s.camera(4, -64, 98);  // on the torn page they come through
                                             s.music(Music::electroswing);
                                         }},
                                        {{8}, [](Stager& s) { s.camera(1, 0, 0); }},
                                        {{16},
                                         [](Stager& s) {
                                             brokenSpace(s);
                                             s.music(Music::bgm_hum);
                                         }},
                                        {{31},
                                         [](Stager& s) {
                                             lightenedSpace(s, "loop2");
                                             s.music(Music::electroswing);
                                         }},
                                        {{35}, brokenSpace},
                                        {{37}, [](Stager& s) { lightenedSpace(s, "loop1"); }},
                                        {{43}, [](Stager& s) { s.prop("dimx").setVisible(true); }},
                                        {{46},
                                         [](Stager& s) {
                                             settle(s);
                                             s.background("static");
                                             s.music(Music::bgm_hum);
                                         }},
                                        {{47},
                                         [](Stager& s) {
                                             s.background("nullex4");
                                             s.music(Music::veskmini);
                                         }},
                                    },
                                    nullptr};
    return entry;
}

}  // namespace qm::game
