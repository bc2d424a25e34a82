#pragma once
// Rooms, the camera and the lantern's light cones.

namespace qm::game {

class Game;

void checkbgwidth(Game& g);  // applies the current room: bounds, vertical offset, art, entry actions
void vcam(Game& g);          // keeps the player at a fixed screen place between the room's bounds
void vcamonce(Game& g);      // parallax layers at the room's left end
void lightfollow(Game& g);   // keeps the light cones at the lantern

}  // namespace qm::game
