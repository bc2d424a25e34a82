// Quellmoor: reads the launch settings, joins the platform and the game, and runs the loop.

#include <chrono>
#include <iostream>

#include "app/launch.h"
#include "app/session.h"

int main(int argc, char** argv) {
    qm::app::LaunchSettings settings;
    if (auto code = qm::app::parseLaunch(argc, argv, settings))
        return *code;
    std::string error;
    auto seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    auto session = qm::app::openSession(settings, {}, seed, error);
    if (!session) {
        std::cerr << "quellmoor: " << error << '\n';
        return 1;
    }
    return qm::app::runLoop(*session);
}
