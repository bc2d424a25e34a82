#include "shell/game.h"

namespace qm::game {

namespace {

// Plays a label when the clip has it, so a missing label is reported only where it is required.
void playIfPresent(rt::Clip& c, const std::string& label) {
    if (c.hasLabel(label)) c.gotoAndPlay(label);
}

rt::DisplayObject* findDeep(rt::DisplayObject& o, const std::string& name) {
    if (o.name == name) return &o;
    for (auto& c : o.children()) {
        if (auto* r = findDeep(*c, name)) return r;
    }
    return nullptr;
}

}  // namespace

class Game {
public:
    explicit Game(rt::Runtime& r) : rt(r) {}
    rt::Runtime& rt;
    Config config;
    std::shared_ptr<rt::Clip> root;
};

// Until the game root arrives, the game opens on the showcase: Vuve walking down a school hallway.
std::shared_ptr<Game> start(rt::Runtime& rt, const Config& config) {
    auto game = std::make_shared<Game>(rt);
    game->config = config;
    rt.touchMode = config.app == 2;
    game->root = rt.makeEmptyClip();
    game->root->name = "root";
    rt.stage().addChild(game->root);
    // The lit walk loops back into itself at the end of its cycle.
    rt.bindScript("purple_111", 362, [](rt::Clip& c) { c.gotoAndPlay("walkloop_light"); });
    auto showcase = rt.makeClip("showcase");
    showcase->name = "showcase";
    game->root->addChild(showcase);
    if (auto* vuve = findDeep(*showcase, "vuve"); vuve && vuve->kind() == rt::DisplayObject::Kind::clip) {
        playIfPresent(static_cast<rt::Clip&>(*vuve), "walk_light");
    }
    if (auto* caption = findDeep(*showcase, "caption"); caption && caption->kind() == rt::DisplayObject::Kind::clip) {
        static_cast<rt::Clip&>(*caption).gotoAndStop(2);  // the Japanese line
    }
    return game;
}

std::optional<std::string> field(Game&, const std::string&) { return std::nullopt; }
bool setField(Game&, const std::string&, const std::string&) { return false; }
bool enterStage(Game&, int) { return false; }

}  // namespace qm::game
