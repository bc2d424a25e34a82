#pragma once
// Proximity checks: which object the player touches, and what the action button offers.

namespace qm::game {

class Game;

void checkpchit(Game& g);
void checkcamhit(Game& g);
void checknpchit(Game& g);
void checkqportalhit(Game& g);
void checknotehit(Game& g);
void checkextrahit(Game& g);
void checkbdoorhit(Game& g);
void checkhidehit(Game& g);
void checkdoorhit2(Game& g);     // the exit door: wins the stage
void checkfallhit(Game& g);      // falls into the stage's pits
void checkallhit(Game& g);       // doors, spots, notes, figures, extras, computer, camera
void checkbadtouchhit(Game& g);  // hazard zones
void checknohit(Game& g);        // clears the action when nothing is touched
void changeaction(Game& g);      // redraws the action button for actionshow
void Action(Game& g);            // does what the action code offers

}  // namespace qm::game
