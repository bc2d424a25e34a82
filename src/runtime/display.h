#pragma once
// The display list: objects with transforms, children and listeners; clips with timelines; pictures,
// strips, shapes and text fields.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace qm::rt {

class Runtime;
class Clip;
class TextField;
class DisplayObject;
using ObjectPtr = std::shared_ptr<DisplayObject>;

enum class EventType : std::uint8_t {
    pointerDown,
    pointerUp,
    pointerMove,
    rollOver,      // the pointer came onto the object or one of its children; not passed to parents
    rollOut,       // the pointer left the object and all its children; not passed to parents
    pointerLeave,  // the pointer left the display; display-wide only
    secondaryDown,
    wheel,
    touchBegin,
    touchMove,
    touchEnd,
    keyDown,
    keyUp,
    focusLost,  // the application lost the focus; display-wide only
    focusRegained,
};

// Key codes. Letters are their upper-case character.
enum class KeyCode : int {
    none = 0,
    space = ' ',
    a = 'A',
    z = 'Z',
    shift = 1000,
    left,
    right,
    up,
    down,
    back,  // the device's back key
    menu,  // the device's menu key
    enter,
    escape,
};

struct Event {
    EventType type = EventType::pointerDown;
    Point stage;     // pointer position on the stage
    int finger = 0;  // touch identifier; 0 for the mouse
    KeyCode key = KeyCode::none;
    bool repeat = false;               // a key held down, sent again by the system's key repeat
    double wheel = 0;                  // wheel steps, positive away from the user
    DisplayObject* target = nullptr;   // the object pressed
    DisplayObject* current = nullptr;  // the object whose listener runs now
    bool stopped = false;
    bool defaultPrevented = false;

    void stop() { stopped = true; }  // no further listener, on this object or above, sees the event
    void preventDefault() { defaultPrevented = true; }
    Point local() const;  // the pointer in `current`'s coordinates
};

using Listener = std::function<void(Event&)>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    enum class Kind : std::uint8_t { container, clip, picture, strip, shape, text };

    explicit DisplayObject(Runtime& rt, Kind kind = Kind::container) : rt_(rt), kind_(kind) {}
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    Kind kind() const { return kind_; }
    Runtime& runtime() const { return rt_; }
    std::string name;

    // Display properties. Setting one from code takes it out of the timeline's hands for good.
    double x() const { return pose_.x; }
    double y() const { return pose_.y; }
    double scaleX() const { return pose_.scaleX; }
    double scaleY() const { return pose_.scaleY; }
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double px, double py);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v);
    void setRotation(double v);
    void setAlpha(double v);
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& ct);

    // Input: whether this object, and whether its children, can be the target of a press.
    bool mouseEnabled = true;
    bool mouseChildren = true;

    // Children, bottom first.
    const std::vector<ObjectPtr>& children() const { return children_; }
    DisplayObject* parent() const { return parent_; }
    DisplayObject& addChild(ObjectPtr child);
    DisplayObject& addChildAt(ObjectPtr child, std::size_t index);
    void removeChild(DisplayObject& child);
    void removeFromParent();
    void setChildIndex(DisplayObject& child, std::size_t index);
    std::size_t childIndex(const DisplayObject& child) const;
    void bringToFront(DisplayObject& child) { setChildIndex(child, children_.size() - 1); }

    // A child by name. The plain forms report a missing or mistyped child as a fault and hand back a
    // throwaway object, so the caller's work lands nowhere; find() is for children that may be absent.
    DisplayObject* find(std::string_view childName) const;
    DisplayObject* findPath(std::string_view dottedPath) const;
    DisplayObject& child(const std::string& childName);
    Clip& clip(const std::string& childName);
    TextField& text(const std::string& childName);
    DisplayObject& at(const std::string& dottedPath);  // "a.b.c"
    Clip& clipAt(const std::string& dottedPath);
    std::string path() const;  // from the stage, dotted

    // Geometry
    Matrix localMatrix() const {
        return Matrix::fromProps(pose_.x, pose_.y, pose_.scaleX, pose_.scaleY, pose_.rotation);
    }
    Matrix stageMatrix() const;  // local to stage coordinates
    Point localToStage(Point p) const { return stageMatrix().apply(p); }
    Point stageToLocal(Point p) const;
    // The box of everything this object draws, hidden parts included, in its own coordinates.
    Rect localBounds() const;
    Rect stageBounds() const;
    // Box-against-box, and point-in-box or point-on-drawn-shape, both in stage coordinates. Both ignore
    // visibility and see zero scale as no area.
    bool hitTestObject(const DisplayObject& other) const;
    bool hitTestPoint(double stageX, double stageY, bool shape) const;
    bool onStage() const;
    bool shownOnStage() const;  // on the stage and visible all the way up

    // Listeners, by name; adding a name twice keeps the first, removing an absent one does nothing.
    void listen(EventType type, const std::string& listenerName, Listener fn);
    void unlisten(EventType type, const std::string& listenerName);
    bool listening(EventType type, const std::string& listenerName) const;
    void dispatch(Event& e);  // runs this object's listeners of e.type

    // What the object itself draws, for the renderer and hit tests; children aside.
    virtual Rect contentBounds() const { return {}; }
    virtual bool contentPaints(Point) const { return false; }

  protected:
    friend class Clip;
    friend class Runtime;
    Runtime& rt_;
    Kind kind_;
    // Which properties the timeline still sets. Kept beside the pose, which the timeline sets on every frame.
    struct TimelineHold {
        bool position = true, scale = true, rotation = true, alpha = true, visible = true, color = true, frame = true;
    } timeline_;
    int placementId_ = -1;       // the placement of the parent's timeline that made this object, or -1
    std::uint32_t keyHint_ = 0;  // where among that placement's keys the last frame stood
    Pose pose_;
    bool visible_ = true;
    ColorTransform color_;
    DisplayObject* parent_ = nullptr;
    std::vector<ObjectPtr> children_;

    // Children by name (the first of a name), for objects with many children; built on a lookup after any
    // change to the children. A name is given before the object goes into a parent and kept.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex = std::unordered_map<std::string, DisplayObject*, NameHash, std::equal_to<>>;
    mutable std::unique_ptr<NameIndex> names_;
    mutable bool namesStale_ = true;
    std::uint64_t childEdits_ = 0;  // how many times the children have come, gone or moved
    // After a change to children_: the name index goes stale, and so does the runtime's list of clips to
    // advance, unless the child that came, went or moved has no clip of more than one frame in it.
    void childrenChanged();
    void childrenChanged(const DisplayObject& child);

    struct NamedListener {
        EventType type;
        std::string name;
        std::shared_ptr<Listener> fn;
    };
    std::vector<NamedListener> listeners_;

    void applyTimelinePose(const Pose& p);
};

class Picture : public DisplayObject {
  public:
    Picture(Runtime& rt, const PictureSymbol& sym, Kind kind = Kind::picture)
        : DisplayObject(rt, kind), symbol_(&sym) {}
    const PictureSymbol& symbol() const { return *symbol_; }
    Rect contentBounds() const override;
    bool contentPaints(Point p) const override;

  private:
    const PictureSymbol* symbol_;
};

// A picture repeated side by side from x 0 to a width: floors, walls and skirting of long rooms.
class Strip : public Picture {
  public:
    Strip(Runtime& rt, const PictureSymbol& sym, double width) : Picture(rt, sym, Kind::strip), width_(width) {}
    double width() const { return width_; }
    Rect tile() const { return Picture::contentBounds(); }
    Rect contentBounds() const override;
    bool contentPaints(Point p) const override;

  private:
    double width_;
};

// Plain geometry: hit zones, floors and walls, and flat fills.
class Shape : public DisplayObject {
  public:
    explicit Shape(Runtime& rt) : DisplayObject(rt, Kind::shape) {}
    std::vector<ShapePart> parts;
    std::optional<unsigned> fill;  // none: a hit shape that draws nothing
    double fillAlpha = 1;
    void addRect(double rx, double ry, double rw, double rh);
    Rect contentBounds() const override;
    bool contentPaints(Point p) const override;
};

class TextField : public DisplayObject {
  public:
    explicit TextField(Runtime& rt) : DisplayObject(rt, Kind::text) {}
    const std::string& text() const { return text_; }
    void setText(std::string t);
    void appendText(const std::string& t);
    const TextFormat& format() const { return format_; }
    void setFormat(const TextFormat& f);
    double width() const { return width_; }
    double height() const { return height_; }
    void setSize(double w, double h);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    int numLines() const;
    std::string lineText(int index) const;                // from 0; empty past the end
    std::size_t length() const;                           // in 16-bit units, as the typewriter counts
    std::uint64_t revision() const { return revision_; }  // changes with anything that changes the picture
    Rect contentBounds() const override { return {0, 0, width_, height_}; }
    bool contentPaints(Point p) const override { return contentBounds().contains(p); }

  private:
    std::string text_;
    TextFormat format_;
    double width_ = 100, height_ = 30;
    bool wordWrap_ = true;
    std::uint64_t revision_ = 1;
    void touch() { ++revision_; }
};

// A timeline instance. Frames count from 1.
class Clip : public DisplayObject {
  public:
    Clip(Runtime& rt, const ClipSymbol* sym);
    const ClipSymbol* symbol() const { return symbol_; }
    std::string symbolName() const { return symbol_ ? symbol_->name : std::string(); }

    int currentFrame() const { return frame_; }
    int totalFrames() const { return symbol_ ? symbol_->frames : 1; }
    std::string currentLabel() const;
    bool isPlaying() const { return playing_; }
    bool hasLabel(const std::string& label) const;

    void play() { setPlaying(true); }
    void stop() { setPlaying(false); }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void gotoAndStop(const std::string& label);  // a label, or a frame number written as text
    void gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // A script of this instance alone, run each time the frame shows, after the symbol's own.
    void addFrameScript(int frame, std::function<void(Clip&)> fn);

    // Called by the runtime once per tick while playing.
    void advance();
    // Builds the first frame's children and runs frame 1's scripts. The runtime calls it on creation.
    void start();

  private:
    friend class Runtime;
    const ClipSymbol* symbol_;
    int frame_ = 0;  // 0 before start
    bool playing_ = true;
    bool inScript_ = false;
    std::vector<int> pendingScripts_;
    std::vector<std::pair<int, std::shared_ptr<std::function<void(Clip&)>>>> ownScripts_;
    // Where the clip stands in the runtime's list of clips to advance, and which making of that list it was.
    std::size_t listedAt_ = 0;
    std::uint64_t listedIn_ = 0;  // 0: never listed
    // The scripts bound to the symbol, as the runtime last gave them, and the count of bindings then.
    const std::map<int, std::vector<std::function<void(Clip&)>>>* bound_ = nullptr;
    std::uint64_t boundAsOf_ = 0;
    // The children as the last sync with the timeline left them, and whether they were all its own doing: a
    // child's script run from the sync may have taken away a child it had already seen to.
    std::uint64_t syncedEdits_ = 0;
    bool syncedWhole_ = false;

    void setPlaying(bool p) {
        playing_ = p;
        noteMotion();
    }
    void noteMotion();  // tells the runtime's list whether the clip now moves on a tick

    void enterFrame(int target, bool fromJump);
    void syncChildren(int from, int target, std::vector<std::shared_ptr<Clip>>& created);
    void runScripts(int frame);
    void runScriptsNow(int frame);
    int resolve(const std::string& labelOrFrame);
};

}  // namespace qm::rt
