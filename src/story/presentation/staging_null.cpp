// The in-stage staging of the NULL fight: the last refusal. Nothing here changes play; Vuve only acts his
// lines out, and on the EX stage NULL, already hovering in the arena, readies itself on its last word.

#include "story/presentation/stage_acts.h"

namespace qm::game::stageacts {

namespace {

rt::Clip& nullBody(Game& g) {
    return bg(g).clipAt("nullx.nullx.nullx");
}

// Scene 41: NULL's last chance, and the chair with Lemo in it.
const Scene kStoryStart{
    {41},
    nullptr,
    false,
    {
        {{1}, [](Game& g) { pose(g, "nervous"); }},
        {{2}, [](Game& g) { pose(g, "still"); }},
        {{4}, [](Game& g) { pose(g, "still3"); }},
    },
};

// Scene 69: NULL waits; every argument answered with something true.
const Scene kExStart{
    {69},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             faceRight(g);
             pose(g, "still");
         }},
        {{4}, [](Game& g) { pose(g, "nervous"); }},
        {{9}, [](Game& g) { pose(g, "still3"); }},
        {{16}, [](Game& g) { pose(g, "think"); }},
        {{19}, [](Game& g) { pose(g, "still"); }},
        {{24}, [](Game& g) { nullBody(g).gotoAndPlay("attack"); }},
    },
};

}  // namespace

const std::vector<const Scene*>& nullScenes() {
    static const std::vector<const Scene*> table{&kStoryStart, &kExStart};
    return table;
}

}  // namespace qm::game::stageacts
