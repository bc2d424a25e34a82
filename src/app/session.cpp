/*
 * Finds the asset folders, builds a Session and drives it frame by frame. The parts are made in
 * order of need: the runtime takes the library and the platform's services, and the game starts on
 * the runtime.
 */
#include "app/session.h"

#include <unistd.h>

#include <future>

namespace qm::app {

namespace fs = std::filesystem;

namespace {
// Follows Linux's link to the running program, so the result does not hang on the working
// directory unless the link can't be read.
fs::path programFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}
}  // namespace

// An installed game keeps its pictures, clips and rendered sounds together beside bin/; a build folder finds the
// sources one level up and the sounds it rendered in itself.
fs::path installedAssets() {
    // Works on the text of the path alone: a program in /usr/bin gives
    // /usr/share/quellmoor/assets, whether or not that exists.
    return (programFolder() / ".." / "share" / "quellmoor" / "assets").lexically_normal();
}

fs::path sourceAssets() {
    fs::path installed = installedAssets();
    if (fs::is_directory(installed))
        return installed;
    return (programFolder() / ".." / "assets").lexically_normal();
}

fs::path builtAssets() {
    fs::path installed = installedAssets();
    if (fs::is_directory(installed))
        return installed;
    return programFolder() / "assets";
}

std::unique_ptr<Session> openSession(const LaunchSettings& s, platform::Options opts, std::uint64_t seed,
                                     std::string& error) {
    auto session = std::make_unique<Session>();
    // Paths already set in the options win; the defaults and settings fill only empty ones.
    if (opts.assetRoot.empty())
        opts.assetRoot = sourceAssets();
    if (opts.builtAssetRoot.empty())
        opts.builtAssetRoot = builtAssets();
    if (opts.saveDir.empty())
        opts.saveDir = s.saveDir;
    opts.fullScreen = opts.fullScreen || s.fullScreen;
    // The clip files are read while the window and renderer are made, which wait on the system for much of it.
    std::string loadError;
    // The task holds opts and loadError by reference, so opts must stay unchanged until get(). It
    // has its own error string because create() may write the other one at the same time.
    auto library = std::async(std::launch::async, [&opts, &loadError] {
        return platform::loadLibrary(opts.assetRoot, opts.builtAssetRoot, loadError);
    });
    session->platform = platform::Platform::create(opts, error);
    session->library = library.get();
    // When both steps fail, the library's message replaces the platform's.
    if (!session->library) {
        error = loadError;
        return nullptr;
    }
    if (!session->platform)
        return nullptr;
    rt::Services services = session->platform->services();
    if (opts.adverts)
        services.adverts = opts.adverts;
    session->runtime = std::make_unique<rt::Runtime>(session->library, services, seed);
    game::Config config;
    config.app = s.touch ? 2 : 1;
    config.debugLevel = s.debugLevel;
    config.links[1] = s.discordLink, config.links[2] = s.instagramLink;
    config.links[3] = s.youtubeLink, config.links[4] = s.tiktokLink;
    config.storeLink = s.storeLink;
    config.debugOnCode = s.debugOnCode, config.debugOffCode = s.debugOffCode;
    session->game = game::start(*session->runtime, config);
    return session;
}

void runFrame(Session& s, double ms) {
    s.runtime->advanceClock(ms);
    s.runtime->tick();
    s.platform->draw(*s.runtime);
}

// Draws once before any tick, then starts with a step of 0 ms; each later step is the time the
// last wait returned.
int runLoop(Session& s) {
    s.platform->draw(*s.runtime);
    double elapsed = 0;
    while (s.platform->pump(*s.runtime)) {
        runFrame(s, elapsed);
        elapsed = s.platform->waitForNextFrame();
    }
    return 0;
}

}  // namespace qm::app
