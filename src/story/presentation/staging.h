#pragma once
// Staging operations of scenes and conversations that stage play calls.

namespace qm::game {

class Game;

void zoomgox(Game& g);  // applies the stage zoom preset zoomon with its offsets

}  // namespace qm::game
