#pragma once
// The night shift as stage play sees it.

namespace qm::game {

class Game;

void resetpcvalues(Game& g);  // the in-stage computer's mini-games back to their start

}  // namespace qm::game
