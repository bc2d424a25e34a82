// Pictures drawn once per language: frame 1 English, frame 2 Japanese.

#include "home/home.h"
#include "home/parts.h"
#include "shell/game_root.h"

namespace qm::game {

namespace {

void turn(rt::DisplayObject& o, int lang) {
    for (auto& c : o.children()) {
        if (c->kind() == rt::DisplayObject::Kind::clip) {
            auto& clip = static_cast<rt::Clip&>(*c);
            if (clip.symbol() && clip.symbol()->lang && clip.currentFrame() != lang)
                clip.gotoAndStop(lang);
        }
        turn(*c, lang);
    }
}

}  // namespace

void showLanguage(Game& g, rt::DisplayObject& root) {
    int lang = g.home.lang == 2 ? 2 : 1;
    if (root.kind() == rt::DisplayObject::Kind::clip) {
        auto& clip = static_cast<rt::Clip&>(root);
        if (clip.symbol() && clip.symbol()->lang && clip.currentFrame() != lang)
            clip.gotoAndStop(lang);
    }
    turn(root, lang);
}

// A sign shows its frame for the language when it first appears or is sent back to its first frame; one already
// on screen keeps what it shows until its page turns it.
void registerLanguage(Game& g) {
    Game* gp = &g;
    for (const auto& [name, symbol] : g.rt.library().clips) {
        if (!symbol->lang)
            continue;
        g.rt.bindScript(name, 1, [gp](rt::Clip& sign) {
            if (gp->home.lang == 2)
                sign.gotoAndStop(2);
        });
    }
}

}  // namespace qm::game
