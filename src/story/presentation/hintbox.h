#pragma once
// The hint box: the small in-stage tutorial box.

namespace qm::game {

class Game;

void starttext(Game& g);     // shows hint line chat of message chatmsg
void checkendtext(Game& g);  // per frame: holds a typed line, then the next line or the close
void bindHintBox(Game& g);   // the box's frames that start the typing

}  // namespace qm::game
