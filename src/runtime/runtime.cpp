/*
 * Runs a tree of display objects below one stage: each tick moves its clips, then its tweens, then
 * calls the frame handlers, while the clock and its interval timers go forward apart from the
 * tick, in advanceClock. Input is hit-tested from the topmost child down and sent from the object
 * hit up through its parents to the stage. Drawing walks the same tree from the bottom up in child
 * order. Callbacks may change the tree, the handlers, the timers or the tweens while these are
 * being run, so the loops work on copies, shared pointers or revision counts.
 */
#include "runtime/runtime.h"

#include <algorithm>
#include <iostream>

namespace qm::rt {

// A null library is replaced by an empty one, so library_ can be used without a check and symbol
// lookups end as faults. The stage is made in the body, once all the members it could reach
// through *this exist.
Runtime::Runtime(std::shared_ptr<const Library> lib, Services services, std::uint64_t seed)
    : library_(lib ? std::move(lib) : std::make_shared<Library>()), services_(services), rng_(seed), seed_(seed) {
    stage_ = std::make_shared<DisplayObject>(*this);
    stage_->name = "stage";
}

Runtime::~Runtime() {
    // Break parent links before the tree goes, so no destructor walks a freed parent.
    handlers_.clear();
    tweens_.clear();
    intervals_.clear();
}

// An unknown symbol is logged, and the clip is then made with a null symbol, as in makeEmptyClip,
// so the caller gets an object either way.
std::shared_ptr<Clip> Runtime::makeClip(const std::string& symbol) {
    const ClipSymbol* sym = library_->clip(symbol);
    if (!sym)
        fault("no clip symbol '" + symbol + "'");
    auto c = std::make_shared<Clip>(*this, sym);
    c->start();
    return c;
}

std::shared_ptr<Clip> Runtime::makeEmptyClip() {
    auto c = std::make_shared<Clip>(*this, nullptr);
    c->start();
    return c;
}

std::shared_ptr<Picture> Runtime::makePicture(const std::string& symbol) {
    const PictureSymbol* sym = library_->picture(symbol);
    if (!sym) {
        fault("no picture symbol '" + symbol + "'");
        // Static, so the blank symbol outlives this call whatever the picture keeps of it.
        static const PictureSymbol none{};
        return std::make_shared<Picture>(*this, none);
    }
    return std::make_shared<Picture>(*this, *sym);
}

std::shared_ptr<TextField> Runtime::makeText() {
    return std::make_shared<TextField>(*this);
}
std::shared_ptr<Shape> Runtime::makeShape() {
    return std::make_shared<Shape>(*this);
}

// Builds the child that a placement describes and sets what does not depend on the parent. Unlike
// makeClip it leaves a clip unstarted, so the caller has to start it.
ObjectPtr Runtime::makeFromPlacement(const Placement& pl) {
    ObjectPtr obj;
    switch (pl.kind) {
        case PlacementKind::clip: {
            const ClipSymbol* sym = library_->clip(pl.symbol);
            if (!sym)
                fault("no clip symbol '" + pl.symbol + "' (" + pl.where + ")");
            obj = std::make_shared<Clip>(*this, sym);  // started by the parent, after it is placed
            break;
        }
        case PlacementKind::picture:
        case PlacementKind::strip: {
            const PictureSymbol* sym = library_->picture(pl.symbol);
            if (!sym) {
                fault("no picture symbol '" + pl.symbol + "' (" + pl.where + ")");
                // A plain object stands in for the missing picture, so the placement still yields
                // a child with its name and flags.
                obj = std::make_shared<DisplayObject>(*this);
            } else if (pl.kind == PlacementKind::strip) {
                obj = std::make_shared<Strip>(*this, *sym, pl.stripWidth);
            } else {
                obj = std::make_shared<Picture>(*this, *sym);
            }
            break;
        }
        case PlacementKind::shape: {
            auto s = std::make_shared<Shape>(*this);
            s->parts = pl.parts;
            s->fill = pl.fill;
            s->fillAlpha = pl.fillAlpha;
            obj = s;
            break;
        }
        case PlacementKind::text: {
            auto t = std::make_shared<TextField>(*this);
            t->setFormat(pl.format);
            t->setSize(pl.width, pl.height);
            t->setWordWrap(pl.wordWrap);
            t->setText(pl.text);
            obj = t;
            break;
        }
    }
    obj->name = pl.name;
    obj->visible_ = pl.visible;
    obj->mouseEnabled = pl.mouseEnabled;
    // One placement flag sets both switches: with it off, hitInput returns neither this object nor
    // anything below it.
    obj->mouseChildren = pl.mouseEnabled;
    if (pl.color)
        obj->color_ = *pl.color;
    return obj;
}

// Scripts for the same frame add up and are kept in the order bound.
void Runtime::bindScript(const std::string& symbol, int frame, ScriptFn fn) {
    bound_[symbol][frame].push_back(std::move(fn));
    // The cache also keeps null answers, and one for this symbol may have just become wrong, so it
    // is dropped whole and refilled on demand.
    boundBySymbol_.clear();
    ++bindings_;
}

// The label is turned into a frame number now, not when the frame is shown. An unknown symbol or
// label is a fault and the script is dropped.
void Runtime::bindScript(const std::string& symbol, const std::string& label, ScriptFn fn) {
    const ClipSymbol* sym = library_->clip(symbol);
    auto f = sym ? sym->labelFrame(label) : std::nullopt;
    if (!f) {
        fault("cannot bind a script to '" + symbol + "' label '" + label + "': no such " + (sym ? "label" : "symbol"));
        return;
    }
    bindScript(symbol, *f, std::move(fn));
}

// A second definition of a name replaces the first.
void Runtime::defineCall(const std::string& name, ScriptFn fn) {
    calls_[name] = std::move(fn);
}

const std::vector<ScriptFn>* Runtime::boundScripts(const std::string& symbol, int frame) const {
    auto s = bound_.find(symbol);
    if (s == bound_.end())
        return nullptr;
    auto f = s->second.find(frame);
    return f == s->second.end() ? nullptr : &f->second;
}

// Looks the symbol up by name once, then by address. A symbol without scripts is cached as null
// too, so it costs no second search by name; the pointers stay good because map entries do not
// move when others are added.
const std::map<int, std::vector<ScriptFn>>* Runtime::boundScriptsOf(const ClipSymbol& symbol) const {
    auto known = boundBySymbol_.find(&symbol);
    if (known != boundBySymbol_.end())
        return known->second;
    auto s = bound_.find(symbol.name);
    const auto* frames = s == bound_.end() ? nullptr : &s->second;
    boundBySymbol_.emplace(&symbol, frames);
    return frames;
}

const ScriptFn* Runtime::call(const std::string& name) const {
    auto it = calls_.find(name);
    return it == calls_.end() ? nullptr : &it->second;
}

// ---- the tick

void Runtime::tick() {
    // Timelines go first, so a tween started by a frame script makes its first step in this same
    // tick, while one started by a handler waits for the next.
    ++frames_;
    // The copy also keeps each handler alive while it runs, even if it removes itself. One removed
    // by an earlier handler is still in the copy, and its removed flag is what skips it.
    std::vector<std::shared_ptr<Handler>> listed = handlers_;  // one added from now on runs next tick
    advanceTimelines();
    runTweens();
    for (auto& h : listed) {
        if (!h->removed)
            (*h->fn)();
    }
}

// Advances the moving clips on the stage, from a list that is rebuilt only when the tree has
// changed. The list holds raw pointers, so after a change it must not be read again until it is
// rebuilt, except in the running advance, where held_ keeps its clips alive.
void Runtime::advanceTimelines() {
    // Pre-order, in child order; clips made during the advance start on their frame 1 and move next tick.
    auto walk = [](auto&& self, const DisplayObject& o, auto&& take) -> void {
        for (auto& c : o.children()) {
            // A clip of one frame never moves, so it is not listed.
            if (c->kind() == DisplayObject::Kind::clip && static_cast<const Clip&>(*c).totalFrames() > 1)
                take(c);
            if (!c->children().empty())
                self(self, *c, take);
        }
    };
    // Rebuilding animated_ here would pull the list out from under the outer loop, so a nested
    // tick collects its own shared pointers and asks each clip whether it is still on the stage.
    if (advancing_) {
        // A tick inside a tick: the list is in use, so this one goes through the tree itself.
        std::vector<std::shared_ptr<Clip>> clips;
        walk(walk, *stage_, [&](const ObjectPtr& c) { clips.push_back(std::static_pointer_cast<Clip>(c)); });
        for (auto& c : clips) {
            if (c->onStage())
                c->advance();
        }
        return;
    }
    // The stored revision starts at the largest value and the count at 0, so the first tick builds
    // the list.
    if (animatedRevision_ != treeRevision_) {
        animated_.clear();
        moving_.clear();
        ++listing_;
        walk(walk, *stage_, [&](const ObjectPtr& c) {
            auto& clip = static_cast<Clip&>(*c);
            // The clip learns its slot in moving_ and the making of the list that the slot belongs
            // to; a number from an earlier making no longer equals listing_.
            clip.listedAt_ = animated_.size();
            clip.listedIn_ = listing_;
            animated_.push_back(&clip);
            // Frame 0 means the clip has not been started, so it does not move even if it is set
            // to play.
            moving_.push_back(clip.playing_ && clip.frame_ != 0);
        });
        animatedRevision_ = treeRevision_;
    }
    // While the tree keeps its clips, every listed clip is alive and on the stage; from the first change on,
    // treeChanged() holds them all and each is asked whether it is still there.
    std::uint64_t listed = treeRevision_;
    advancing_ = true;
    holding_ = false;
    for (std::size_t i = 0; i < animated_.size(); ++i) {
        // Read at the clip's turn and not before the loop, so a change an earlier script made to
        // this entry counts in this tick.
        if (!moving_[i])
            continue;  // a stopped clip's advance does nothing
        Clip* c = animated_[i];
        // The comparison spares the walk up to the stage in the usual case that no script has
        // touched the tree.
        if (treeRevision_ == listed || c->onStage())
            c->advance();
    }
    advancing_ = false;
    holding_ = false;
    // Letting go may destroy clips. advancing_ is already false, so a tree change from that does
    // not try to hold the list again.
    held_.clear();
}

// Must be called before a child leaves its parent: shared_from_this needs each listed clip to be
// still owned by someone. Only the first change in an advance takes the list; later ones just move
// the count on.
void Runtime::treeChanged() {
    ++treeRevision_;
    if (advancing_ && !holding_) {
        // Nothing listed has gone yet: the child that leaves now is still held by its parent's removal.
        holding_ = true;
        held_.reserve(animated_.size());
        for (Clip* c : animated_)
            held_.push_back(std::static_pointer_cast<Clip>(c->shared_from_this()));
    }
}

// A name already in use keeps its first function and the new one is dropped, so replacing a
// handler takes a removal first.
void Runtime::addFrameHandler(const std::string& name, std::function<void()> fn) {
    if (hasFrameHandler(name))
        return;
    handlers_.push_back(
        std::make_shared<Handler>(Handler{name, std::make_shared<std::function<void()>>(std::move(fn))}));
}

// Sets the flag as well as erasing the entry, since a tick under way goes by its own copy of the
// list. A handler added again under the same name is a new entry and starts with the next tick.
void Runtime::removeFrameHandler(const std::string& name) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](auto& h) { return h->name == name; });
    if (it == handlers_.end())
        return;
    (*it)->removed = true;
    handlers_.erase(it);
}

bool Runtime::hasFrameHandler(const std::string& name) const {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](auto& h) { return h->name == name; });
}

std::vector<std::string> Runtime::frameHandlerNames() const {
    std::vector<std::string> names;
    for (auto& h : handlers_)
        names.push_back(h->name);
    return names;
}

// ---- clock and interval timers

void Runtime::advanceClock(double ms) {
    // Zero or negative time leaves the clock where it is, but timers already due still run.
    if (ms > 0)
        clockMs_ += ms;
    runIntervals();
}

// The clock has already reached its new time when the callbacks run. From 0, an interval of 10 and
// an advance of 33 run it for 10, 20 and 30, and clock() reads 33 in all three.
void Runtime::runIntervals() {
    // Due ticks run in time order; each reschedules itself by its interval.
    for (;;) {
        // Searched afresh each round, because a callback may add or clear timers. Timers due at
        // the same time run in the order they are stored.
        auto due = std::min_element(intervals_.begin(), intervals_.end(),
                                    [](const Interval& a, const Interval& b) { return a.due < b.due; });
        if (due == intervals_.end() || due->due > clockMs_)
            return;
        std::uint32_t id = due->id;
        // Sharing the function keeps it alive if the callback clears its own timer, and moving the
        // due time before the call means the entry is not touched afterwards.
        auto fn = due->fn;
        due->due += due->every;
        (*fn)();
        (void)id;
    }
}

std::uint32_t Runtime::setInterval(double ms, std::function<void()> fn) {
    // At least 1 ms, so an interval of 0 still moves its due time on and cannot hold runIntervals
    // in its loop.
    double every = std::max(ms, 1.0);
    std::uint32_t id = nextInterval_++;
    intervals_.push_back({id, every, clockMs_ + every, std::make_shared<std::function<void()>>(std::move(fn))});
    return id;
}

void Runtime::clearInterval(std::uint32_t id) {
    std::erase_if(intervals_, [id](const Interval& i) { return i.id == id; });
}

bool Runtime::intervalRunning(std::uint32_t id) const {
    return std::any_of(intervals_.begin(), intervals_.end(), [id](const Interval& i) { return i.id == id; });
}

// ---- tweens

namespace {
double getProp(const DisplayObject& o, Runtime::Prop p) {
    switch (p) {
        case Runtime::Prop::x:
            return o.x();
        case Runtime::Prop::y:
            return o.y();
        case Runtime::Prop::scaleX:
            return o.scaleX();
        case Runtime::Prop::scaleY:
            return o.scaleY();
        case Runtime::Prop::rotation:
            return o.rotation();
        case Runtime::Prop::alpha:
            return o.alpha();
    }
    return 0;
}
void setProp(DisplayObject& o, Runtime::Prop p, double v) {
    switch (p) {
        case Runtime::Prop::x:
            return o.setX(v);
        case Runtime::Prop::y:
            return o.setY(v);
        case Runtime::Prop::scaleX:
            return o.setScaleX(v);
        case Runtime::Prop::scaleY:
            return o.setScaleY(v);
        case Runtime::Prop::rotation:
            return o.setRotation(v);
        case Runtime::Prop::alpha:
            return o.setAlpha(v);
    }
}
}  // namespace

// The start value is read here, once. The object is held weakly, so a tween does not keep it
// alive. A replaced tween is dropped without its done callback, and with zero or fewer frames the
// value is set and done called before this returns.
void Runtime::tween(DisplayObject& obj, Prop prop, double to, int frames, Ease ease, std::function<void()> done) {
    // A new tween of the same property replaces the old one.
    std::erase_if(tweens_, [&](const Tween& t) { return t.obj.lock().get() == &obj && t.prop == prop; });
    if (frames <= 0) {
        setProp(obj, prop, to);
        if (done)
            done();
        return;
    }
    tweens_.push_back({obj.weak_from_this(), prop, getProp(obj, prop), to, frames, 0, ease, std::move(done)});
}

// Drops the tweens where they stand: properties keep their present values and no done callback
// runs.
void Runtime::stopTweens(DisplayObject& obj) {
    std::erase_if(tweens_, [&](const Tween& t) { return t.obj.lock().get() == &obj; });
}

// Steps every tween, then runs the callbacks of those that ended. By then the unfinished ones are
// back in tweens_, so a callback can stop them or start new ones, which take their first step on a
// later run.
void Runtime::runTweens() {
    std::vector<std::function<void()>> finished;
    std::vector<Tween> running = std::move(tweens_);
    tweens_.clear();
    for (auto& t : running) {
        auto obj = t.obj.lock();
        if (!obj)
            continue;
        ++t.done;
        // With 4 frames the eased fraction is taken at 0.25, 0.5, 0.75 and 1. Ease::step is
        // treated as linear here.
        double k = applyEase(t.ease == Ease::step ? Ease::linear : t.ease, double(t.done) / t.frames);
        // Computed from the stored start and not from the present value, so rounding does not
        // build up, and a value set by others in between is overwritten.
        setProp(*obj, t.prop, t.from + (t.to - t.from) * k);
        if (t.done >= t.frames) {
            if (t.onDone)
                finished.push_back(std::move(t.onDone));
        } else {
            tweens_.push_back(std::move(t));
        }
    }
    for (auto& f : finished)
        f();
}

// ---- input

namespace {

// m maps o's own space to the stage. Children are tried last to first, as later ones are drawn on
// top, and before o's own content. A null result lets the caller go on to the sibling below. Only
// visible() hides an object here; alpha is not asked.
DisplayObject* hitInput(DisplayObject& o, const Matrix& m, Point p) {
    if (!o.visible())
        return nullptr;
    const auto& kids = o.children();
    for (std::size_t i = kids.size(); i-- > 0;) {
        DisplayObject& c = *kids[i];
        if (DisplayObject* r = hitInput(c, m * c.localMatrix(), p)) {
            // With mouseChildren off, a hit on any descendant counts as a hit on o itself, or as
            // none if o takes no presses either.
            if (o.mouseChildren)
                return r;
            return o.mouseEnabled ? &o : nullptr;
        }
    }
    if (!o.mouseEnabled)
        return nullptr;
    // The point is taken back into o's own space for the test; a flattened object has no inverse
    // and cannot be hit.
    auto inv = m.inverse();
    if (inv && o.contentPaints(inv->apply(p)))
        return &o;
    return nullptr;
}

}  // namespace

// Starts below the stage, so that null can mean that nothing but the stage is there. The stage's
// own matrix is left out, as it is in renderObject.
DisplayObject* Runtime::objectUnder(Point p) {
    for (std::size_t i = stage_->children().size(); i-- > 0;) {
        DisplayObject& c = *stage_->children()[i];
        if (DisplayObject* r = hitInput(c, c.localMatrix(), p))
            return r;
    }
    return nullptr;
}

// Sends the event to the target and then to each parent until a listener stops it. The whole chain
// is fixed and held beforehand, so a listener may remove objects without cutting the path short. A
// null target means the stage.
void Runtime::bubble(Event& e, DisplayObject* target) {
    std::vector<ObjectPtr> chain;
    for (DisplayObject* o = target ? target : stage_.get(); o; o = o->parent())
        chain.push_back(o->shared_from_this());
    // Objects that have left the stage no longer hear presses; the stage is always last.
    if (chain.back().get() != stage_.get())
        chain = {stage_};
    e.target = chain.front().get();
    for (auto& o : chain) {
        o->dispatch(e);
        if (e.stopped)
            break;
    }
}

// Compares the path under the pointer with the one kept from last time and tells only the objects
// that differ. Moving from a button to its bare panel sends rollOut to the button and nothing to
// the panel. Objects destroyed since are skipped.
void Runtime::updateHover(Point p) {
    std::vector<ObjectPtr> now;
    for (DisplayObject* o = objectUnder(p); o && o != stage_.get(); o = o->parent())
        now.push_back(o->shared_from_this());
    std::vector<ObjectPtr> before;
    for (auto& w : hovered_) {
        if (auto o = w.lock())
            before.push_back(o);
    }
    auto contains = [](const std::vector<ObjectPtr>& v, const ObjectPtr& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    for (auto& o : before) {
        if (!contains(now, o)) {
            Event e{EventType::rollOut, p};
            e.target = o.get();
            o->dispatch(e);
        }
    }
    // Both lists run from the innermost object outwards, so going backwards tells parents before
    // children; rollOut above goes the other way.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (!contains(before, *it)) {
            Event e{EventType::rollOver, p};
            e.target = it->get();
            (*it)->dispatch(e);
        }
    }
    hovered_.clear();
    for (auto& o : now)
        hovered_.push_back(o);
}

void Runtime::pointerDown(Point p, int finger) {
    pointer_ = p;
    updateHover(p);
    Event e{EventType::pointerDown, p, finger};
    // The hit test is made again after the hover, since a roll listener may have moved or removed
    // what was under the pointer.
    bubble(e, objectUnder(p));
}

void Runtime::pointerUp(Point p, int finger) {
    pointer_ = p;
    Event e{EventType::pointerUp, p, finger};
    bubble(e, objectUnder(p));
}

void Runtime::pointerMove(Point p, int finger) {
    pointer_ = p;
    updateHover(p);
    Event e{EventType::pointerMove, p, finger};
    bubble(e, objectUnder(p));
}

// Everything hovered gets its rollOut at the last known position, and the stage alone hears that
// the pointer has left.
void Runtime::pointerLeave() {
    for (auto& w : hovered_) {
        if (auto o = w.lock()) {
            Event e{EventType::rollOut, pointer_};
            e.target = o.get();
            o->dispatch(e);
        }
    }
    hovered_.clear();
    Event e{EventType::pointerLeave, pointer_};
    e.target = stage_.get();
    stage_->dispatch(e);
}

void Runtime::secondaryDown(Point p) {
    Event e{EventType::secondaryDown, p};
    bubble(e, objectUnder(p));
}

void Runtime::wheel(Point p, double steps) {
    Event e{EventType::wheel, p};
    e.wheel = steps;
    bubble(e, objectUnder(p));
}

// The touch event goes out first and touchMode is read after it, so a listener that switches the
// mode affects this same touch. Without the mode, pointer_ and the hover stay as they were.
void Runtime::touchBegin(Point p, int finger) {
    Event e{EventType::touchBegin, p, finger};
    bubble(e, objectUnder(p));
    if (touchMode)
        pointerDown(p, finger);
}

void Runtime::touchMove(Point p, int finger) {
    Event e{EventType::touchMove, p, finger};
    bubble(e, objectUnder(p));
    if (touchMode)
        pointerMove(p, finger);
}

void Runtime::touchEnd(Point p, int finger) {
    Event e{EventType::touchEnd, p, finger};
    bubble(e, objectUnder(p));
    if (touchMode)
        pointerUp(p, finger);
}

// Keys have no place of their own: the event carries the last pointer position and goes to the
// stage alone.
void Runtime::keyDown(KeyCode k, bool repeat) {
    Event e{EventType::keyDown, pointer_};
    e.key = k;
    e.repeat = repeat;
    bubble(e, nullptr);
}

void Runtime::keyUp(KeyCode k) {
    Event e{EventType::keyUp, pointer_};
    e.key = k;
    bubble(e, nullptr);
}

void Runtime::focus(bool gained) {
    Event e{gained ? EventType::focusRegained : EventType::focusLost, pointer_};
    bubble(e, nullptr);
}

// ---- random, trace, faults

double Runtime::random() {
    // The shift leaves 53 bits, as many as a double holds exactly, so the largest result is 1 -
    // 2^-53 and 1 itself is not reached.
    return static_cast<double>(rng_() >> 11) * 0x1.0p-53;
}

// Takes one number from the source. For 1..6, a draw of 0.5 gives 0.5 * 6 + 1 = 4; as the draw
// stays below 1, hi is the most it can give.
int Runtime::randomInt(int lo, int hi) {
    return wholeRandom(random(), lo, hi);
}

void Runtime::trace(const std::string& line) {
    if (traceSink) {
        traceSink(line);
    } else {
        std::cerr << line << '\n';
    }
}

// Logged before it is traced, so a trace sink that reads faults() already finds it.
void Runtime::fault(const std::string& what) {
    faults_.push_back(what);
    trace("missing: " + what);
}

// All callers share one clip, so a reference kept from an earlier call shows the wiped clip after
// the next one.
Clip& Runtime::sinkClip() {
    if (!sinkClip_)
        sinkClip_ = std::make_shared<Clip>(*this, nullptr);
    // Whatever the last caller left on it is wiped, so one missing child never leaks into another.
    Clip& s = *sinkClip_;
    s.pose_ = {};
    s.visible_ = true;
    s.color_ = {};
    s.listeners_.clear();
    s.childrenChanged();  // before the children go, while all of them are still there to be held
    s.children_.clear();
    s.name = "(missing)";
    return s;
}

TextField& Runtime::sinkText() {
    if (!sinkText_)
        sinkText_ = std::make_shared<TextField>(*this);
    sinkText_->setText("");
    sinkText_->listeners_.clear();
    return *sinkText_;
}

// ---- drawing

void Runtime::render(Renderer& r) {
    renderObject(r, *stage_, Matrix{}, ColorTransform{});
}

// Draws o and then its children over it, passing down the combined matrix and colour. Being
// invisible or wholly transparent ends the walk for the whole subtree.
void Runtime::renderObject(Renderer& r, const DisplayObject& o, const Matrix& parentM, const ColorTransform& parentCt) {
    if (!o.visible())
        return;
    Matrix m = &o == stage_.get() ? parentM : parentM * o.localMatrix();
    ColorTransform ct = parentCt * o.colorTransform();
    // Alpha multiplies down the tree: 0.5 inside 0.5 draws at 0.25.
    ct.am *= o.alpha();
    // A positive alpha offset can still show an object whose multiplier is 0, so both must be
    // spent before it is skipped. Only a picture that is itself reached here is reported as
    // hidden; those below a transparent parent are not visited.
    if (ct.am <= 0 && ct.ao <= 0) {
        if (o.kind() == DisplayObject::Kind::picture)
            r.hiddenPicture(static_cast<const Picture&>(o), m);
        return;
    }
    switch (o.kind()) {
        case DisplayObject::Kind::picture:
            r.drawPicture(static_cast<const Picture&>(o), m, ct);
            break;
        case DisplayObject::Kind::strip:
            r.drawStrip(static_cast<const Strip&>(o), m, ct);
            break;
        case DisplayObject::Kind::shape:
            if (static_cast<const Shape&>(o).fill)
                r.drawShape(static_cast<const Shape&>(o), m, ct);
            break;
        case DisplayObject::Kind::text:
            r.drawText(static_cast<const TextField&>(o), m, ct);
            break;
        // Clips and plain objects paint nothing themselves and only pass their matrix and colour
        // on to their children.
        default:
            break;
    }
    for (auto& c : o.children())
        renderObject(r, *c, m, ct);
}

}  // namespace qm::rt
