#pragma once
// A running game: the platform, the library, the runtime and the game joined together.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/launch.h"
#include "platform/platform.h"
#include "shell/game.h"

namespace qm::app {

struct Session {
    std::unique_ptr<platform::Platform> platform;
    std::shared_ptr<const rt::Library> library;
    std::unique_ptr<rt::Runtime> runtime;
    std::shared_ptr<game::Game> game;
};

// Where the assets are: assets/ beside the build folder that holds the program, and what the build
// rendered in the build folder itself.
std::filesystem::path sourceAssets();
std::filesystem::path builtAssets();

// Null with one line in `error` when there is no display or the assets are broken.
std::unique_ptr<Session> openSession(const LaunchSettings& s, platform::Options opts, std::uint64_t seed,
                                     std::string& error);

// One frame: ms of clock, the tick, then the drawing.
void runFrame(Session& s, double ms);

// The real-time loop, until the window closes or the game quits. Gives the exit code.
int runLoop(Session& s);

}  // namespace qm::app
