#pragma once
// The home screen's parts bind their own frame scripts; registerHome calls each once.

namespace qm::game {

class Game;

void registerLanguage(Game& g);  // every sign made anew shows the chosen language
void registerTitle(Game& g);
void registerWindow(Game& g);
void registerGameApp(Game& g);
void registerCaution(Game& g);
void registerOptions(Game& g);
void registerPause(Game& g);
void registerFailure(Game& g);
void registerNotes(Game& g);
void registerDebug(Game& g);
void registerAlbum(Game& g);

}  // namespace qm::game
