#pragma once
// The dialogue window as the rest of the game sees it. Two windows exist: `talkx` on the stage screen and
// `talkxx` on the cutscene screen; the forms without a window name act on the current screen's window.

#include <string>

#include "story/presentation/window_state.h"

namespace qm::game {

class Game;

void pushstory(Game& g, const std::string& window);  // a tap on the window: completes or advances the line
void clickscreen(Game& g);                           // turns the window's auto, skip and backlog off
void clickscreen(Game& g, const std::string& window);
void fasttalk(Game& g);  // opens the in-stage conversation with the partner
void endtalk(Game& g);   // an in-stage conversation has closed
void endevent(Game& g);  // closes the conversation window: idle frame 2, storypick 0
void endevent(Game& g, const std::string& window);
void gotalk(Game& g);  // starts the conversation of the touched figure

// Starts the loaded scene (storypick, with part 1) as showing frame 3 does; also when the window already stands
// on frame 3, where showing it again would start nothing.
void startDialogue(Game& g, const std::string& window);

// A window's state, for the fields other parts set: automode 2 (forced auto), startskip 1 (line holds),
// showalltext 2 (skip-all), and the faces and mouths the lip-sync copies. The cutscene window's automode,
// startskip and logmode are also the story state's, and a change made on either side holds.
WindowState& dialogueWindow(Game& g, const std::string& window);

// The window's frame scripts and those of its controls; once per run, from start().
void bindDialogueWindow(Game& g);

}  // namespace qm::game
