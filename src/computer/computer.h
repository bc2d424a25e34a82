#pragma once
// The home computer as the shell sees it.

namespace qm::game {

class Game;

void resetpass(Game& g);  // draws the code hunt's puzzle anew for the current secret level

}  // namespace qm::game
