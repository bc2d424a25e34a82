#pragma once
// The keyboard handlers of play.

#include "runtime/display.h"

namespace qm::game {

class Game;

void keyPressed(Game& g, rt::KeyCode k);
void keyRelease(Game& g, rt::KeyCode k);
// Adds both handlers to the display; the title screen does it on every entry, and a second add does nothing.
void listenKeyboard(Game& g);

}  // namespace qm::game
