#pragma once
// Proximity checks: which object the player touches, and what the action button offers.

namespace qm::game {

class Game;

void checkfallhit(Game& g);      // falls into the stage's pits
void checkallhit(Game& g);       // doors, spots, notes, figures, extras, computer, camera
void checkbadtouchhit(Game& g);  // hazard zones
void checknohit(Game& g);        // clears the action when nothing is touched
void changeaction(Game& g);      // redraws the action button for actionshow
void Action(Game& g);            // does what the action code offers

}  // namespace qm::game
