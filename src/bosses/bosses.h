#pragma once
// The boss fights as stage play sees them.

namespace qm::game {

class Game;

void throwtali(Game& g);       // throws the talisman of light
void talibegin(Game& g);       // drops the first talisman at the player
void lighttalievent(Game& g);  // per frame: the talisman waits, drops, falls, is picked up and carried
void talimini(Game& g);        // per frame: the compass arrow goes once the talisman is near
void throwtalievent(Game& g);  // per frame: a thrown talisman flies to its outcome
void startmoka(Game& g);       // the Zado fight begins
void moka_ai(Game& g);         // per frame: Zado comes and goes, attacks, and crushes the desk he hides in
void trainmotion(Game& g);     // per frame on her stage: the train car rocks
void scissorhit(Game& g);      // a crush lands on its desk
void registerZado(Game& g);    // her clips' scripted frames
void rabi_start(Game& g);      // the Vizo fight begins
// Asks ahead for the look Vizo's room turns to when the crowd comes (the story's fight only).
void prepareCrowd(Game& g);
void null_start(Game& g);  // the NULL fight begins

}  // namespace qm::game
