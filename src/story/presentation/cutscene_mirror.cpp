// Scenes 29, 34 and 39: the mirror talks of nights 3, 4 and 5, replayed. One block serves every line: the mirror
// shows that night's reflection and the night's music starts over.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"

namespace qm::game {

namespace {

using state::Music;

struct MirrorNight {
    int scene;
    int reflection;  // the mirror's frame: late, bandaged, NULL
    Music music;
};
constexpr MirrorNight kNights[] = {
    {29, 3, Music::bgm_hum},
    {34, 4, Music::bgm_hum},
    {39, 5, Music::bgm_backrooms},
};

}  // namespace

const SceneStaging& mirrorStaging() {
    static const SceneStaging entry{{29, 34, 39},
                                    {
                                        {{},
                                         [](Stager& s) {
                                             for (const MirrorNight& night : kNights) {
                                                 if (night.scene != s.g.home.storypick)
                                                     continue;
                                                 s.background("mirrorscene");
                                                 s.prop("mirror").gotoAndStop(night.reflection);
                                                 s.music(night.music);
                                             }
                                         }},
                                    },
                                    nullptr};
    return entry;
}

}  // namespace qm::game
