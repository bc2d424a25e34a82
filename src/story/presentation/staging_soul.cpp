// The in-stage staging of the Soul Dream: Juli steps out of the dark in Lemo's room. The other talks of the
// stage (Lemo by the sack, Juli again, Vizo, the EX opening) act nothing out beyond the chat box.

#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game::stageacts {

namespace {

// Juli's head on a line: 1 at rest, 3 talking, 4 the grin she hides, 40 the look over her shoulder.
template <int Frame>
void juliHead(Game& g) {
    npc(g, 3).clip("head").gotoAndStop(Frame);
}

// Vizo speaks from portrait slot 2 while Juli holds slot 3, then the two trade places.
void vizoFollows(Game& g) {
    if (g.story.part <= 17)
        rabiheadgox2(g);
    else
        rabiheadgox(g);
}

// Scene 22: the voice in the dark, then Juli.
const Scene kOpening{
    {22},
    vizoFollows,
    true,
    {
        {{1}, faceLeft},
        {{4},
         [](Game& g) {
             npc(g, 3).setVisible(true);
             npc(g, 3).clip("head").gotoAndStop(1);
             faceRight(g);
         }},
        {{6}, juliHead<40>},
        {{8, 11, 13, 15, 17}, juliHead<1>},
        {{9}, juliHead<4>},
        {{12, 14, 16}, juliHead<3>},
        {{25},
         [](Game& g) {
             npc(g, 3).setPosition(940, 395);
             faceRight(g);
         }},
    },
};

}  // namespace

const std::vector<const Scene*>& soulScenes() {
    static const std::vector<const Scene*> table{&kOpening};
    return table;
}

}  // namespace qm::game::stageacts
