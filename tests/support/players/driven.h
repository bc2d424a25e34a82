#pragma once
// The game a player plays on: a driver handed to it by the test, or one of its own. A player with its own
// driver checks, when it is done, that the game never addressed what the assets lack; a handed driver is the
// test's to check, once, before it closes it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "drive/driver.h"
#include "shell/game_root.h"
#include "support/drive_script.h"

namespace qm::test {

class Driven {
  public:
    explicit Driven(drive::Driver* handed = nullptr, const drive::DriverOptions& opts = {})
        : own(handed ? nullptr : openDriver(opts)), d(handed ? handed : own.get()) {}
    Driven(const Driven&) = delete;
    Driven& operator=(const Driven&) = delete;
    ~Driven() {
        if (!own)
            return;
        for (const std::string& f : own->runtime().faults())
            ADD_FAILURE() << "the game addressed what the assets lack: " << f;
    }

    std::unique_ptr<drive::Driver> own;
    drive::Driver* d;

    // What every player does with the game: look at it, run a script, tap a key, act.
    game::Game& g() { return *d->session().game; }
    rt::Runtime& rt() { return d->runtime(); }
    std::string run(const std::string& script) { return runScript(*d, script); }
    void tap(rt::KeyCode k) {
        rt().keyDown(k);
        rt().keyUp(k);
    }
    void act() { tap(rt::KeyCode('E')); }

    // A conversation on the screen: its line fully shown, or its choice panel at rest.
    bool talking() { return g().home.storypick >= 1; }
    bool lineShows() {
        rt::Clip* talk = g().findClip("talkx");
        return talking() && talk && talk->currentFrame() == 3 && talk->visible();
    }
    bool choiceRests() {
        auto* panel = g().root->findPath("talkx.questions");
        return talking() && panel && panel->visible() && static_cast<rt::Clip*>(panel)->currentFrame() == 25;
    }
};

inline drive::DriverOptions seeded(std::uint64_t seed) {
    drive::DriverOptions o;
    o.seed = seed;
    return o;
}

}  // namespace qm::test
