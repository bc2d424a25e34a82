#pragma once
// Hiding spots.

namespace qm::game {

class Game;

void gohide(Game& g);      // enters the touched hiding spot
void unhide(Game& g);      // the spot's exit animation has ended
void bindHiding(Game& g);  // the spots' and the overlays' scripted frames

}  // namespace qm::game
