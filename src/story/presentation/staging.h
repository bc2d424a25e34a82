#pragma once
// Staging operations of scenes and conversations that stage play calls.

namespace qm::game {

class Game;

void zoomgox(Game& g);  // applies the stage zoom preset zoomon with its offsets

// The staging of each line: on the cutscene screen and in stages
void checkscene(Game& g);
void talkcheck(Game& g);

}  // namespace qm::game
