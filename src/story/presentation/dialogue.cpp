// The dialogue window: lines, portraits, choices, auto, skip and the backlog.

#include "story/presentation/dialogue.h"
#include "shell/game_root.h"

namespace qm::game {

void pushstory(Game&, const std::string&) {}
void clickscreen(Game&) {}
void endevent(Game&) {}

}  // namespace qm::game
