// quellmoor-bench [--frames N] [--quick]
//
// Plays the title, a night, the Seeker's hunt, the three boss fights and a cutscene at 1280 x 720 on the real
// renderer, by input, and prints how long the game's logic and its drawing take per frame. Against that stands
// the floor: the same renderer blending four full-screen textures and nothing else. Also the time to the first
// picture, the resident memory, and the memory over many stage entries.

#include <SDL.h>
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "platform/sdl_platform.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// Milliseconds since the kernel started this process (its start is counted in clock ticks since boot).
double msSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string f;
    for (int i = 3; i <= 22 && fields >> f; ++i) {
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    double startMs = std::stod(f) * 1000.0 / sysconf(_SC_CLK_TCK);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6 - startMs;
}

// A line of /proc/self/status in MB: VmRSS now, VmHWM the peak.
double statusMb(const char* key) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(key, 0) == 0)
            return std::stod(line.substr(line.find(':') + 1)) / 1024.0;
    }
    return 0;
}

struct Stats {
    double median = 0, p99 = 0, worst = 0, mean = 0;
};

Stats statsOf(std::vector<double> v) {
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    s.p99 = v[std::min(v.size() - 1, static_cast<std::size_t>(v.size() * 0.99))];
    s.worst = v.back();
    for (double x : v)
        s.mean += x;
    s.mean /= static_cast<double>(v.size());
    return s;
}

std::vector<double> floorTimes(SDL_Renderer* sdl, void (*finish)(), int w, int h, int n);

class Bench {
  public:
    std::unique_ptr<qm::drive::Driver> d;
    SDL_Renderer* sdl = nullptr;
    void (*finish)() = nullptr;  // waits for the drawing to be done, where the renderer draws with GL
    std::ostringstream out;

    std::vector<double> logic, draw;
    std::vector<char> control;  // the player had control in that frame

    std::string value(const std::string& name) { return d->value(name).value_or("?"); }
    bool free() { return value("stopall") == "1"; }

    void exec(const std::string& line) {
        std::string error;
        if (!d->exec(line, out, error)) {
            std::cerr << "quellmoor-bench: " << line << ": " << error << '\n';
            std::exit(1);
        }
    }
    void key(const char* k, bool down) { exec(std::string("key ") + (down ? "down " : "up ") + k); }
    void tap(const char* k) { exec(std::string("key tap ") + k); }

    // One frame as the game's loop runs it, timed: the tick, then the drawing until it is done.
    void frame(bool record = true) {
        bool ctl = free();
        auto t0 = Clock::now();
        d->frames(1);
        double l = msSince(t0);
        auto t1 = Clock::now();
        d->session().platform->draw(d->runtime());
        if (finish)
            finish();
        double dr = msSince(t1);
        std::string error;
        if (!d->exec("frames 0", out, error)) {
            std::cerr << "quellmoor-bench: " << error << '\n';
            std::exit(1);
        }
        if (record) {
            logic.push_back(l), draw.push_back(dr), control.push_back(ctl);
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Frames until `done`, at most `limit`, with `each` run before every frame.
    bool until(const std::function<bool()>& done, int limit, const std::function<void(int)>& each = {}) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            if (each)
                each(i);
            frame();
        }
        return done();
    }

    void toTitle() {
        if (!until([&] { return value("mapx") == "3"; }, 3000)) {
            std::cerr << "quellmoor-bench: the title does not come\n";
            std::exit(1);
        }
    }

    // From the title into stage n, its opening read on by the action key and a how-to card closed, until play
    // is free. The invulnerability of the debug panel keeps a fight going for as long as it is measured.
    void enter(int stage) {
        toTitle();
        exec("set unlockstages 21");
        exec("set godmode 2");
        exec("stage " + std::to_string(stage));
        bool started = until([&] { return value("startstage") == "2" && free(); }, 5000,
                             [&](int i) {
                                 if (value("storypick") != "0" && value("talkx.frame") == "3" && i % 15 == 0)
                                     tap("E");
                                 if (value("pausemenu.frame") == "33")
                                     exec("press pausemenu.closebt");
                             });
        if (!started) {
            std::cerr << "quellmoor-bench: stage " << stage << " does not start play\n";
            std::exit(1);
        }
    }

    // Play: runs right and left, jumps, takes what is offered, as a restless player does.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            int phase = (i / 45) % 4;
            if (i % 45 == 0) {
                key("A", false), key("D", false);
                if (phase == 0 || phase == 1)
                    key("D", true);
                else
                    key("A", true);
            }
            if (i % 40 == 20)
                tap("Space");
            if (i % 60 == 30)
                tap("E");
            if (value("pausemenu.frame") == "33")
                exec("press pausemenu.closebt");
            frame();
        }
        key("A", false), key("D", false);
    }

    // Leaves a stage or a cutscene by the pause menu's Quit, back to the title.
    void leave() {
        for (int attempt = 0; attempt < 20 && value("mapx") != "3"; ++attempt) {
            if (value("pausemenu.frame") == "33")
                exec("press pausemenu.closebt");
            for (const char* button : {"pausebt", "pausebt2"}) {
                if (d->value(std::string(button) + ".visible") == "1")
                    exec(std::string("press ") + button);
            }
            frames(10);
            for (const char* menu : {"pausemenu", "pausemenux"}) {
                std::string quit = std::string(menu) + ".quitgamebt";
                if (d->value(quit + ".visible") == "1")
                    exec("press " + quit);
            }
            until([&] { return value("mapx") == "3"; }, 200);
        }
        if (value("mapx") != "3") {
            std::cerr << "quellmoor-bench: no way back to the title from stage " << value("stagepick") << '\n';
            std::exit(1);
        }
    }

    void begin() { logic.clear(), draw.clear(), control.clear(); }

    double worstR = 0;
    double floorMedian = 0;
    // The floor is measured after each scenario, so a change in the machine's load over the run weighs on both
    // sides of the ratio alike.
    std::vector<double> floor;
    void measureFloor(int w, int h, int n) {
        auto t = floorTimes(sdl, finish, w, h, n);
        floor.insert(floor.end(), t.begin(), t.end());
    }
    struct Row {
        std::string name;
        Stats logic, draw;
        double worstControlled = 0;
        int slowControlled = 0;
        std::size_t frames = 0;
    };
    std::vector<Row> rows;

    void report(const std::string& name, std::size_t from = 0) {
        Row r;
        r.name = name;
        std::vector<double> l(logic.begin() + static_cast<long>(from), logic.end());
        std::vector<double> dr(draw.begin() + static_cast<long>(from), draw.end());
        r.logic = statsOf(l), r.draw = statsOf(dr), r.frames = l.size();
        for (std::size_t i = 0; i < logic.size(); ++i) {
            if (!control[i])
                continue;
            double t = logic[i] + draw[i];
            r.worstControlled = std::max(r.worstControlled, t);
            r.slowControlled += t > 33;
        }
        rows.push_back(r);
        std::printf("%-24s %6zu %8.3f %8.3f %8.2f %8.2f %8.2f %8.2f %5d (%.1f)\n", r.name.c_str(), r.frames,
                    r.logic.median, r.logic.p99, r.logic.worst, r.draw.median, r.draw.p99, r.draw.worst,
                    r.slowControlled, r.worstControlled);
        std::fflush(stdout);
    }
};

// Four full-screen textures blended on the same renderer, and nothing else: the time of each of n frames.
std::vector<double> floorTimes(SDL_Renderer* sdl, void (*finish)(), int w, int h, int n) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    SDL_Texture* tex[4];
    for (int k = 0; k < 4; ++k) {
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = (0x80u << 24) | ((i * (k + 3)) & 0x7f7f7f);
        tex[k] = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(tex[k], nullptr, pixels.data(), w * 4);
        SDL_SetTextureBlendMode(tex[k], SDL_BLENDMODE_BLEND);
    }
    std::vector<double> times;
    SDL_SetRenderTarget(sdl, nullptr);
    for (int f = 0; f < n; ++f) {
        auto t = Clock::now();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (auto* x : tex)
            SDL_RenderCopy(sdl, x, nullptr, nullptr);
        SDL_RenderPresent(sdl);
        if (finish)
            finish();
        times.push_back(msSince(t));
    }
    for (auto* x : tex)
        SDL_DestroyTexture(x);
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CLI::App cli{"Measures Quellmoor's frame times, start-up and memory on the real renderer.", "quellmoor-bench"};
    int frames = 900, entries = 104;
    bool quick = false;
    cli.add_option("--frames", frames, "Frames of play measured in each scenario")->check(CLI::Range(1, 100000));
    cli.add_flag("--quick", quick, "A short run: few frames and few stage entries");
    CLI11_PARSE(cli, argc, argv);
    if (quick)
        frames = std::min(frames, 30), entries = 8;
    const int width = 1280, height = 720;

    Bench b;
    qm::drive::DriverOptions opts;
    opts.width = width, opts.height = height;
    std::string error;
    b.d = qm::drive::Driver::open(opts, error);
    if (!b.d) {
        std::cerr << "quellmoor-bench: " << error << '\n';
        return 1;
    }
    auto* sdlPlatform = dynamic_cast<qm::platform::SdlPlatform*>(b.d->session().platform.get());
    b.sdl = sdlPlatform ? sdlPlatform->sdlRenderer() : nullptr;
    SDL_RendererInfo info{};
    if (b.sdl)
        SDL_GetRendererInfo(b.sdl, &info);
    std::string rendererName = info.name ? info.name : "none";
    if (rendererName.rfind("opengl", 0) == 0)
        b.finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    b.d->session().platform->draw(b.d->runtime());
    if (b.finish)
        b.finish();
    const double firstPicture = msSinceProcessStart();

    std::printf("quellmoor-bench: %dx%d, renderer %s, %d frames a scenario\n", width, height, rendererName.c_str(),
                frames);

    std::printf("first picture: %.0f ms after the process started\n", firstPicture);
    std::fflush(stdout);
    std::printf("%-24s %6s %26s %26s %s\n", "scenario", "frames", "logic ms: median p99 worst",
                "draw ms: median p99 worst", "controlled >33 ms (worst)");
    // The title: the pointer wanders over its buttons.
    b.begin();
    b.toTitle();
    std::size_t from = b.logic.size();
    for (int i = 0; i < frames; ++i) {
        int x = 120 + (i * 7) % 720, y = 120 + (i * 3) % 300;
        b.exec("pointer move " + std::to_string(x) + " " + std::to_string(y));
        b.frame();
    }
    b.report("title", from);
    const double titlePeak = statusMb("VmHWM");
    b.measureFloor(width, height, quick ? 10 : 60);

    struct Scenario {
        const char* name;
        int stage;
    };
    const Scenario scenarios[] = {{"night 2 (stage 3)", 3},
                                  {"seeker hunt (stage 12)", 12},
                                  {"zado fight (stage 6)", 6},
                                  {"vizo fight (stage 8)", 8},
                                  {"null fight (stage 10)", 10}};
    for (const Scenario& s : scenarios) {
        b.begin();
        auto t = Clock::now();
        b.enter(s.stage);
        from = b.logic.size();
        std::fprintf(stderr, "%s: %zu frames to play, %.1f s\n", s.name, from, msSince(t) / 1000);
        b.play(frames);
        b.report(s.name, from);
        b.leave();
        b.measureFloor(width, height, quick ? 10 : 60);
    }

    // A cutscene replayed from the album, its lines read on by the action key.
    b.begin();
    b.toTitle();
    b.exec("scene 25 1");
    b.frames(5);
    from = b.logic.size();
    for (int i = 0; i < frames && b.value("mapx") != "3"; ++i) {
        if (i % 30 == 29)
            b.tap("E");
        b.frame();
    }
    b.report("cutscene (scene 25)", from);
    b.leave();

    b.measureFloor(width, height, quick ? 10 : 60);
    b.floorMedian = statsOf(b.floor).median;

    // Stage entries: entered and left again and again; the memory must settle after the first round, which
    // enters each stage of the cycle once. The last reading is at the end of a round too, 13 rounds on. Each
    // reading is taken on the title once all that the last stages drew has aged out, as it does in some
    // seconds there (pictures made ahead wait longest, 900 frames): read at once, it would catch them on their
    // way out, more or fewer of them by chance.
    const int kStages[] = {3, 6, 8, 10, 12, 2, 5, 14};
    constexpr int kFirst = 8;
    auto settled = [&] {
        for (int k = 0; k < 1000; ++k)
            b.frame(false);
        return statusMb("VmRSS");
    };
    double afterFirst = 0, afterAll = 0;
    for (int i = 1; i <= entries; ++i) {
        b.begin();
        b.toTitle();
        b.exec("stage " + std::to_string(kStages[i % kFirst]));
        for (int k = 0; k < 30; ++k)
            b.frame(false);
        b.leave();
        if (i == std::min(kFirst, entries))
            afterFirst = settled();
    }
    afterAll = settled();
    const double runPeak = statusMb("VmHWM");

    double meanLogic = 0;
    std::size_t counted = 0;
    for (auto& r : b.rows) {
        meanLogic += r.logic.mean * static_cast<double>(r.frames), counted += r.frames;
        if (b.floorMedian > 0)
            b.worstR = std::max(b.worstR, r.draw.median / b.floorMedian);
    }
    std::printf("logic mean over all scenarios: %.3f ms\n", counted ? meanLogic / static_cast<double>(counted) : 0);
    std::printf("floor (4 full-screen textures): median %.2f ms\n", b.floorMedian);
    std::printf("resident peak: title %.0f MB, whole run %.0f MB\n", titlePeak, runPeak);
    std::printf("resident after %d stage entries: %.0f MB; after %d: %.0f MB\n", std::min(kFirst, entries), afterFirst,
                entries, afterAll);
    std::printf("worst ratio %.2f\n", b.worstR);
    return 0;
}
