#pragma once
// The cutscene screen as the shell sees it.

namespace qm::game {

class Game;

void enterCutsceneScreen(Game& g);  // the "cutscene" screen's entry script
void scenefirstcheck(Game& g);      // the memory transition first when the scene is a memory, else gocutscene
void gocutscene(Game& g);           // picks the cutscene screen's scene and starts it
void afterstagescene(Game& g);      // the after-stage scene table: storypick, winner and cutstagepick
void endtalk2(Game& g);             // the cutscene window has closed: the transition "memory" leads out
void exitmap2(Game& g);             // tears the cutscene down and routes on
void bindCutscene(Game& g);         // the memory transition's last frame
void changeface(Game& g);           // shows the player's face alanface on the figure's head

// The cutscene backdrop's scripted frames (backdrop_scripts.cpp)
void registerBackdropScripts(Game& g);
// The window's picture layer: the card of the scene playing (window_pictures.cpp)
void registerWindowPictures(Game& g);

}  // namespace qm::game
