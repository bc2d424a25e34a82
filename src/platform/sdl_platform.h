#pragma once
// The platform on SDL2: one window (or a hidden target for tests and the driver), the services, the frame
// pacing. Platform::create makes one.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/adverts.h"
#include "platform/art.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/platform.h"
#include "platform/renderer.h"
#include "platform/sound.h"
#include "platform/store.h"
#include "platform/text.h"

struct SDL_Window;
struct SDL_Surface;
union SDL_Event;

namespace qm::platform {

class SdlPlatform final : public Platform, public rt::Host {
  public:
    explicit SdlPlatform(const Options& opts) : opts_(opts), store_(opts.saveDir) {}
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool start(std::string& error);

    rt::Services services() override;
    bool pump(rt::Runtime& rt) override;
    void draw(rt::Runtime& rt) override;
    double waitForNextFrame() override;
    bool screenshot(rt::Runtime& rt, const std::filesystem::path& file, std::string& error) override;
    bool sheet(rt::Runtime& rt, const std::string& symbol, const std::filesystem::path& file,
               std::string& error) override;

    void setFrameRate(int fps) override { fps_ = std::max(0, fps); }
    int frameRate() const override { return fps_; }
    void setQuality(rt::Quality q) override;
    rt::Quality quality() const override { return quality_; }
    void setFullScreen(bool on) override;
    bool fullScreen() const override { return fullScreen_; }
    void quit() override { quit_ = true; }
    void warmUp(const std::string& clipSymbol, const std::string& label) override;
    // The SDL renderer everything is drawn with, for the benchmark's own measures.
    SDL_Renderer* sdlRenderer() const { return sdl_; }

  private:
    // Clears the target and draws the stage on it, letterboxed.
    void paint(rt::Runtime& rt);
    static constexpr double kWarmMsPerFrame = 6;
    std::vector<std::pair<std::string, std::string>> warmAsked_;  // clip symbol, label
    Options opts_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the target of a headless run with no video at all
    SDL_Renderer* sdl_ = nullptr;
    Letterbox box_;
    bool laidOut_ = false;
    bool drawn_ = false;
    std::unique_ptr<SvgArt> art_;
    std::unique_ptr<PangoText> text_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<MixerSound> sound_;
    FileStore store_;
    SdlLinks links_;
    NoAdverts adverts_;
    const rt::Library* soundsFrom_ = nullptr;

    int fps_ = 30;
    rt::Quality quality_ = rt::Quality::medium;
    bool fullScreen_ = false;
    bool quit_ = false;
    bool focused_ = true;
    std::uint64_t last_ = 0, due_ = 0;     // performance counter ticks
    std::map<std::int64_t, int> fingers_;  // SDL finger id to ours: small numbers from 1, as 0 is the mouse

    bool makeRenderer(std::string& error);
    void layout();
    void handle(rt::Runtime& rt, const SDL_Event& e);
    rt::Point windowToStage(int x, int y) const;
    int fingerFor(std::int64_t sdlFinger, bool lifting);
    void adoptSounds(const rt::Runtime& rt);
};

}  // namespace qm::platform
