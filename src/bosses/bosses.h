#pragma once
// The boss fights as stage play sees them.

namespace qm::game {

class Game;

void throwtali(Game& g);  // throws the talisman of light

}  // namespace qm::game
