#pragma once
// The cutscene screen as a player gets through it: the skip button pressed whenever it shows, the first
// answer of a choice taken, and a line that skipping leaves waiting pressed on by a tap on the window.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/game_root.h"
#include "support/players/driven.h"

namespace qm::test {

class ScenePlayer : public Driven {
  public:
    explicit ScenePlayer(drive::Driver& handed) : Driven(&handed) {}
    int scenesSeen = 0;
    // The answer taken in a scene's choice, by scene; the first elsewhere. On the eve of the last night Vuve
    // refuses to stay: the other answer leaves NULL holding the home screen, off the story's road.
    std::map<int, int> options{{40, 2}};

    bool onCutscene() { return g().shell.mapx == state::Screen::cutscene; }
    bool shown(const std::string& path) {
        auto* o = g().root->findPath(path);
        return o && o->shownOnStage();
    }
    void press(const std::string& path) { runScript(*d, "press " + path + "\n"); }

    std::string where() {
        std::string o = "scene ";
        o += std::to_string(g().home.storypick);
        o += " line " + std::to_string(g().story.part) + " of " + std::to_string(g().story.maxchat);
        o += ", screen " + std::to_string(static_cast<int>(g().shell.mapx)) + ", winner " +
             std::to_string(g().home.winner) + ", hold " + std::to_string(g().story.timerx) + ", pause " +
             std::to_string(g().shell.pause) + ", skip " + (shown("talkxx.chatx.chatx.skipbt") ? "1" : "0") +
             ", window " + (shown("talkxx.chatx") ? "1" : "0") + ", frame " + std::to_string(d->runtime().frameCount());
        return o;
    }

    bool skipping() { return d->value("startskip").value_or("1") == "2"; }

    // One frame of the scene: the first control that moves it on, pressed.
    void step() {
        auto* panel = dynamic_cast<rt::Clip*>(g().root->findPath("talkxx.questions"));
        if (panel && panel->shownOnStage() && panel->currentFrame() == 25) {
            auto it = options.find(g().home.storypick);
            press("talkxx.questions.questionbt" + std::to_string(it == options.end() ? 1 : it->second));
        } else if (shown("talkxx.chatx.chatx.skipbt"))
            press("talkxx.chatx.chatx.skipbt");
        else if (!skipping() && g().story.timerx == 0 && shown("talkxx.chatx") && d->runtime().frameCount() % 4 == 0)
            press("talkxx.chatx");  // a tap while skipping would stop the skip
        d->frames(1);
    }

    // Through the scenes that follow one another until play leaves the cutscene screen (and the reload hold
    // that may stand between two of them); false when it is still there after `limit` frames.
    bool through(int limit = 20000) {
        int last = -1;
        for (int i = 0; i < limit; ++i) {
            const auto screen = g().shell.mapx;
            if (screen == state::Screen::stage || screen == state::Screen::title)
                return true;
            if (onCutscene()) {
                if (g().home.storypick != last && g().home.storypick >= 1)
                    last = g().home.storypick, ++scenesSeen;
                step();
            } else {
                d->frames(1);
            }
        }
        ADD_FAILURE() << "the scenes do not end: " << where();
        return false;
    }
};

}  // namespace qm::test
