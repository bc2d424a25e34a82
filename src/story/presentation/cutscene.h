#pragma once
// The cutscene screen as the shell sees it.

namespace qm::game {

class Game;

void enterCutsceneScreen(Game& g);  // the "cutscene" screen's entry script
void exitmap2(Game& g);             // tears the cutscene down and routes on
void changeface(Game& g);           // shows the player's face alanface on the figure's head
void gocutscene(Game& g);           // picks the cutscene screen's scene and starts it
void endtalk2(Game& g);             // the cutscene window has closed: on to the next scene or out

}  // namespace qm::game
