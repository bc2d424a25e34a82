#pragma once
// The conversation scene table as the rest of the game sees it.

#include <optional>

namespace qm::game {

class Game;

// The scene a talk starts now, by the first row of the table that matches; none when no row does.
std::optional<int> pickConversation(Game& g);

}  // namespace qm::game
