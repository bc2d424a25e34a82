#pragma once
// What the five mini-games share: the task screen they play on, touch tests and the names of their pieces.

#include <string>

#include "shell/game_root.h"

namespace qm::game::minigames {

// The computer's content clip, where every piece of the games stands.
inline rt::Clip& screen(Game& g) {
    return g.root->clipAt("pc.pc");
}

// A numbered piece of the screen: piece(g, "fruit", 3) is `fruit3`.
inline rt::Clip& piece(Game& g, const char* stem, int k) {
    std::string name = stem;
    name += std::to_string(k);
    return screen(g).clip(name);
}

// Touch tests run between the pieces' hit boxes, shown or not.
inline bool touches(rt::DisplayObject& a, rt::DisplayObject& b) {
    return a.child("hitbox").hitTestObject(b.child("hitbox"));
}
inline bool touchesAvatar(Game& g, rt::DisplayObject& thing) {
    return touches(screen(g).child("char"), thing);
}

// Out of play: hidden, and parked where nothing can reach it.
inline void park(rt::DisplayObject& thing, double y) {
    thing.setVisible(false);
    thing.setY(y);
}

// The game of a task number: 1 fruit, 2 binary, 3 UFO, 4 star, 5 fish, 0 none.
inline int gameOf(int task) {
    return task >= 1 && task <= 15 ? (task - 1) / 3 + 1 : 0;
}

// Each game's hooks, in its own file.
void fruitConstants(Game&g), fruitSetup(Game&g), fruitStep(Game&g), fruitRestore(Game&g);
void binaryConstants(Game&g), binarySetup(Game&g), binaryStep(Game&g), binaryRestore(Game&g);
void ufoConstants(Game&g), ufoSetup(Game&g), ufoStep(Game&g), ufoRestore(Game&g);
void starConstants(Game&g), starSetup(Game&g), starStep(Game&g), starRestore(Game&g);
void fishConstants(Game&g), fishSetup(Game&g), fishStep(Game&g), fishRestore(Game&g);

}  // namespace qm::game::minigames

namespace qm::game::minigames {

// The night 1..6 of the running task, as the constants tables count it.
inline int night(const Game& g) {
    int n = g.stage.difficulty;
    return n < 1 ? 1 : n > 6 ? 6 : n;
}

}  // namespace qm::game::minigames
