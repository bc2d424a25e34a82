#pragma once
// The dialogue window as the rest of the game sees it.

#include <string>

namespace qm::game {

class Game;

void pushstory(Game& g, const std::string& window);  // a tap on the window: completes or advances the line
void clickscreen(Game& g);                           // turns the cutscene window's auto, skip and backlog off
void fasttalk(Game& g);                              // opens the in-stage conversation with the partner
void endtalk(Game& g);                               // an in-stage conversation has closed
void endevent(Game& g);                              // closes the conversation window
void gotalk(Game& g);                                // starts the conversation of the touched figure

}  // namespace qm::game
