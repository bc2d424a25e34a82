// quellmoor-drive [--seed N] [--save-dir DIR] [--touch] [--debug-level N] [--size WxH] [SCRIPT]

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/driver.h"

// Ends with 0 when the whole script ran, 1 when the game could not start or the script failed, and
// 2 for a bad --size. Script output goes to standard output and failure messages to standard
// error, so they can be piped apart.
int main(int argc, char** argv) {
    // The final 0 keeps a value already in the environment, so a caller can choose other drivers.
    // Both must be in place before SDL starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CLI::App cli{"Runs Quellmoor with no display from a script (standard input by default).", "quellmoor-drive"};
    qm::drive::DriverOptions opts;
    std::string size = "960x540", script;
    cli.add_option("--seed", opts.seed, "Seed of the random source");
    cli.add_option("--save-dir", opts.saveDir, "Folder of the save record (default: an empty temporary folder)");
    cli.add_flag("--touch", opts.touch, "Touch input mode");
    cli.add_option("--debug-level", opts.debugLevel, "1 developer, 2 release, 3 hidden")->check(CLI::Range(1, 3));
    cli.add_option("--size", size, "Size of the offscreen display, WxH");
    cli.add_option("SCRIPT", script, "Script file")->check(CLI::ExistingFile);
    CLI11_PARSE(cli, argc, argv);
    // Both numbers must parse and lie within 16 to 8192: 960x540 passes, while a plain 960 yields
    // one number and ends here.
    if (std::sscanf(size.c_str(), "%dx%d", &opts.width, &opts.height) != 2 || opts.width < 16 || opts.height < 16 ||
        opts.width > 8192 || opts.height > 8192) {
        std::cerr << "quellmoor-drive: --size must be WxH, for example 1280x720\n";
        return 2;
    }
    std::string error;
    auto driver = qm::drive::Driver::open(opts, error);
    if (!driver) {
        std::cerr << "quellmoor-drive: " << error << '\n';
        return 1;
    }
    bool ok;
    if (script.empty()) {
        ok = driver->run(std::cin, std::cout, error, "stdin");
    } else {
        std::ifstream in(script);
        ok = driver->run(in, std::cout, error, script);
    }
    if (!ok) {
        std::cerr << "quellmoor-drive: " << error << '\n';
        return 1;
    }
    return 0;
}
