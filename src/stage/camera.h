#pragma once
// The stage camera and the lantern's light cones.

namespace qm::game {

class Game;

void vcam(Game& g);         // moves the layout so the player stays in view, within the room's bounds
void lightfollow(Game& g);  // keeps the light cones at the lantern

}  // namespace qm::game
