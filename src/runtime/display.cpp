/*
 * Implements the display tree: parents own their children through shared pointers, while each
 * child holds a plain pointer back up. Edits to the tree and its order end in childrenChanged,
 * which marks the name index stale and tells the runtime when its list of moving clips may be out
 * of date. Geometry and hit tests multiply local matrices down from an object, or up through its
 * parents. Property setters take a property away from the timeline, and applyTimelinePose writes
 * only what is still held. Text measurements come from the runtime's text engine, or from a plain
 * line split when there is none.
 */
#include "runtime/display.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/runtime.h"

namespace qm::rt {

// Before dispatch has set current, the stage position comes back unchanged. An object whose matrix
// has no inverse gives NaN coordinates.
Point Event::local() const {
    return current ? current->stageToLocal(stage) : stage;
}

// Others may still hold shared pointers to the children, so their back pointers are cleared rather
// than left dangling.
DisplayObject::~DisplayObject() {
    for (auto& c : children_)
        c->parent_ = nullptr;
}

namespace {

// Whether the object, or anything under it, is a clip that the runtime advances.
bool holdsTimeline(const DisplayObject& o) {
    // The cast relies on kind_ alone, so Kind::clip must be given only to Clip objects. A clip of
    // one frame does not count, but its children are still searched.
    if (o.kind() == DisplayObject::Kind::clip && static_cast<const Clip&>(o).totalFrames() > 1)
        return true;
    for (auto& c : o.children()) {
        if (holdsTimeline(*c))
            return true;
    }
    return false;
}

}  // namespace

void DisplayObject::childrenChanged() {
    namesStale_ = true;
    ++childEdits_;
    rt_.treeChanged();
}

// Call this after children_ has been edited and while the child is still alive, since its whole
// subtree is searched for a timeline.
void DisplayObject::childrenChanged(const DisplayObject& child) {
    namesStale_ = true;
    ++childEdits_;
    if (holdsTimeline(child))
        rt_.treeChanged();
}

// Position is held as a pair: setting x alone also stops the timeline from moving y, which stays
// at its last value. The two scales are paired in the same way.
void DisplayObject::setX(double v) {
    pose_.x = v, timeline_.position = false;
}
void DisplayObject::setY(double v) {
    pose_.y = v, timeline_.position = false;
}
void DisplayObject::setPosition(double px, double py) {
    pose_.x = px, pose_.y = py, timeline_.position = false;
}
void DisplayObject::setScaleX(double v) {
    pose_.scaleX = v, timeline_.scale = false;
}
void DisplayObject::setScaleY(double v) {
    pose_.scaleY = v, timeline_.scale = false;
}
void DisplayObject::setScale(double v) {
    pose_.scaleX = pose_.scaleY = v, timeline_.scale = false;
}
void DisplayObject::setRotation(double v) {
    pose_.rotation = v, timeline_.rotation = false;
}
void DisplayObject::setAlpha(double v) {
    pose_.alpha = v, timeline_.alpha = false;
}
void DisplayObject::setVisible(bool v) {
    visible_ = v, timeline_.visible = false;
}
void DisplayObject::setColorTransform(const ColorTransform& ct) {
    color_ = ct, timeline_.color = false;
}

void DisplayObject::applyTimelinePose(const Pose& p) {
    if (timeline_.position)
        pose_.x = p.x, pose_.y = p.y;
    if (timeline_.scale)
        pose_.scaleX = p.scaleX, pose_.scaleY = p.scaleY;
    if (timeline_.rotation)
        pose_.rotation = p.rotation;
    if (timeline_.alpha)
        pose_.alpha = p.alpha;
}

DisplayObject& DisplayObject::addChild(ObjectPtr child) {
    return addChildAt(std::move(child), children_.size());
}

// The index is clamped to the end, so any large value means on top. The child must not be null, as
// it is dereferenced at once.
DisplayObject& DisplayObject::addChildAt(ObjectPtr child, std::size_t index) {
    DisplayObject& c = *child;
    if (c.parent_) {
        // A child already here is only reordered, so it keeps its placementId_ and the parent's
        // timeline still knows it as its own.
        if (c.parent_ == this) {
            setChildIndex(c, index);
            return c;
        }
        // The child parameter keeps the object alive while its old parent lets go of it.
        c.parent_->removeChild(c);
    }
    c.parent_ = this;
    // An object added from code belongs to no placement of this parent's timeline, even if another
    // timeline made it.
    c.placementId_ = -1;
    children_.insert(children_.begin() + std::min(index, children_.size()), std::move(child));
    childrenChanged(c);
    return c;
}

void DisplayObject::removeChild(DisplayObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const ObjectPtr& p) { return p.get() == &child; });
    if (it == children_.end())
        return;
    ObjectPtr keep = *it;  // the child may be running the code that removes it
    children_.erase(it);
    childrenChanged(*keep);
    keep->parent_ = nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(*this);
}

// An absent child gives children_.size(), which callers must check before using the result as a
// position.
std::size_t DisplayObject::childIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &child)
            return i;
    }
    return children_.size();
}

// The index counts positions after the child has been taken out. With A, B, C, moving A to 1 gives
// B, A, C; moving it to 3 is clamped to 2 and gives B, C, A.
void DisplayObject::setChildIndex(DisplayObject& child, std::size_t index) {
    std::size_t at = childIndex(child);
    if (at == children_.size())
        return;
    ObjectPtr keep = children_[at];
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin() + std::min(index, children_.size()), keep);
    childrenChanged(*keep);
}

DisplayObject* DisplayObject::find(std::string_view childName) const {
    constexpr std::size_t kIndexFrom = 8;  // fewer children are quicker to look through
    if (children_.size() >= kIndexFrom) {
        // The index holds plain pointers, so it must not be read after a change to children_ until
        // it has been rebuilt here.
        if (!names_ || namesStale_) {
            if (!names_)
                names_ = std::make_unique<NameIndex>();
            names_->clear();
            // emplace ignores a name already present, so the lowest child of a shared name wins,
            // as in the scan below.
            for (auto& c : children_)
                names_->emplace(c->name, c.get());
            namesStale_ = false;
        }
        auto it = names_->find(childName);
        // A miss is final, which relies on names staying unchanged while a child is in the list.
        if (it == names_->end())
            return nullptr;
        // A hit is checked against the child's present name; on a mismatch the scan below decides.
        if (it->second->name == childName)
            return it->second;
    }
    for (auto& c : children_) {
        if (c->name == childName)
            return c.get();
    }
    return nullptr;
}

// For "a.b" the first pass finds "a" and moves start to 2, and the second finds "b" and ends. A
// step that finds nothing ends the walk with null.
DisplayObject* DisplayObject::findPath(std::string_view dottedPath) const {
    const DisplayObject* at = this;
    std::size_t start = 0;
    while (at && start <= dottedPath.size()) {
        std::size_t dot = dottedPath.find('.', start);
        at = at->find(dottedPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return const_cast<DisplayObject*>(at);
}

// The topmost object's name is left out, so a door in a room on the stage gives "room.door" and
// the topmost object itself gives an empty path.
std::string DisplayObject::path() const {
    std::string p;
    for (const DisplayObject* o = this; o && o->parent_; o = o->parent_) {
        p = p.empty() ? o->name : o->name + "." + p;
    }
    return p;
}

DisplayObject& DisplayObject::child(const std::string& childName) {
    if (DisplayObject* c = find(childName))
        return *c;
    rt_.fault("no child '" + childName + "' in '" + path() + "'");
    return rt_.sinkClip();
}

Clip& DisplayObject::clip(const std::string& childName) {
    DisplayObject* c = find(childName);
    if (c && c->kind_ == Kind::clip)
        return static_cast<Clip&>(*c);
    rt_.fault(std::string(c ? "child is not a clip: '" : "no child '") + childName + "' in '" + path() + "'");
    return rt_.sinkClip();
}

TextField& DisplayObject::text(const std::string& childName) {
    DisplayObject* c = find(childName);
    if (c && c->kind_ == Kind::text)
        return static_cast<TextField&>(*c);
    rt_.fault(std::string(c ? "child is not a text field: '" : "no text field '") + childName + "' in '" + path() +
              "'");
    return rt_.sinkText();
}

DisplayObject& DisplayObject::at(const std::string& dottedPath) {
    if (DisplayObject* c = findPath(dottedPath))
        return *c;
    rt_.fault("no child '" + dottedPath + "' in '" + path() + "'");
    return rt_.sinkClip();
}

Clip& DisplayObject::clipAt(const std::string& dottedPath) {
    DisplayObject* c = findPath(dottedPath);
    if (c && c->kind_ == Kind::clip)
        return static_cast<Clip&>(*c);
    rt_.fault(std::string(c ? "child is not a clip: '" : "no child '") + dottedPath + "' in '" + path() + "'");
    return rt_.sinkClip();
}

// For an object off the stage, this maps into the space around its topmost ancestor.
Matrix DisplayObject::stageMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::stageToLocal(Point p) const {
    auto inv = stageMatrix().inverse();
    if (!inv)
        return {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN()};
    return inv->apply(p);
}

namespace {

// Each object's own box is mapped straight into the target space and then joined. Mapping an
// already joined box would enlarge it under rotation.
Rect boundsUnder(const DisplayObject& o, const Matrix& m) {
    Rect content = o.contentBounds();
    Rect r = content.empty() ? Rect{} : m.mapRect(content);
    for (auto& c : o.children())
        r = r.united(boundsUnder(*c, m * c->localMatrix()));
    return r;
}

bool paintsUnder(const DisplayObject& o, const Matrix& m, Point stagePoint) {
    // Containers and clips paint nothing of their own.
    bool ownContent = o.kind() != DisplayObject::Kind::container && o.kind() != DisplayObject::Kind::clip;
    // A matrix without an inverse, as with zero scale, leaves no area to hit, so the object's own
    // content is skipped.
    if (auto inv = ownContent ? m.inverse() : std::nullopt) {
        if (o.contentPaints(inv->apply(stagePoint)))
            return true;
    }
    for (auto& c : o.children()) {
        if (paintsUnder(*c, m * c->localMatrix(), stagePoint))
            return true;
    }
    return false;
}

}  // namespace

Rect DisplayObject::localBounds() const {
    return boundsUnder(*this, Matrix{});
}
Rect DisplayObject::stageBounds() const {
    return boundsUnder(*this, stageMatrix());
}

bool DisplayObject::hitTestObject(const DisplayObject& other) const {
    return stageBounds().overlaps(other.stageBounds());
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shape) const {
    if (!shape)
        return stageBounds().contains({stageX, stageY});
    return paintsUnder(*this, stageMatrix(), {stageX, stageY});
}

bool DisplayObject::onStage() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o == &rt_.stage();
}

// The loop stops at the topmost object, so that object's visibility is tested in the return.
bool DisplayObject::shownOnStage() const {
    const DisplayObject* o = this;
    for (; o->parent_; o = o->parent_) {
        if (!o->visible_)
            return false;
    }
    return o == &rt_.stage() && o->visible_;
}

void DisplayObject::listen(EventType type, const std::string& listenerName, Listener fn) {
    if (listening(type, listenerName))
        return;
    listeners_.push_back({type, listenerName, std::make_shared<Listener>(std::move(fn))});
}

void DisplayObject::unlisten(EventType type, const std::string& listenerName) {
    std::erase_if(listeners_, [&](const NamedListener& l) { return l.type == type && l.name == listenerName; });
}

bool DisplayObject::listening(EventType type, const std::string& listenerName) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const NamedListener& l) { return l.type == type && l.name == listenerName; });
}

// The matching listeners are copied first, so a listener may add or remove others while running.
// One removed midway still runs this time, and one added waits for the next event.
void DisplayObject::dispatch(Event& e) {
    std::vector<std::shared_ptr<Listener>> run;
    for (auto& l : listeners_) {
        if (l.type == e.type)
            run.push_back(l.fn);
    }
    if (run.empty())
        return;
    // A listener may drop the last other reference to this object. The object must already be
    // owned by a shared_ptr, or shared_from_this throws.
    ObjectPtr keep = shared_from_this();
    e.current = this;
    for (auto& fn : run) {
        if (e.stopped)
            break;
        (*fn)(e);
    }
}

Rect Picture::contentBounds() const {
    ArtSource* art = rt_.services().art;
    return art ? art->pictureBounds(*symbol_) : Rect{};
}

bool Picture::contentPaints(Point p) const {
    ArtSource* art = rt_.services().art;
    return art && art->picturePaints(*symbol_, p);
}

// The box runs from 0 to width_ whatever the tile's own x; only y and height come from the tile.
Rect Strip::contentBounds() const {
    Rect t = tile();
    if (t.empty())
        return {};
    return {0, t.y, width_, t.h};
}

bool Strip::contentPaints(Point p) const {
    Rect t = tile();
    if (t.empty() || p.x < 0 || p.x >= width_)
        return false;
    // Folds x back into one tile: with a tile at x -3 and 50 wide, x 120 leaves 20 and tests the
    // picture at 17. Negative x was refused above because fmod keeps the sign.
    return Picture::contentPaints({t.x + std::fmod(p.x, t.w), p.y});
}

void Shape::addRect(double rx, double ry, double rw, double rh) {
    parts.push_back({ShapePart::Kind::rect, {{rx, ry}, {rw, rh}}});
}

Rect Shape::contentBounds() const {
    Rect r;
    for (auto& p : parts)
        r = r.united(p.bounds());
    return r;
}

bool Shape::contentPaints(Point p) const {
    return std::any_of(parts.begin(), parts.end(), [&](const ShapePart& s) { return s.contains(p); });
}

// Setting the same text again leaves the revision alone, so nothing keyed to it needs to be
// redone.
void TextField::setText(std::string t) {
    if (t == text_)
        return;
    text_ = std::move(t);
    touch();
}

void TextField::appendText(const std::string& t) {
    if (t.empty())
        return;
    text_ += t;
    touch();
}

void TextField::setFormat(const TextFormat& f) {
    format_ = f;
    touch();
}

void TextField::setSize(double w, double h) {
    width_ = w, height_ = h;
    touch();
}

void TextField::setWordWrap(bool w) {
    wordWrap_ = w;
    touch();
}

namespace {
// Each line keeps its line break, and a final break opens no further line: "a\nb\n" gives two
// lines, and empty text gives one empty line.
std::vector<std::string> plainLines(const std::string& s) {
    std::vector<std::string> out(1);
    for (char ch : s) {
        out.back() += ch;
        if (ch == '\n' || ch == '\r')
            out.emplace_back();
    }
    if (out.size() > 1 && out.back().empty())
        out.pop_back();
    return out;
}
}  // namespace

// Without a text engine, width and word wrap play no part and only written line breaks count.
int TextField::numLines() const {
    if (TextEngine* te = rt_.services().text) {
        return static_cast<int>(te->layout(text_, format_, width_, wordWrap_).lines.size());
    }
    return static_cast<int>(plainLines(text_).size());
}

// The whole text is laid out anew on each call, so reading every line of a long text this way
// repeats that work.
std::string TextField::lineText(int index) const {
    std::vector<std::string> lines;
    if (TextEngine* te = rt_.services().text) {
        lines = te->layout(text_, format_, width_, wordWrap_).lines;
    } else {
        lines = plainLines(text_);
    }
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return {};
    return lines[static_cast<std::size_t>(index)];
}

// Expects valid UTF-8 and steps by the length each lead byte announces. One ASCII letter, one
// two-byte letter and one four-byte emoji take 7 bytes and count as 1 + 1 + 2 = 4.
std::size_t TextField::length() const {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text_.size();) {
        unsigned char c = static_cast<unsigned char>(text_[i]);
        std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        n += len == 4 ? 2 : 1;  // characters beyond the basic plane take two units
        i += len;
    }
    return n;
}

}  // namespace qm::rt
