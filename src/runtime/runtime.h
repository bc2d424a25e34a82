#pragma once
// The runtime: the stage, the tick, per-frame handlers, the interval timer, tweens, input dispatch,
// the random source and the fault log. It knows nothing of the game that runs on it.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/display.h"
#include "runtime/services.h"
#include "runtime/symbol.h"

namespace qm::rt {

inline constexpr double kStageWidth = 960;
inline constexpr double kStageHeight = 540;

using ScriptFn = std::function<void(Clip&)>;

// Draws what the traversal hands it; the platform implements it.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void drawPicture(const Picture& p, const Matrix& m, const ColorTransform& ct) = 0;
    virtual void drawStrip(const Strip& s, const Matrix& m, const ColorTransform& ct) = 0;
    virtual void drawShape(const Shape& s, const Matrix& m, const ColorTransform& ct) = 0;
    virtual void drawText(const TextField& t, const Matrix& m, const ColorTransform& ct) = 0;
    // A picture on the stage but wholly transparent: nothing to draw now, though it may fade in soon.
    virtual void hiddenPicture(const Picture& p, const Matrix& m) { (void)p, (void)m; }
};

class Runtime {
    friend class DisplayObject;
    friend class Clip;

  public:
    explicit Runtime(std::shared_ptr<const Library> lib, Services services = {}, std::uint64_t seed = 1);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Library& library() const { return *library_; }
    Services& services() { return services_; }
    DisplayObject& stage() { return *stage_; }

    // Instances of library symbols. A missing symbol is a fault and gives an empty clip.
    std::shared_ptr<Clip> makeClip(const std::string& symbol);
    std::shared_ptr<Clip> makeEmptyClip();
    std::shared_ptr<Picture> makePicture(const std::string& symbol);
    std::shared_ptr<TextField> makeText();
    std::shared_ptr<Shape> makeShape();
    ObjectPtr makeFromPlacement(const Placement& pl);

    // Frame scripts bound to a symbol's frame, run each time any instance shows the frame, after the
    // actions written in the asset file. Also the targets of the file's "call" actions, by name.
    void bindScript(const std::string& symbol, int frame, ScriptFn fn);
    void bindScript(const std::string& symbol, const std::string& label, ScriptFn fn);
    void defineCall(const std::string& name, ScriptFn fn);
    const std::vector<ScriptFn>* boundScripts(const std::string& symbol, int frame) const;
    // The scripts bound to a clip symbol, by frame; null when it has none. Every playing clip asks on each of
    // its frames, so the answer is kept by symbol.
    const std::map<int, std::vector<ScriptFn>>* boundScriptsOf(const ClipSymbol& symbol) const;
    const ScriptFn* call(const std::string& name) const;

    // One tick: input already queued, due timer ticks, then the timelines, the handlers and tweens.
    // The caller draws afterwards.
    void tick();
    std::uint64_t frameCount() const { return frames_; }

    // Named per-frame handlers, in the order added.
    void addFrameHandler(const std::string& name, std::function<void()> fn);
    void removeFrameHandler(const std::string& name);
    bool hasFrameHandler(const std::string& name) const;
    std::vector<std::string> frameHandlerNames() const;

    // The millisecond clock and the repeating interval timer. The host advances the clock; a timer
    // whose interval is shorter than a frame ticks several times in one.
    double clock() const { return clockMs_; }
    void advanceClock(double ms);
    std::uint32_t setInterval(double ms, std::function<void()> fn);
    void clearInterval(std::uint32_t id);
    bool intervalRunning(std::uint32_t id) const;

    // Tweens move display properties over frames.
    enum class Prop : std::uint8_t { x, y, scaleX, scaleY, rotation, alpha };
    void tween(DisplayObject& obj, Prop prop, double to, int frames, Ease ease = Ease::linear,
               std::function<void()> done = {});
    void stopTweens(DisplayObject& obj);

    // Input, as the host reports it, in stage coordinates.
    void pointerDown(Point p, int finger = 0);
    void pointerUp(Point p, int finger = 0);
    void pointerMove(Point p, int finger = 0);
    void pointerLeave();
    void secondaryDown(Point p);
    void wheel(Point p, double steps);
    void touchBegin(Point p, int finger);
    void touchMove(Point p, int finger);
    void touchEnd(Point p, int finger);
    void keyDown(KeyCode k, bool repeat = false);
    void keyUp(KeyCode k);
    void focus(bool gained);
    bool touchMode = false;  // touches also arrive as pointer presses
    Point pointer() const { return pointer_; }
    // The topmost shown object under a point that takes presses, or null (then the stage takes them).
    DisplayObject* objectUnder(Point p);

    // One random source for the whole game: uniform in [0, 1).
    double random();
    int randomInt(int lo, int hi);  // whole numbers lo..hi
    void seed(std::uint64_t s) { rng_.seed(s), seed_ = s; }
    std::uint64_t seedValue() const { return seed_; }  // the seed the source last started from

    // Trace lines, and faults: a missing child, label, symbol or sound. In the shipped game a fault is a
    // trace line; in tests and driver runs it fails the run.
    void trace(const std::string& line);
    void fault(const std::string& what);
    const std::vector<std::string>& faults() const { return faults_; }
    void clearFaults() { faults_.clear(); }
    std::function<void(const std::string&)> traceSink;  // default: standard error

    void render(Renderer& r);

    // A throwaway object for work addressed to something missing.
    Clip& sinkClip();
    TextField& sinkText();

  private:
    std::shared_ptr<const Library> library_;
    Services services_;
    ObjectPtr stage_;
    std::uint64_t frames_ = 0;
    // Counts changes to the children of any object. The clips that advance (those of more than one frame on
    // the stage, in pre-order) only change with the tree, so the list is kept until the count moves on.
    std::uint64_t treeRevision_ = 0;
    std::uint64_t animatedRevision_ = ~std::uint64_t{0};
    std::vector<Clip*> animated_;
    // Each listed clip's word on whether it moves on a tick (playing and started), kept by the clip itself, so
    // the many stopped clips are passed over without a look at them.
    std::vector<std::uint8_t> moving_;
    std::uint64_t listing_ = 1;  // counts the makings of the list
    // During an advance, the listed clips are held from the first change to the tree on, since a script may
    // then take any of them off the stage and let it go.
    bool advancing_ = false;
    bool holding_ = false;
    std::vector<std::shared_ptr<Clip>> held_;
    void treeChanged();
    std::mt19937_64 rng_;
    std::uint64_t seed_ = 1;
    std::vector<std::string> faults_;
    std::map<std::string, std::map<int, std::vector<ScriptFn>>> bound_;
    mutable std::unordered_map<const ClipSymbol*, const std::map<int, std::vector<ScriptFn>>*> boundBySymbol_;
    std::uint64_t bindings_ = 1;  // moves on with every script bound, so a clip knows its own answer is still good
    std::map<std::string, std::vector<std::pair<std::string, ScriptFn>>> boundByLabel_;
    std::map<std::string, ScriptFn> calls_;

    struct Handler {
        std::string name;
        std::shared_ptr<std::function<void()>> fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Handler>> handlers_;

    struct Interval {
        std::uint32_t id;
        double every;
        double due;
        std::shared_ptr<std::function<void()>> fn;
    };
    std::vector<Interval> intervals_;
    std::uint32_t nextInterval_ = 1;
    double clockMs_ = 0;

    struct Tween {
        std::weak_ptr<DisplayObject> obj;
        Prop prop;
        double from, to;
        int frames, done;
        Ease ease;
        std::function<void()> onDone;
    };
    std::vector<Tween> tweens_;

    Point pointer_;
    std::vector<std::weak_ptr<DisplayObject>> hovered_;  // object under the pointer and its parents
    std::shared_ptr<Clip> sinkClip_;
    std::shared_ptr<TextField> sinkText_;

    void runIntervals();
    void runTweens();
    void advanceTimelines();
    void bubble(Event& e, DisplayObject* target);
    void updateHover(Point p);
    void renderObject(Renderer& r, const DisplayObject& o, const Matrix& m, const ColorTransform& ct);
    void resolveLabelBindings(const std::string& symbol);
};

// Random whole number from lo to hi as the game draws it: floor(u * (hi - lo + 1)) + lo.
inline int wholeRandom(double u, int lo, int hi) {
    return static_cast<int>(u * (hi - lo + 1)) + lo;
}

}  // namespace qm::rt
