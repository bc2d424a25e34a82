// The clip builder: labels, actions, placements, keys, frame groups, repeats and language frames.

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/loader_parse.h"

namespace qm::platform::loading {

// A missing attribute gives the fallback; one that is present must be a finite number from start
// to end.
double number(const SourceFile& f, const pugi::xml_node& n, const char* attr, double fallback) {
    auto a = n.attribute(attr);
    if (!a)
        return fallback;
    std::string s = a.value();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it can't use, so "12px" leaves `end` on the 'p' and
    // fails. An empty value would leave `end` on the terminator and needs its own check. "nan",
    // "inf" and an overflowing "1e999" are stopped by isfinite.
    if (s.empty() || *end != '\0' || !std::isfinite(v))
        f.fail(n, std::string("'") + attr + "' is not a number: '" + s + "'");
    return v;
}

// It goes through number(), so "2.0" and "1e2" are accepted as 2 and 100, while "2.5" is refused.
int whole(const SourceFile& f, const pugi::xml_node& n, const char* attr, int fallback) {
    double v = number(f, n, attr, fallback);
    if (v != std::floor(v))
        f.fail(n, std::string("'") + attr + "' must be a whole number");
    return static_cast<int>(v);
}

// The fallback is for a missing attribute only: an empty or misspelled value is an error.
bool yes(const SourceFile& f, const pugi::xml_node& n, const char* attr, bool fallback) {
    auto a = n.attribute(attr);
    if (!a)
        return fallback;
    std::string s = a.value();
    if (s == "yes" || s == "true" || s == "1")
        return true;
    if (s == "no" || s == "false" || s == "0")
        return false;
    f.fail(n, std::string("'") + attr + "' must be yes or no");
}

unsigned colour(const SourceFile& f, const pugi::xml_node& n, const std::string& s) {
    // With the length and every digit checked here, stoul below can't throw. "#ff8000" becomes
    // 0xff8000, red in the highest byte.
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](unsigned char c) { return std::isxdigit(c); })) {
        f.fail(n, "colour must be #rrggbb: '" + s + "'");
    }
    return static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
}

Ease ease(const SourceFile& f, const pugi::xml_node& n) {
    std::string s = n.attribute("ease").as_string("linear");
    if (s == "linear")
        return Ease::linear;
    if (s == "in")
        return Ease::in;
    if (s == "out")
        return Ease::out;
    if (s == "inout")
        return Ease::inOut;
    if (s == "step")
        return Ease::step;
    f.fail(n, "unknown ease '" + s + "'");
}

// An empty string gives an empty list and no error, so callers check the number of points they
// need.
std::vector<Point> pointList(const SourceFile& f, const pugi::xml_node& n, const std::string& s) {
    std::vector<Point> pts;
    std::string t = s;
    // Commas count as spaces, so "0,0 10,5" and "0 0 10 5" give the same two points.
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    double a, b;
    while (in >> a) {
        if (!(in >> b))
            f.fail(n, "points come in x,y pairs");
        pts.push_back({a, b});
    }
    // The loop ends both at the end of the text and at something that isn't a number. Only the
    // first sets eof, so "1 2 x" is caught here.
    if (!in.eof())
        f.fail(n, "bad number in points");
    return pts;
}

// A span of frames: what children inside <frame>, or with frames="...", live on.
Span ClipBuilder::parseSpan(const pugi::xml_node& n, const std::string& s) {
    // Gives the first and last frame, both included. A `last` of 0 means open: it runs to the
    // clip's end, which isn't known until finish().
    if (s.empty())
        f.fail(n, "empty frame span");
    // A leading digit means frame numbers, so a label that starts with a digit can't be reached by
    // name. "3-7" gives 3 to 7, and "5" gives 5 to 5.
    if (std::isdigit(static_cast<unsigned char>(s[0]))) {
        auto dash = s.find('-');
        int a = 0, b = 0;
        // stoi throws when there is no number, as after the dash in "4-", or when it is too large;
        // the catch turns that into an error with its place in the file.
        try {
            a = std::stoi(s.substr(0, dash));
            b = dash == std::string::npos ? a : std::stoi(s.substr(dash + 1));
        } catch (...) {
            f.fail(n, "bad frame span '" + s + "'");
        }
        if (a < 1 || b < a)
            f.fail(n, "bad frame span '" + s + "'");
        // Tracks the highest frame in use, from which finish() takes or checks the clip's length.
        maxFrame = std::max(maxFrame, b);
        return {a, b};
    }
    auto lf = sym.labelFrame(s);
    if (!lf)
        f.fail(n, "no label '" + s + "' for the frame span");
    // A label's span ends just before the nearest label on a later frame. With labels a on 1, b on
    // 11 and c on 21, "b" gives 11 to 20, and "c" gives 21 and an open end. Labels on the same
    // frame don't cut each other short.
    int last = 0;
    for (auto& l : sym.labels) {
        if (l.frame > *lf && (last == 0 || l.frame - 1 < last))
            last = l.frame - 1;
    }
    return {*lf, last};
}

// The attribute holds a frame number or a label name, told apart by the first character as in
// parseSpan().
int ClipBuilder::frameRef(const pugi::xml_node& n, const char* attr) {
    std::string s = n.attribute(attr).as_string();
    if (s.empty())
        f.fail(n, std::string("needs '") + attr + "'");
    if (std::isdigit(static_cast<unsigned char>(s[0]))) {
        // The attribute is read again through whole(), which refuses values such as "3x" and
        // "3.5".
        int v = whole(f, n, attr, 1);
        if (v < 1)
            f.fail(n, "frames count from 1");
        maxFrame = std::max(maxFrame, v);
        return v;
    }
    auto lf = sym.labelFrame(s);
    if (!lf)
        f.fail(n, "no label '" + s + "'");
    return *lf;
}

// Must run before children(), which looks up labels while it reads spans, keys and actions.
void ClipBuilder::labels(const pugi::xml_node& clip) {
    // The first frame free for a label given by length. Lengths 10 and 5 put labels on 1 and 11,
    // leave `next` at 16 and raise maxFrame to 15.
    int next = 1;
    for (auto n : clip.children("label")) {
        std::string name = n.attribute("name").as_string();
        if (name.empty())
            f.fail(n, "a label needs a name");
        if (sym.labelFrame(name))
            f.fail(n, "label '" + name + "' twice");
        int frame;
        if (n.attribute("frame")) {
            frame = whole(f, n, "frame", 1);
            // A label with a fixed frame moves the count along: after frame="20", a label given by
            // length starts on 21.
            next = frame + 1;
        } else if (n.attribute("length")) {
            frame = next;
            // A length of 0 or less counts as 1, so each such label has a frame of its own.
            next += std::max(1, whole(f, n, "length", 1));
            maxFrame = std::max(maxFrame, next - 1);
        } else {
            f.fail(n, "a label needs frame or length");
        }
        if (frame < 1)
            f.fail(n, "frames count from 1");
        maxFrame = std::max(maxFrame, frame);
        sym.labels.push_back({name, frame});
    }
    // Labels with frame= may be written in any order, so the list is put in frame order at the
    // end.
    std::stable_sort(sym.labels.begin(), sym.labels.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
}

void ClipBuilder::action(const pugi::xml_node& n) {
    int frame = frameRef(n, "frame");
    std::string a = n.attribute("action").as_string();
    // Without a space, find gives npos and substr takes the whole text as the verb. With one, the
    // rest is the argument, further spaces included.
    std::string verb = a.substr(0, a.find(' '));
    std::string arg = a.find(' ') == std::string::npos ? "" : a.substr(a.find(' ') + 1);
    rt::FrameAction fa;
    // stop and play take no argument and the others need one, so "stop now" and a bare "goto" both
    // end in the error below.
    if (verb == "stop" && arg.empty()) {
        fa.kind = rt::FrameAction::Kind::stop;
    } else if (verb == "play" && arg.empty()) {
        fa.kind = rt::FrameAction::Kind::play;
    } else if (verb == "goto" && !arg.empty()) {
        fa.kind = rt::FrameAction::Kind::gotoAndPlay;
    } else if (verb == "gotostop" && !arg.empty()) {
        fa.kind = rt::FrameAction::Kind::gotoAndStop;
    } else if (verb == "call" && !arg.empty()) {
        fa.kind = rt::FrameAction::Kind::call;
    } else {
        f.fail(n, "unknown action '" + a + "' (stop, play, goto L, gotostop L, call NAME)");
    }
    fa.target = arg;
    // Several actions on one frame are kept in the order they are read.
    sym.actions[frame].push_back(fa);
}

// Reads a pose over `base`: what the element leaves out keeps the value of `base`.
rt::Pose ClipBuilder::pose(const pugi::xml_node& n, rt::Pose base, Point offset) {
    // Written positions are relative to `offset`, but `base` already contains it, so it is taken
    // off the fallback and added back. With an offset of 100 and a base.x of 130, a missing x
    // stays 130, and x="50" gives 150.
    base.x = number(f, n, "x", base.x - offset.x) + offset.x;
    base.y = number(f, n, "y", base.y - offset.y) + offset.y;
    // scale= is read before scaleX= and scaleY=, so these override it: scale="2" scaleY="3" gives
    // 2 and 3.
    if (n.attribute("scale"))
        base.scaleX = base.scaleY = number(f, n, "scale", 1);
    base.scaleX = number(f, n, "scaleX", base.scaleX);
    base.scaleY = number(f, n, "scaleY", base.scaleY);
    base.rotation = number(f, n, "rotation", base.rotation);
    base.alpha = number(f, n, "alpha", base.alpha);
    return base;
}

// Turns one child element into a placement with its keys. `span`, `offset` and `index` come from
// the <frame> and <repeat> elements around it; `index` is empty outside a repeat.
void ClipBuilder::placement(const pugi::xml_node& n, Span span, Point offset, const std::string& index) {
    Placement pl;
    pl.where = f.where(n);
    std::string tag = n.name();
    pl.name = n.attribute("name").as_string();
    if (!index.empty()) {
        // Replaces each "{i}" in the name, so "dot{i}" in the copy with index 3 becomes "dot3".
        // Copies can thus be told apart by name.
        for (auto at = pl.name.find("{i}"); at != std::string::npos; at = pl.name.find("{i}")) {
            pl.name.replace(at, 3, index);
        }
    }
    // The child's own frames= replaces the span from outside; the two are not intersected.
    if (n.attribute("frames"))
        span = parseSpan(n, n.attribute("frames").as_string());
    pl.first = span.first;
    pl.last = span.last;
    Key base;
    base.frame = span.first;
    // The offset is also the starting pose, so a child without x and y lands on the offset itself.
    base.pose = pose(n, rt::Pose{offset.x, offset.y}, offset);
    base.childFrame = whole(f, n, "frame", 0);
    pl.visible = yes(f, n, "visible", true);
    pl.mouseEnabled = yes(f, n, "input", true);
    pl.layer = whole(f, n, "layer", 0);
    if (auto t = n.attribute("tint")) {
        std::istringstream in(t.value());
        std::string c;
        // When nothing follows the colour, s stays at -1 and fails the range check below.
        double s = -1;
        in >> c >> s;
        if (!(s >= 0 && s <= 1))
            f.fail(n, "tint is '#rrggbb strength' with a strength from 0 to 1");
        pl.color = rt::ColorTransform::tint(colour(f, n, c), s);
    }
    if (tag == "place") {
        if (n.attribute("picture") && n.attribute("clip"))
            f.fail(n, "a place takes a picture or a clip, not both");
        if (n.attribute("picture")) {
            pl.kind = PlacementKind::picture;
            // The name is taken as written. Whether the symbol exists is checked once the whole
            // library is built, as it may come from another file.
            pl.symbol = n.attribute("picture").as_string();
        } else if (n.attribute("clip")) {
            pl.kind = PlacementKind::clip;
            pl.symbol = n.attribute("clip").as_string();
        } else {
            f.fail(n, "a place needs picture= or clip=");
        }
    } else if (tag == "strip") {
        pl.kind = PlacementKind::strip;
        pl.symbol = n.attribute("picture").as_string();
        if (pl.symbol.empty())
            f.fail(n, "a strip needs picture=");
        pl.stripWidth = number(f, n, "width", 0);
        if (!(pl.stripWidth > 0))
            f.fail(n, "a strip needs a width");
    } else if (tag == "shape") {
        pl.kind = PlacementKind::shape;
        if (n.attribute("fill"))
            pl.fill = colour(f, n, n.attribute("fill").as_string());
        pl.fillAlpha = number(f, n, "alpha", 1);
        // pose() has already read the same alpha= into the pose. For a shape it belongs to the
        // fill, and without this reset it would count twice.
        base.pose.alpha = 1;
        // Comments and loose text between the parts are skipped. Any other element is refused,
        // <key> included, so a shape has just its base key.
        for (auto p : n.children()) {
            std::string pt = p.name();
            rt::ShapePart part;
            if (pt == "rect") {
                part.kind = rt::ShapePart::Kind::rect;
                // The two points are the top-left values x, y and the size w, h, not two corners.
                part.points = {{number(f, p, "x", 0), number(f, p, "y", 0)},
                               {number(f, p, "w", 0), number(f, p, "h", 0)}};
            } else if (pt == "ellipse") {
                part.kind = rt::ShapePart::Kind::ellipse;
                // Here the two points are the centre and the two radii.
                part.points = {{number(f, p, "cx", 0), number(f, p, "cy", 0)},
                               {number(f, p, "rx", 0), number(f, p, "ry", 0)}};
            } else if (pt == "poly") {
                part.kind = rt::ShapePart::Kind::polygon;
                part.points = pointList(f, p, p.attribute("points").as_string());
                if (part.points.size() < 3)
                    f.fail(p, "a poly needs three points or more");
            } else if (p.type() == pugi::node_element) {
                f.fail(p, "a shape holds rect, ellipse and poly, not '" + pt + "'");
            } else {
                continue;
            }
            pl.parts.push_back(part);
        }
        if (pl.parts.empty())
            f.fail(n, "an empty shape");
    } else if (tag == "text") {
        pl.kind = PlacementKind::text;
        // A reference to the placement's format: font, size and colour keep its defaults when
        // their attributes are missing.
        auto& fm = pl.format;
        fm.font = n.attribute("font").as_string(fm.font.c_str());
        fm.size = number(f, n, "size", fm.size);
        if (n.attribute("color"))
            fm.color = colour(f, n, n.attribute("color").as_string());
        fm.bold = yes(f, n, "bold", false);
        fm.leading = number(f, n, "leading", 0);
        fm.letterSpacing = number(f, n, "spacing", 0);
        std::string al = n.attribute("align").as_string("left");
        if (al == "left") {
            fm.align = rt::TextFormat::Align::left;
        } else if (al == "center") {
            fm.align = rt::TextFormat::Align::center;
        } else if (al == "right") {
            fm.align = rt::TextFormat::Align::right;
        } else {
            f.fail(n, "align is left, center or right");
        }
        pl.wordWrap = yes(f, n, "wrap", true);
        pl.width = number(f, n, "width", 100);
        pl.height = number(f, n, "height", 30);
        bool langText = n.attribute("en") || n.attribute("ja");
        if (langText && n.attribute("text"))
            f.fail(n, "text= or en=/ja=, not both");
        if (langText) {
            if (!lang)
                f.fail(n, "en= and ja= need a clip with lang=\"yes\"");
            if (!n.attribute("en") || !n.attribute("ja"))
                f.fail(n, "a text needs both en= and ja=");
        }
        pl.text = n.attribute("text").as_string();
        if (langText) {
            // The base key goes in before the loop, so that both copies made from `pl` carry it.
            pl.keys.push_back(base);
            // A language text becomes two placements, each one frame long: en= on frame 1 and ja=
            // on frame 2.
            for (int lg = 1; lg <= 2; ++lg) {
                Placement one = pl;
                one.text = n.attribute(lg == 1 ? "en" : "ja").as_string();
                // The single frame is cut to the span. An open span from 1 gives 1 to 1 and 2 to
                // 2. For a span of 2 to 2 the English copy would run from 2 to 1, so it is
                // skipped.
                one.first = std::max(span.first, lg);
                one.last = span.last == 0 ? lg : std::min(span.last, lg);
                if (one.first > one.last)
                    continue;
                // The base key stood on the first frame of the span and has to move with the copy.
                one.keys[0].frame = one.first;
                sym.placements.push_back(one);
            }
            // Makes sure the clip has both language frames; a declared frames="1" is then refused
            // by finish().
            maxFrame = std::max(maxFrame, 2);
            // The copies are already in the list; going on would add a third placement without
            // their text.
            return;
        }
    }
    // Starting with the base key means that keys.back() is valid from the first <key> on.
    std::vector<Key> keys{base};
    for (auto k : n.children("key")) {
        Key key;
        key.frame = frameRef(k, "frame");
        if (key.frame < span.first || (span.last && key.frame > span.last))
            f.fail(k, "key outside its child's span");
        // Each key starts from the pose of the one before, so a key that gives only alpha= stays
        // where the last one was. The child frame isn't carried over that way and is 0 when
        // missing.
        key.pose = pose(k, keys.back().pose, offset);
        key.ease = ease(f, k);
        key.childFrame = whole(f, k, "childframe", 0);
        // A key on the child's first frame replaces the base key, which would otherwise share its
        // frame. With a span from 5, frame="5" as the first key ends up as keys[0].
        if (key.frame == base.frame && keys.size() == 1) {
            keys[0] = key;
            // The child's own frame= still holds unless this key gives a childframe of its own.
            if (!key.childFrame)
                keys[0].childFrame = base.childFrame;
        } else {
            if (key.frame <= keys.back().frame)
                f.fail(k, "keys must go forward in frames");
            keys.push_back(key);
        }
    }
    pl.keys = std::move(keys);
    sym.placements.push_back(std::move(pl));
}

// Calls itself for <frame> and <repeat>, handing down a new span, offset or index. These are
// passed along as arguments, so what one element sets doesn't reach its siblings.
void ClipBuilder::children(const pugi::xml_node& parent, Span span, Point offset, const std::string& index) {
    for (auto n : parent.children()) {
        if (n.type() != pugi::node_element)
            continue;
        std::string tag = n.name();
        if (tag == "label" || tag == "part" || tag == "stretch") {
            continue;  // read before, or by the rig builder
        } else if (tag == "do") {
            // An action names its own frame, so the span, offset and index around it play no part.
            action(n);
        } else if (tag == "place" || tag == "strip" || tag == "shape" || tag == "text") {
            placement(n, span, offset, index);
        } else if (tag == "frame") {
            Span s;
            // The inner span takes the place of the outer one, which is not used to limit it.
            if (n.attribute("label")) {
                s = parseSpan(n, n.attribute("label").as_string());
            } else {
                s = parseSpan(n, n.attribute("n").as_string());
            }
            children(n, s, offset, index);
        } else if (tag == "repeat") {
            int count = whole(f, n, "count", 0);
            if (count < 1 || count > 1000)
                f.fail(n, "repeat count from 1 to 1000");
            double dx = number(f, n, "dx", 0), dy = number(f, n, "dy", 0);
            int start = whole(f, n, "start", 1);
            // The children are read anew for each copy. With count 3, dx 20 and start 1 the
            // offsets are 0, 20 and 40 and the indices 1, 2 and 3. In nested repeats the offsets
            // add up, while the inner index replaces the outer.
            for (int i = 0; i < count; ++i) {
                children(n, span, {offset.x + dx * i, offset.y + dy * i}, std::to_string(start + i));
            }
        } else {
            f.fail(n, "unknown element '" + tag + "'");
        }
    }
}

// Comes last, when all children have been read and maxFrame is final.
void ClipBuilder::finish(const pugi::xml_node& n) {
    // Sorted by layer, with the order of reading kept inside a layer, which a plain sort wouldn't
    // promise.
    std::stable_sort(sym.placements.begin(), sym.placements.end(),
                     [](const Placement& a, const Placement& b) { return a.layer < b.layer; });
    // A missing frames= or a 0 makes the clip as long as its highest used frame. A declared number
    // may be larger but not smaller: frames="10" with a key on 12 is refused.
    int declared = whole(f, n, "frames", 0);
    if (declared && declared < maxFrame)
        f.fail(n, "frames=" + std::to_string(declared) + " but frame " + std::to_string(maxFrame) + " is used");
    sym.frames = declared ? declared : maxFrame;
    for (auto& pl : sym.placements) {
        // This closes the open spans: 0 becomes the clip's last frame, now that the length is
        // known.
        if (pl.last == 0)
            pl.last = sym.frames;
        if (pl.last > sym.frames)
            pl.last = sym.frames;
    }
    // This check has to wait until sym.frames is set above, as that decides what lies past the
    // end.
    for (auto& [frame, acts] : sym.actions) {
        if (frame > sym.frames)
            f.fail(n, "an action on frame " + std::to_string(frame) + " past the end");
    }
}

}  // namespace qm::platform::loading
