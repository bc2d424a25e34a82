#pragma once
// The home screen as the shell sees it.

namespace qm::game {

class Game;

void enterTitleScreen(Game& g);  // the "title" screen's entry script
void gomemory2(Game& g);         // a replay from the memories album or a log: to the cutscene screen
void removehome(Game& g);        // takes the home screen's clips away

}  // namespace qm::game
