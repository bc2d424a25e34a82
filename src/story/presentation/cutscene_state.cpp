// One set of cutscene fields per game, found by the game and checked against its root, so that a game made
// where an old one stood does not inherit the old one's values.

#include "story/presentation/cutscene_state.h"

#include <map>
#include <memory>

#include "shell/game_root.h"

namespace qm::game {

namespace {

struct Entry {
    std::weak_ptr<rt::Clip> root;
    CutsceneState fields;
};

}  // namespace

CutsceneState& cutsceneState(Game& g) {
    static std::map<const Game*, Entry> entries;
    Entry& e = entries[&g];
    if (e.root.lock() != g.root) {
        e.fields = CutsceneState{};
        e.root = g.root;
    }
    return e.fields;
}

}  // namespace qm::game
