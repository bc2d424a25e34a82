#pragma once
// The real game root on the real asset library, with recording fakes for sound, store and host, and frames
// that advance by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "shell/shell.h"
#include "support/fake_adverts.h"
#include "support/fakes.h"

namespace qm::test {

class ShellTest : public ::testing::Test {
  protected:
    static std::shared_ptr<const rt::Library> library() {
        static std::shared_ptr<const rt::Library> lib = [] {
            std::string error;
            auto l = platform::loadLibrary("assets", "build/assets", error);
            if (!l)
                ADD_FAILURE() << error;
            return l;
        }();
        return lib;
    }

    FakeSound sound;
    FakeStore store;
    rt::Store* realStore = nullptr;  // a store on disk in place of the fake, for the tests that need its failures
    FakeHost host;
    FakeAdverts adverts;
    platform::SvgArt art{std::filesystem::absolute("assets")};
    platform::PangoText text;
    std::unique_ptr<rt::Runtime> rt;
    std::shared_ptr<game::Game> game;
    std::vector<std::string> traces;
    bool expectFaults = false;

    game::Game& g() { return *game; }

    void boot(int app = 1, int debugLevel = 2, std::uint64_t seed = 1) { bootWith(library(), app, debugLevel, seed); }

    // The game on a library of the test's own making, with the same fakes.
    void bootWith(std::shared_ptr<const rt::Library> lib, int app = 1, int debugLevel = 2, std::uint64_t seed = 1) {
        game.reset();
        rt.reset();
        rt::Services s;
        s.art = &art;
        s.text = &text;
        s.sound = &sound;
        s.store = realStore ? realStore : &store;
        s.host = &host;
        s.adverts = &adverts;
        rt = std::make_unique<rt::Runtime>(std::move(lib), s, seed);
        rt->traceSink = [this](const std::string& line) { traces.push_back(line); };
        game::Config c;
        c.app = app;
        c.debugLevel = debugLevel;
        game = game::start(*rt, c);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt->advanceClock(1000.0 / 30);
            rt->tick();
        }
    }

    // Runs frames until the root rests on the title screen; false after `limit` frames.
    bool toTitle(int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            if (g().shell.mapx == state::Screen::title)
                return true;
            frames(1);
        }
        return g().shell.mapx == state::Screen::title;
    }

    bool traced(const std::string& line) const {
        for (auto& t : traces) {
            if (t == line)
                return true;
        }
        return false;
    }

    void TearDown() override {
        if (rt && !expectFaults) {
            for (auto& f : rt->faults())
                ADD_FAILURE() << "unexpected fault: " << f;
        }
        game.reset();
        rt.reset();
    }
};

}  // namespace qm::test
