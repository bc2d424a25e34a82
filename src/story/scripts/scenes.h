#pragma once
// The story's scenes: the scene store and the loader of the running scene.

#include <string>
#include <vector>

namespace qm::game {

class Game;

// A scene script split at its separators, empty fields kept.
std::vector<std::string> scriptFields(const std::string& script);

// The script of a scene number that no scene uses.
const std::string& emptySceneScript();

void newx(Game& g);           // fills the scene store from the story's scenes
void importsnippet(Game& g);  // loads scene storypick into the running scene

}  // namespace qm::game
