#pragma once
// Monsters as stage play sees them.

namespace qm::game {

class Game;

void tryescape(Game& g);  // one tap of the escape from a grab

}  // namespace qm::game
