#pragma once
// The hint box: the small in-stage tutorial box.

namespace qm::game {

class Game;

void starttext(Game& g);  // shows hint line chat of message chatmsg

}  // namespace qm::game
