#pragma once
// The boss fights as stage play sees them.

namespace qm::game {

class Game;

void throwtali(Game& g);   // throws the talisman of light
void talibegin(Game& g);   // drops the first talisman at the player
void startmoka(Game& g);   // the Zado fight begins
void rabi_start(Game& g);  // the Vizo fight begins
void null_start(Game& g);  // the NULL fight begins

}  // namespace qm::game
