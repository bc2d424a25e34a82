#pragma once
// The cutscene screen as the shell sees it.

namespace qm::game {

class Game;

void enterCutsceneScreen(Game& g);  // the "cutscene" screen's entry script
void exitmap2(Game& g);             // tears the cutscene down and routes on
void changeface(Game& g);           // shows the player's face alanface on the figure's head

}  // namespace qm::game
