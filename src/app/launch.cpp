/*
 * Turns the command line, and a settings file if one is named, into a filled LaunchSettings by way
 * of CLI11. Options are bound straight to the struct's fields, so one that is not given leaves its
 * field as the caller passed it. The parse ends either in an exit code or in the making of the
 * save folder.
 */
#include "app/launch.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "shell/game.h"

namespace qm::app {

std::optional<int> parseLaunch(int argc, const char* const* argv, LaunchSettings& out) {
    CLI::App cli{"Quellmoor, a horror adventure in a dream school.", "quellmoor"};
    cli.set_version_flag("--version", std::string("quellmoor ") + game::version());
    cli.set_config("--config", "", "Read settings from an INI or TOML file (the same names as the flags)")
        ->check(CLI::ExistingFile);
    cli.add_flag("--touch", out.touch, "Touch controls, as on a phone");
    // A level of 4 fails the range check during parse() and leaves by the last catch with 2.
    cli.add_option("--debug-level", out.debugLevel, "1 developer, 2 release, 3 hidden debug level")
        ->check(CLI::Range(1, 3));
    cli.add_option("--save-dir", out.saveDir, "Folder of the save record (default: the user's data folder)");
    cli.add_flag("--full-screen", out.fullScreen, "Start in full screen");
    cli.add_option("--discord-link", out.discordLink, "Address of the Discord invitation on the options page");
    cli.add_option("--instagram-link", out.instagramLink, "Address of the Instagram profile");
    cli.add_option("--youtube-link", out.youtubeLink, "Address of the YouTube channel");
    cli.add_option("--tiktok-link", out.tiktokLink, "Address of the TikTok profile");
    cli.add_option("--store-link", out.storeLink, "Address of the store page the rating prompt opens");
    cli.add_option("--debug-on-code", out.debugOnCode, "Keypad code that switches the hidden debug level on");
    cli.add_option("--debug-off-code", out.debugOffCode, "Keypad code that switches it off");
    try {
        // CLI11 throws for help and version too, and both types derive from ParseError, so their
        // handlers must stand before the general one.
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        std::cerr << "quellmoor: " << what << (what.find("--help") == std::string::npos ? " (see --help)" : "") << '\n';
        return 2;
    }
    // No field is bound to --config, so its path is copied here once it was given.
    if (auto* c = cli.get_config_ptr(); c && c->count())
        out.config = c->as<std::string>();
    if (!out.saveDir.empty()) {
        std::error_code ec;
        // The error code is not read, because the folder test below settles the outcome.
        std::filesystem::create_directories(out.saveDir, ec);
        if (!std::filesystem::is_directory(out.saveDir)) {
            std::cerr << "quellmoor: --save-dir " << out.saveDir << " is not a folder that can be made\n";
            return 2;
        }
    }
    return std::nullopt;
}

}  // namespace qm::app
