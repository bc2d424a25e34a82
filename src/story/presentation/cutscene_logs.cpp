// Scenes 81 to 85: the first five admin logs, each on its own screen of the console.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"

namespace qm::game {

const SceneStaging& logStaging() {
    static const SceneStaging entry{{81, 82, 83, 84, 85},
                                    {
                                        {{1},
                                         [](Stager& s) {
                                             std::string screen = "yume";
                                             screen += std::to_string(s.g.home.storypick - 80);
                                             s.background(screen);
                                             s.music(state::Music::bgm_fastsuspense);
                                         }},
                                    },
                                    nullptr};
    return entry;
}

}  // namespace qm::game
