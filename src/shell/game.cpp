#include "shell/game.h"

#include "shell/shell.h"
#include "shell/state/fields.h"
#include "stage/player.h"
#include "stage/stage.h"

namespace qm::game {

std::shared_ptr<Game> start(rt::Runtime& rt, const Config& config) {
    auto game = std::make_shared<Game>(rt);
    game->config = config;
    rt.touchMode = config.app == 2;
    bindPlayerRig(*game);
    bindLayout(*game);
    makeRoot(*game);
    return game;
}

std::optional<std::string> field(Game& game, const std::string& name) {
    return state::readField(game, name);
}

bool setField(Game& game, const std::string& name, const std::string& value) {
    return state::writeField(game, name, value);
}

// The stage selector arrives with the title screen.
bool enterStage(Game&, int) {
    return false;
}

}  // namespace qm::game
