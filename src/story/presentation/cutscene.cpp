// The cutscene screen: its entry, the scene it plays and the road out.

#include "story/presentation/cutscene.h"
#include "shell/game_root.h"

namespace qm::game {

void enterCutsceneScreen(Game&) {}
void exitmap2(Game&) {}
void changeface(Game&) {}
void gocutscene(Game&) {}
void endtalk2(Game&) {}

}  // namespace qm::game
