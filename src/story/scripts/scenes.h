#pragma once
// The story's scenes: the scene store and the loader of the running scene.

#include <string>

namespace qm::game {

class Game;

// The script of a scene number that no scene uses.
const std::string& emptySceneScript();

void newx(Game& g);           // fills the scene store from the story's scenes
void importsnippet(Game& g);  // loads scene storypick into the running scene

}  // namespace qm::game
