#pragma once
// The game as the outside sees it: started on a runtime, then driven by the runtime's tick.

#include <memory>
#include <optional>
#include <string>

#include "runtime/runtime.h"

namespace qm::game {

struct Config {
    int app = 1;         // input mode: 1 mouse and keyboard, 2 touch
    int debugLevel = 2;  // 1 developer, 2 release, 3 hidden debug level
    // The four community links of the options page (1 Discord, 2 Instagram, 3 YouTube, 4 TikTok) and the
    // store page; an empty address opens nothing.
    std::string links[5];
    std::string storeLink;
    // The two keypad debug codes: the hidden debug level on and off.
    std::string debugOnCode = "271364", debugOffCode = "530827";
};

class Game;

// Builds the game root on the runtime's stage and starts it.
std::shared_ptr<Game> start(rt::Runtime& rt, const Config& config);

// The game's own fields by their bare names, for the driver: numbers and text as the driver prints them.
std::optional<std::string> field(Game& game, const std::string& name);
bool setField(Game& game, const std::string& name, const std::string& value);
// On the title screen: looks stage n up and enters it at once (stage 0 in the part given). False when that
// cannot be done now.
bool enterStage(Game& game, int stage, int introPart = 1);

const char* version();

}  // namespace qm::game
