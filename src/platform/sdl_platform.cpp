#include "platform/sdl_platform.h"

#include <SDL.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "platform/png.h"

namespace qm::platform {

namespace {

constexpr unsigned kInk = 0x14101f;  // the bars around the stage

// The stage's area of the target in whole pixels.
SDL_Rect stageRect(const Letterbox& b) {
    int x0 = static_cast<int>(std::lround(b.left)), y0 = static_cast<int>(std::lround(b.top));
    int x1 = static_cast<int>(std::lround(b.left + rt::kStageWidth * b.scale));
    int y1 = static_cast<int>(std::lround(b.top + rt::kStageHeight * b.scale));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

std::unique_ptr<Platform> Platform::create(const Options& opts, std::string& error) {
    auto p = std::make_unique<SdlPlatform>(opts);
    if (!p->start(error))
        return nullptr;
    return p;
}

bool SdlPlatform::start(std::string& error) {
#ifdef __GLIBC__
    // Pictures are rasterised into large buffers and textures come and go with the rooms: blocks this large
    // are mapped on their own, so that what is freed goes back to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Touches and mouse presses arrive once each, as what they are.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, opts_.title.c_str());
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL: ") + SDL_GetError();
        return false;
    }
    bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video && !opts_.headless) {
        error = std::string("no display: ") + SDL_GetError();
        return false;
    }
    if (video && !opts_.headless) {
        // SDL falls back to its invisible drivers when it finds no screen; a window there is no window at all,
        // unless someone asked for that driver by name.
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            error = "no display: no screen to open a window on (DISPLAY or WAYLAND_DISPLAY is not set)";
            return false;
        }
    }
    if (video) {
        Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
        flags |= opts_.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        if (opts_.fullScreen && !opts_.headless)
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        window_ = SDL_CreateWindow(opts_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   std::max(1, opts_.width), std::max(1, opts_.height), flags);
        if (!window_ && !opts_.headless) {
            error = std::string("no display: cannot open a window: ") + SDL_GetError();
            return false;
        }
        if (window_)
            SDL_SetWindowMinimumSize(window_, 240, 135);
        fullScreen_ = opts_.fullScreen && window_ && !opts_.headless;
    }
    if (!makeRenderer(error))
        return false;
    SDL_StopTextInput();  // no input method popping up over the game

    art_ = std::make_unique<SvgArt>(opts_.assetRoot);
    text_ = std::make_unique<PangoText>();
    renderer_ = std::make_unique<SdlRenderer>(sdl_, *art_, *text_);
    renderer_->setStandIns(opts_.standIns);
    renderer_->setQuality(quality_);
    sound_ = std::make_unique<MixerSound>(opts_.audio, soundsIn((opts_.builtAssetRoot / "sounds").string()));
    layout();
    last_ = due_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlPlatform::makeRenderer(std::string& error) {
    if (window_) {
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!sdl_)
            sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!sdl_ && opts_.headless) {
        // No video driver at all: draw into plain memory.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, opts_.width), std::max(1, opts_.height), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
        if (surface_)
            sdl_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!sdl_) {
        error = std::string(opts_.headless ? "cannot draw offscreen: " : "no display: cannot draw: ") + SDL_GetError();
        return false;
    }
    return true;
}

SdlPlatform::~SdlPlatform() {
    renderer_.reset();  // its textures belong to the SDL renderer
    if (sdl_)
        SDL_DestroyRenderer(sdl_);
    if (surface_)
        SDL_FreeSurface(surface_);
    if (window_)
        SDL_DestroyWindow(window_);
    sound_.reset();
    text_.reset();
    art_.reset();
    SDL_Quit();
}

rt::Services SdlPlatform::services() {
    return {art_.get(), text_.get(), sound_.get(), &store_, &links_, &adverts_, this};
}

void SdlPlatform::layout() {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0)
        w = opts_.width, h = opts_.height;
    if (laidOut_ && w == box_.width && h == box_.height)
        return;
    box_ = Letterbox::fit(w, h);
    laidOut_ = true;
    drawn_ = false;
}

void SdlPlatform::setQuality(rt::Quality q) {
    quality_ = q;
    if (renderer_)
        renderer_->setQuality(q);
}

void SdlPlatform::setFullScreen(bool on) {
    if (!window_ || opts_.headless) {
        fullScreen_ = on;
        return;
    }
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullScreen_ = on;
}

void SdlPlatform::adoptSounds(const rt::Runtime& rt) {
    // The library lists the sounds; until a runtime shows us one, the rendered files stand in.
    if (&rt.library() == soundsFrom_)
        return;
    soundsFrom_ = &rt.library();
    if (!rt.library().sounds.empty())
        sound_->setSounds(rt.library().sounds);
}

rt::Point SdlPlatform::windowToStage(int x, int y) const {
    // Mouse positions come in window units, which high-DPI screens divide into several pixels.
    int ww = box_.width, wh = box_.height;
    if (window_)
        SDL_GetWindowSize(window_, &ww, &wh);
    double kx = ww > 0 ? double(box_.width) / ww : 1, ky = wh > 0 ? double(box_.height) / wh : 1;
    return box_.toStage(x * kx, y * ky);
}

int SdlPlatform::fingerFor(std::int64_t sdlFinger, bool lifting) {
    auto it = fingers_.find(sdlFinger);
    int id = 0;
    if (it != fingers_.end()) {
        id = it->second;
    } else {
        // The lowest number no finger down now has.
        for (id = 1;; ++id) {
            bool taken = false;
            for (auto& [k, v] : fingers_)
                taken = taken || v == id;
            if (!taken)
                break;
        }
        fingers_[sdlFinger] = id;
    }
    if (lifting)
        fingers_.erase(sdlFinger);
    return id;
}

bool SdlPlatform::pump(rt::Runtime& rt) {
    adoptSounds(rt);
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(rt, e);
    return !quit_;
}

void SdlPlatform::handle(rt::Runtime& rt, const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                bool gained = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                if (gained != focused_)
                    rt.focus(gained);
                focused_ = gained;
            } else if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                rt.pointerLeave();
            } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                layout();
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                rt.pointerMove(windowToStage(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            rt::Point p = windowToStage(e.button.x, e.button.y);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT)
                down ? rt.pointerDown(p) : rt.pointerUp(p);
            if (e.button.button == SDL_BUTTON_RIGHT && down)
                rt.secondaryDown(p);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID)
                break;
            double steps = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1);
            if (steps != 0)
                rt.wheel(rt.pointer(), steps);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window.
            rt::Point p = box_.toStage(e.tfinger.x * box_.width, e.tfinger.y * box_.height);
            int id = fingerFor(e.tfinger.fingerId, e.type == SDL_FINGERUP);
            if (e.type == SDL_FINGERDOWN)
                rt.touchBegin(p, id);
            if (e.type == SDL_FINGERMOTION)
                rt.touchMove(p, id);
            if (e.type == SDL_FINGERUP)
                rt.touchEnd(p, id);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode k = e.key.keysym.sym;
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            if (k == SDLK_F11 || ((k == SDLK_RETURN || k == SDLK_KP_ENTER) && alt)) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat)
                    setFullScreen(!fullScreen_);
                break;
            }
            rt::KeyCode code = keyFor(k);
            if (code == rt::KeyCode::none)
                break;
            // Held keys repeat; the game decides which of its keys take a repeat.
            e.type == SDL_KEYDOWN ? rt.keyDown(code, e.key.repeat != 0) : rt.keyUp(code);
            break;
        }
        default:
            break;
    }
}

void SdlPlatform::paint(rt::Runtime& rt) {
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, (kInk >> 16) & 255, (kInk >> 8) & 255, kInk & 255, 255);
    SDL_RenderClear(sdl_);
    SDL_Rect stage = stageRect(box_);
    SDL_RenderSetClipRect(sdl_, &stage);
    renderer_->setView(box_.view(), box_.width, box_.height);
    renderer_->handOverFrame(rt);
    rt.render(*renderer_);
    renderer_->flush();
    SDL_RenderSetClipRect(sdl_, nullptr);
}

namespace {

// The first clip on the stage made from `symbol`, looked for depth first.
const rt::DisplayObject* instanceOf(const rt::DisplayObject& o, const std::string& symbol) {
    if (o.kind() == rt::DisplayObject::Kind::clip) {
        const rt::ClipSymbol* sym = static_cast<const rt::Clip&>(o).symbol();
        if (sym && sym->name == symbol)
            return &o;
    }
    for (const auto& child : o.children()) {
        if (const rt::DisplayObject* found = instanceOf(*child, symbol))
            return found;
    }
    return nullptr;
}

}  // namespace

void SdlPlatform::draw(rt::Runtime& rt) {
    adoptSounds(rt);
    layout();
    paint(rt);
    SDL_RenderPresent(sdl_);
    renderer_->endFrame();
    drawn_ = true;
    // Pictures of a screen to come, a few each frame after this one is shown, at the size an instance of the clip
    // on the stage has (else as the stage itself is).
    for (auto& [symbol, label] : warmAsked_) {
        const rt::DisplayObject* instance = instanceOf(rt.stage(), symbol);
        renderer_->warmUp(rt.library(), symbol, label, instance ? instance->stageMatrix() : rt::Matrix{});
    }
    warmAsked_.clear();
    renderer_->warmSome(kWarmMsPerFrame);
}

void SdlPlatform::warmUp(const std::string& clipSymbol, const std::string& label) {
    warmAsked_.emplace_back(clipSymbol, label);
}

double SdlPlatform::waitForNextFrame() {
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    if (fps_ > 0) {
        auto period = static_cast<std::uint64_t>(freq / fps_);
        std::uint64_t now = SDL_GetPerformanceCounter();
        due_ += period;
        if (now > due_ + period) {
            due_ = now;  // far behind (a stall, a debugger): start the beat again rather than race to catch up
        } else if (now < due_) {
            std::this_thread::sleep_for(std::chrono::duration<double>((due_ - now) / freq));
        }
    } else if (window_ && !opts_.headless) {
        SDL_WaitEvent(nullptr);  // nothing runs until something happens; the event stays queued for pump
    } else {
        SDL_WaitEventTimeout(nullptr, 100);
    }
    std::uint64_t now = SDL_GetPerformanceCounter();
    double ms = (now - last_) * 1000.0 / freq;
    last_ = now;
    if (fps_ == 0)
        due_ = now;
    return ms;
}

bool SdlPlatform::screenshot(rt::Runtime& rt, const std::filesystem::path& file, std::string& error) {
    if (!drawn_) {
        error = "nothing has been drawn yet";
        return false;
    }
    SDL_Rect stage = stageRect(box_);
    Raster img;
    img.width = stage.w, img.height = stage.h;
    img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
    // A shown buffer cannot be read back: the last frame is drawn again, the same, into a texture. Without
    // one, the shown buffer is the best there is.
    SDL_Texture* again = nullptr;
    if (SDL_RenderTargetSupported(sdl_))
        again = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box_.width, box_.height);
    if (again) {
        SDL_SetRenderTarget(sdl_, again);
        renderer_->setRedrawing(true);
        paint(rt);
        renderer_->setRedrawing(false);
    }
    int rc = SDL_RenderReadPixels(sdl_, &stage, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), img.width * 4);
    if (again) {
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_DestroyTexture(again);
    }
    if (rc != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return savePng(img, file, error);
}

}  // namespace qm::platform
