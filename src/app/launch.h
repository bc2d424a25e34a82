#pragma once
// Launch settings of the game, from the command line and an optional settings file.

#include <optional>
#include <string>

namespace qm::app {

struct LaunchSettings {
    bool touch = false;   // touch input mode: the phone's controls, focus handling
    int debugLevel = 2;   // 1 developer, 2 release, 3 hidden debug level
    std::string saveDir;  // folder of the save record; empty: the user's data folder
    std::string config;   // the settings file that was read, if any
    bool fullScreen = false;
    // The community links and the store page the rating prompt opens; empty opens nothing.
    std::string discordLink, instagramLink, youtubeLink, tiktokLink, storeLink;
    std::string debugOnCode = "271364", debugOffCode = "530827";  // the keypad's two debug codes
    int width = 960, height = 540;                                // first window size
};

// Fills `out` from argv. Gives an exit code when the program should stop now: 0 after --help or
// --version, 2 after a bad flag or settings file (with one line on standard error).
std::optional<int> parseLaunch(int argc, const char* const* argv, LaunchSettings& out);

}  // namespace qm::app
