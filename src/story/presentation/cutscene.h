#pragma once
// The cutscene screen as the shell sees it.

namespace qm::game {

class Game;

void enterCutsceneScreen(Game& g);  // the "cutscene" screen's entry script
void exitmap2(Game& g);             // tears the cutscene down and routes on

}  // namespace qm::game
