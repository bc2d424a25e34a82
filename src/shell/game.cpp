/*
 * Builds the shared Game on a runtime and gives a driver a narrow way to read and write state
 * fields and to enter a stage from the title. Every bind call comes before makeRoot, because the
 * root's first frame runs the boot screen, which already reads the config and looks up clips.
 */
#include "shell/game.h"

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "shell/state/fields.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

std::shared_ptr<Game> start(rt::Runtime& rt, const Config& config) {
    auto game = std::make_shared<Game>(rt);
    game->config = config;
    rt.touchMode = config.app == 2;
    bindPlayerRig(*game);
    bindLayout(*game);
    bindBanner(*game);
    bindHiding(*game);
    bindEffects(*game);
    bindAdverts(*game);
    bindHintBox(*game);
    bindDialogueWindow(*game);
    bindCutscene(*game);
    makeRoot(*game);
    return game;
}

std::optional<std::string> field(Game& game, const std::string& name) {
    return state::readField(game, name);
}

bool setField(Game& game, const std::string& name, const std::string& value) {
    return state::writeField(game, name, value);
}

// As the home window's stage selector does: the chosen title looked up, then a fresh entry.
bool enterStage(Game& game, int stage, int introPart) {
    // Stage numbers run from 0 to 21. A refused call changes nothing, since the test precedes the
    // first write.
    if (game.shell.mapx != state::Screen::title || stage < 0 || stage > 21)
        return false;
    game.stage.droptitle = stageTitle(stage);
    game.stage.intropart = introPart;
    checkstageinfo(game);
    game.stage.retry = 1;
    joingame(game);
    return true;
}

}  // namespace qm::game
