#pragma once
// The platform: the runtime's services on SDL2, librsvg, Cairo, Pango and SDL2_mixer, the window and the
// frame pacing. One Platform per process.

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace qm::platform {

struct Options {
    bool headless = false;          // no window: an offscreen target of `width` x `height` (the driver, tests)
    int width = 960, height = 540;  // the window's first size, or the offscreen size
    bool fullScreen = false;
    bool audio = true;                     // false: no sound device is opened (the game runs silent)
    std::filesystem::path assetRoot;       // the text assets (assets/)
    std::filesystem::path builtAssetRoot;  // what the build renders (build/assets/)
    std::filesystem::path saveDir;         // the folder of the store; empty: the user's data folder
    std::string title = "Quellmoor";
    rt::Adverts* adverts = nullptr;  // an advert service in place of the platform's (the driver's tests)
    // A picture needed at a new scale is drawn from a copy at a scale near it while its own is made on another
    // thread. Off, every frame shows each picture made at its own scale (tests comparing pixels).
    bool standIns = true;
};

class Platform {
  public:
    virtual ~Platform() = default;
    // Null with a one-line reason when there is no display or a library fails to start.
    static std::unique_ptr<Platform> create(const Options& opts, std::string& error);

    virtual rt::Services services() = 0;
    // Hands queued window and input events to the runtime. False once the user has closed the window
    // or the game has asked to quit.
    virtual bool pump(rt::Runtime& rt) = 0;
    // Draws the stage, letterboxed, and shows it.
    virtual void draw(rt::Runtime& rt) = 0;
    // Sleeps until the next frame is due at the host's frame rate (until an event at rate 0). Gives the
    // milliseconds that passed since the last call.
    virtual double waitForNextFrame() = 0;
    // The frame last drawn of `rt` as a PNG of the stage at the target's size.
    virtual bool screenshot(rt::Runtime& rt, const std::filesystem::path& file, std::string& error) = 0;
    // A contact sheet of a clip symbol: each label (or, with none, each frame) drawn in a cell, hit shapes
    // outlined, names written under the cells.
    virtual bool sheet(rt::Runtime& rt, const std::string& symbol, const std::filesystem::path& file,
                       std::string& error) = 0;
};

// Reads every clip file under the asset root and lists the rendered sounds. Null with "file:line: reason"
// when a file is broken.
std::shared_ptr<const rt::Library> loadLibrary(const std::filesystem::path& assetRoot,
                                               const std::filesystem::path& builtAssetRoot, std::string& error);

}  // namespace qm::platform
