#pragma once
// What the runtime needs from the world outside it. The platform implements these on real libraries;
// tests use the small fakes in runtime/fakes.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace qm::rt {

// Sizes and shapes of pictures, for bounds and the shape-accurate hit test.
class ArtSource {
  public:
    virtual ~ArtSource() = default;
    // The picture's box in its own stage-px coordinates, registration point at (0, 0).
    virtual Rect pictureBounds(const PictureSymbol& pic) = 0;
    // Whether the picture paints the point (stage px, registration point at (0, 0)).
    virtual bool picturePaints(const PictureSymbol& pic, Point local) = 0;
};

// Lays out text the way the screen will show it.
class TextEngine {
  public:
    virtual ~TextEngine() = default;
    struct Layout {
        std::vector<std::string> lines;  // the text of each wrapped line, as UTF-8, breaks included
        double width = 0, height = 0;    // of the laid-out text
        int missingGlyphs = 0;           // characters no font of the format can draw
    };
    virtual Layout layout(const std::string& text, const TextFormat& format, double width, bool wordWrap) = 0;
};

using SoundHandle = std::uint32_t;  // 0 is the silent handle: stopping it or setting its volume does nothing

class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    enum class Kind : std::uint8_t { music, effect };
    virtual bool has(const std::string& symbol) const = 0;
    // Plays the sound `plays` times in a row (a large count is a loop). Music is streamed, one at a time.
    virtual SoundHandle play(const std::string& symbol, int plays, Kind kind) = 0;
    virtual void stop(SoundHandle h) = 0;
    virtual void setVolume(SoundHandle h, double volume) = 0;  // 0..1
    virtual bool playing(SoundHandle h) const = 0;
};

// A persistent record of named numbers. Writes change the copy in memory; flush makes them durable.
class Store {
  public:
    virtual ~Store() = default;
    virtual bool open(const std::string& name) = 0;
    virtual std::optional<double> get(const std::string& key) const = 0;
    virtual void set(const std::string& key, double value) = 0;
    virtual void erase(const std::string& key) = 0;
    virtual bool flush() = 0;  // false when the record could not be made durable; the last good one stays
};

class Links {
  public:
    virtual ~Links() = default;
    virtual bool open(const std::string& url) = 0;  // false for anything but http and https links
};

// Interstitial adverts. Each advert object has a number; the events arrive through the callback with the
// number of the advert they concern (0 for the service's own), on the game's thread, between frames.
class Adverts {
  public:
    virtual ~Adverts() = default;
    enum class Event : std::uint8_t { initialized, loaded, error, shown, failedToShow, dismissed };
    virtual bool supported() = 0;
    virtual void initialize() = 0;
    virtual int createInterstitial(const std::string& unitId) = 0;  // a new advert object
    virtual void load(int advert) = 0;
    virtual void show(int advert) = 0;
    virtual void onEvent(std::function<void(Event, int advert)> cb) = 0;
};

enum class Quality : std::uint8_t { low = 1, medium = 2 };

// The application around the game: window, frame rate, quality, quitting.
class Host {
  public:
    virtual ~Host() = default;
    virtual void setFrameRate(int fps) = 0;  // 30, 60, or 0 to sleep until something happens
    virtual int frameRate() const = 0;
    virtual void setQuality(Quality q) = 0;
    virtual Quality quality() const = 0;
    virtual void setFullScreen(bool on) = 0;
    virtual bool fullScreen() const = 0;
    virtual void quit() = 0;
    // A hint: the frame `label` of the clip symbol will be shown soon. Its pictures and text may be made
    // ahead, a little each frame, so its first frame does not wait for them.
    virtual void warmUp(const std::string& clipSymbol, const std::string& label) { (void)clipSymbol, (void)label; }
};

struct Services {
    ArtSource* art = nullptr;
    TextEngine* text = nullptr;
    SoundSystem* sound = nullptr;
    Store* store = nullptr;
    Links* links = nullptr;
    Adverts* adverts = nullptr;
    Host* host = nullptr;
};

}  // namespace qm::rt
