// The title screen and the home window.

#include "home/home.h"

#include "shell/game_root.h"
#include "stage/keyboard.h"
#include "story/scripts/scenes.h"

namespace qm::game {

namespace {

rt::Clip* findClipDeep(rt::DisplayObject& o, const std::string& name) {
    for (auto& c : o.children()) {
        if (c->name == name && c->kind() == rt::DisplayObject::Kind::clip)
            return static_cast<rt::Clip*>(c.get());
        if (auto* r = findClipDeep(*c, name))
            return r;
    }
    return nullptr;
}

}  // namespace

// Until the home window is built the title frame shows the hallway showcase: Vuve walking with his lantern
// lit, and the line in the language chosen.
void enterTitleScreen(Game& g) {
    g.shell.mapx = state::Screen::title;
    g.stage.onepush = 1;
    g.story.autof = 1;
    listenKeyboard(g);
    if (auto* showcase = g.findClip("showcase")) {
        if (auto* vuve = findClipDeep(*showcase, "vuve"))
            vuve->gotoAndPlay("walk_light");
        if (auto* caption = findClipDeep(*showcase, "caption"))
            caption->gotoAndStop(2);
    }
    newx(g);  // last: the scene store, the same on every arrival
}

void gomemory2(Game&) {}
void removehome(Game&) {}

}  // namespace qm::game
