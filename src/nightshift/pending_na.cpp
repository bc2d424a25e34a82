// Operations of the mini-games and the power that the task chain calls.

#include "nightshift/nightshift.h"

namespace qm::game {

void setupminigame(Game&) {}
void minigameconstants(Game&) {}
void restoreminigame(Game&) {}
void stepminigame(Game&) {}
void binarytexts(Game&) {}
void placebuttons(Game&) {}
void turnoffpower(Game&) {}

}  // namespace qm::game
