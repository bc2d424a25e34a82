// Reads the clip files (.clip, XML) of the asset folder into the runtime's library: pictures, clips, and
// puppet rigs, which are turned into plain clips here. See docs/assets.md for the format.

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/platform.h"

namespace qm::platform {
namespace {

namespace fs = std::filesystem;
using rt::ClipSymbol;
using rt::Ease;
using rt::Key;
using rt::Placement;
using rt::PlacementKind;
using rt::Point;

struct LoadError {
    std::string message;
};

// One parsed clip file, kept while the library is built so that errors can name lines.
struct SourceFile {
    fs::path path;
    std::string text;
    pugi::xml_document doc;

    std::string where(const pugi::xml_node& n) const {
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, n.offset_debug()));
        auto line = 1 + std::count(text.begin(),
                                   text.begin() + static_cast<std::ptrdiff_t>(std::min(offset, text.size())), '\n');
        return path.string() + ":" + std::to_string(line);
    }
    [[noreturn]] void fail(const pugi::xml_node& n, const std::string& why) const {
        throw LoadError{where(n) + ": " + why};
    }
};

double number(const SourceFile& f, const pugi::xml_node& n, const char* attr, double fallback) {
    auto a = n.attribute(attr);
    if (!a)
        return fallback;
    std::string s = a.value();
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v))
        f.fail(n, std::string("'") + attr + "' is not a number: '" + s + "'");
    return v;
}

int whole(const SourceFile& f, const pugi::xml_node& n, const char* attr, int fallback) {
    double v = number(f, n, attr, fallback);
    if (v != std::floor(v))
        f.fail(n, std::string("'") + attr + "' must be a whole number");
    return static_cast<int>(v);
}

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

std::vector<Point> pointList(const SourceFile& f, const pugi::xml_node& n, const std::string& s) {
    std::vector<Point> pts;
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', ' ');
    std::istringstream in(t);
    double a, b;
    while (in >> a) {
        if (!(in >> b))
            f.fail(n, "points come in x,y pairs");
        pts.push_back({a, b});
    }
    if (!in.eof())
        f.fail(n, "bad number in points");
    return pts;
}

// A span of frames: what children inside <frame>, or with frames="...", live on.
struct Span {
    int first = 1, last = 0;  // last 0: to the end of the timeline
};

struct ClipBuilder {
    const SourceFile& f;
    ClipSymbol sym;
    bool lang = false;
    int maxFrame = 1;

    Span parseSpan(const pugi::xml_node& n, const std::string& s) {
        if (s.empty())
            f.fail(n, "empty frame span");
        if (std::isdigit(static_cast<unsigned char>(s[0]))) {
            auto dash = s.find('-');
            int a = 0, b = 0;
            try {
                a = std::stoi(s.substr(0, dash));
                b = dash == std::string::npos ? a : std::stoi(s.substr(dash + 1));
            } catch (...) {
                f.fail(n, "bad frame span '" + s + "'");
            }
            if (a < 1 || b < a)
                f.fail(n, "bad frame span '" + s + "'");
            maxFrame = std::max(maxFrame, b);
            return {a, b};
        }
        auto lf = sym.labelFrame(s);
        if (!lf)
            f.fail(n, "no label '" + s + "' for the frame span");
        int last = 0;
        for (auto& l : sym.labels) {
            if (l.frame > *lf && (last == 0 || l.frame - 1 < last))
                last = l.frame - 1;
        }
        return {*lf, last};
    }

    int frameRef(const pugi::xml_node& n, const char* attr) {
        std::string s = n.attribute(attr).as_string();
        if (s.empty())
            f.fail(n, std::string("needs '") + attr + "'");
        if (std::isdigit(static_cast<unsigned char>(s[0]))) {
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

    void labels(const pugi::xml_node& clip) {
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
                next = frame + 1;
            } else if (n.attribute("length")) {
                frame = next;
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
        std::stable_sort(sym.labels.begin(), sym.labels.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    }

    void action(const pugi::xml_node& n) {
        int frame = frameRef(n, "frame");
        std::string a = n.attribute("action").as_string();
        std::string verb = a.substr(0, a.find(' '));
        std::string arg = a.find(' ') == std::string::npos ? "" : a.substr(a.find(' ') + 1);
        rt::FrameAction fa;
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
        sym.actions[frame].push_back(fa);
    }

    // The properties of a placement or key; `base` gives the values left out.
    rt::Pose pose(const pugi::xml_node& n, rt::Pose base, Point offset = {}) {
        base.x = number(f, n, "x", base.x - offset.x) + offset.x;
        base.y = number(f, n, "y", base.y - offset.y) + offset.y;
        if (n.attribute("scale"))
            base.scaleX = base.scaleY = number(f, n, "scale", 1);
        base.scaleX = number(f, n, "scaleX", base.scaleX);
        base.scaleY = number(f, n, "scaleY", base.scaleY);
        base.rotation = number(f, n, "rotation", base.rotation);
        base.alpha = number(f, n, "alpha", base.alpha);
        return base;
    }

    void placement(const pugi::xml_node& n, Span span, Point offset, const std::string& index) {
        Placement pl;
        pl.where = f.where(n);
        std::string tag = n.name();
        pl.name = n.attribute("name").as_string();
        if (!index.empty()) {
            for (auto at = pl.name.find("{i}"); at != std::string::npos; at = pl.name.find("{i}")) {
                pl.name.replace(at, 3, index);
            }
        }
        if (n.attribute("frames"))
            span = parseSpan(n, n.attribute("frames").as_string());
        pl.first = span.first;
        pl.last = span.last;
        Key base;
        base.frame = span.first;
        base.pose = pose(n, rt::Pose{offset.x, offset.y}, offset);
        base.childFrame = whole(f, n, "frame", 0);
        pl.visible = yes(f, n, "visible", true);
        pl.mouseEnabled = yes(f, n, "input", true);
        pl.layer = whole(f, n, "layer", 0);
        if (auto t = n.attribute("tint")) {
            std::istringstream in(t.value());
            std::string c;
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
            base.pose.alpha = 1;
            for (auto p : n.children()) {
                std::string pt = p.name();
                rt::ShapePart part;
                if (pt == "rect") {
                    part.kind = rt::ShapePart::Kind::rect;
                    part.points = {{number(f, p, "x", 0), number(f, p, "y", 0)},
                                   {number(f, p, "w", 0), number(f, p, "h", 0)}};
                } else if (pt == "ellipse") {
                    part.kind = rt::ShapePart::Kind::ellipse;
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
                pl.keys.push_back(base);
                for (int lg = 1; lg <= 2; ++lg) {
                    Placement one = pl;
                    one.text = n.attribute(lg == 1 ? "en" : "ja").as_string();
                    one.first = std::max(span.first, lg);
                    one.last = span.last == 0 ? lg : std::min(span.last, lg);
                    if (one.first > one.last)
                        continue;
                    one.keys[0].frame = one.first;
                    sym.placements.push_back(one);
                }
                maxFrame = std::max(maxFrame, 2);
                return;
            }
        }
        std::vector<Key> keys{base};
        for (auto k : n.children("key")) {
            Key key;
            key.frame = frameRef(k, "frame");
            if (key.frame < span.first || (span.last && key.frame > span.last))
                f.fail(k, "key outside its child's span");
            key.pose = pose(k, keys.back().pose, offset);
            key.ease = ease(f, k);
            key.childFrame = whole(f, k, "childframe", 0);
            if (key.frame == base.frame && keys.size() == 1) {
                keys[0] = key;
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

    void children(const pugi::xml_node& parent, Span span, Point offset, const std::string& index) {
        for (auto n : parent.children()) {
            if (n.type() != pugi::node_element)
                continue;
            std::string tag = n.name();
            if (tag == "label" || tag == "part" || tag == "stretch") {
                continue;  // read before, or by the rig builder
            } else if (tag == "do") {
                action(n);
            } else if (tag == "place" || tag == "strip" || tag == "shape" || tag == "text") {
                placement(n, span, offset, index);
            } else if (tag == "frame") {
                Span s;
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
                for (int i = 0; i < count; ++i) {
                    children(n, span, {offset.x + dx * i, offset.y + dy * i}, std::to_string(start + i));
                }
            } else {
                f.fail(n, "unknown element '" + tag + "'");
            }
        }
    }

    void finish(const pugi::xml_node& n) {
        std::stable_sort(sym.placements.begin(), sym.placements.end(),
                         [](const Placement& a, const Placement& b) { return a.layer < b.layer; });
        int declared = whole(f, n, "frames", 0);
        if (declared && declared < maxFrame)
            f.fail(n, "frames=" + std::to_string(declared) + " but frame " + std::to_string(maxFrame) + " is used");
        sym.frames = declared ? declared : maxFrame;
        for (auto& pl : sym.placements) {
            if (pl.last == 0)
                pl.last = sym.frames;
            if (pl.last > sym.frames)
                pl.last = sym.frames;
        }
        for (auto& [frame, acts] : sym.actions) {
            if (frame > sym.frames)
                f.fail(n, "an action on frame " + std::to_string(frame) + " past the end");
        }
    }
};

// ---- puppets

struct Bone {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, r = 0, sx = 1, sy = 1;
};

struct BoneOffset {
    double x = 0, y = 0, r = 0, sx = 1, sy = 1, alpha = 1;
    int frame = 0;
};

struct Skeleton {
    std::vector<Bone> bones;
    int index(const std::string& n) const {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == n)
                return static_cast<int>(i);
        }
        return -1;
    }
};

struct PoseDef {
    std::string skeleton;
    std::vector<BoneOffset> bones;  // one per bone of its skeleton
};

struct MotionDef {
    std::string skeleton;
    int length = 1;
    bool loop = true;
    struct K {
        int t;
        std::string pose;
        Ease ease;
    };
    std::vector<K> keys;
    std::string where;
};

class Builder {
  public:
    rt::Library lib;
    std::vector<std::unique_ptr<SourceFile>> files;
    std::map<std::string, Skeleton> skeletons;
    std::map<std::string, PoseDef> poses;
    std::map<std::string, MotionDef> motions;
    std::map<std::string, std::string> defined;  // symbol name to where, to refuse duplicates

    void claim(const SourceFile& f, const pugi::xml_node& n, const std::string& kind, const std::string& name) {
        if (name.empty())
            f.fail(n, "a " + kind + " needs a name");
        auto [it, fresh] = defined.emplace(kind + ":" + name, f.where(n));
        if (!fresh)
            f.fail(n, kind + " '" + name + "' is already defined at " + it->second);
    }

    void read(const fs::path& p) {
        auto f = std::make_unique<SourceFile>();
        f->path = p;
        std::ifstream in(p, std::ios::binary);
        if (!in)
            throw LoadError{p.string() + ": cannot read"};
        std::ostringstream ss;
        ss << in.rdbuf();
        f->text = ss.str();
        auto res = f->doc.load_buffer(f->text.data(), f->text.size());
        if (!res) {
            auto line = 1 + std::count(f->text.begin(),
                                       f->text.begin() + std::min<std::ptrdiff_t>(
                                                             res.offset, static_cast<std::ptrdiff_t>(f->text.size())),
                                       '\n');
            throw LoadError{p.string() + ":" + std::to_string(line) + ": " + res.description()};
        }
        if (std::string(f->doc.document_element().name()) != "library") {
            f->fail(f->doc.document_element(), "a clip file holds one <library>");
        }
        files.push_back(std::move(f));
    }

    // Pictures, skeletons, poses and motions first: clips and rigs refer to them across files.
    void definitions(const SourceFile& f) {
        for (auto n : f.doc.document_element().children()) {
            if (n.type() != pugi::node_element)
                continue;
            std::string tag = n.name();
            std::string name = n.attribute("name").as_string();
            if (tag == "picture") {
                claim(f, n, "picture", name);
                auto pic = std::make_shared<rt::PictureSymbol>();
                pic->name = name;
                std::string file = n.attribute("file").as_string();
                if (file.empty())
                    f.fail(n, "a picture needs file=");
                fs::path full = fs::absolute(f.path.parent_path() / file).lexically_normal();
                if (!fs::exists(full))
                    f.fail(n, "no picture file " + full.string());
                pic->file = full.string();
                pic->element = n.attribute("element").as_string();
                auto o = pointList(f, n, n.attribute("origin").as_string("0 0"));
                if (o.size() != 1)
                    f.fail(n, "origin is one point 'x y'");
                pic->origin = o[0];
                pic->scale = number(f, n, "scale", 1);
                if (!(pic->scale > 0))
                    f.fail(n, "scale must be above 0");
                pic->where = f.where(n);
                lib.pictures[name] = pic;
            } else if (tag == "skeleton") {
                claim(f, n, "skeleton", name);
                Skeleton sk;
                for (auto b : n.children("bone")) {
                    Bone bone;
                    bone.name = b.attribute("name").as_string();
                    if (bone.name.empty() || sk.index(bone.name) >= 0)
                        f.fail(b, "bones need distinct names");
                    if (b.attribute("parent")) {
                        bone.parent = sk.index(b.attribute("parent").as_string());
                        if (bone.parent < 0)
                            f.fail(b, "a bone's parent must come before it");
                    }
                    bone.x = number(f, b, "x", 0), bone.y = number(f, b, "y", 0), bone.r = number(f, b, "r", 0);
                    bone.sx = number(f, b, "sx", 1), bone.sy = number(f, b, "sy", 1);
                    sk.bones.push_back(bone);
                }
                if (sk.bones.empty())
                    f.fail(n, "a skeleton without bones");
                skeletons[name] = sk;
            }
        }
    }

    void posesAndMotions(const SourceFile& f) {
        for (auto n : f.doc.document_element().children()) {
            std::string tag = n.name();
            std::string name = n.attribute("name").as_string();
            if (tag == "pose") {
                claim(f, n, "pose", name);
                PoseDef p;
                p.skeleton = n.attribute("skeleton").as_string();
                auto sk = skeletons.find(p.skeleton);
                if (sk == skeletons.end())
                    f.fail(n, "no skeleton '" + p.skeleton + "'");
                p.bones.resize(sk->second.bones.size());
                for (auto b : n.children("bone")) {
                    int i = sk->second.index(b.attribute("name").as_string());
                    if (i < 0)
                        f.fail(b, std::string("no bone '") + b.attribute("name").as_string() + "' in " + p.skeleton);
                    auto& o = p.bones[static_cast<std::size_t>(i)];
                    o.x = number(f, b, "x", 0), o.y = number(f, b, "y", 0), o.r = number(f, b, "r", 0);
                    o.sx = number(f, b, "sx", 1), o.sy = number(f, b, "sy", 1), o.alpha = number(f, b, "alpha", 1);
                    o.frame = whole(f, b, "frame", 0);
                }
                poses[name] = p;
            } else if (tag == "motion") {
                claim(f, n, "motion", name);
                MotionDef m;
                m.where = f.where(n);
                m.skeleton = n.attribute("skeleton").as_string();
                if (!skeletons.count(m.skeleton))
                    f.fail(n, "no skeleton '" + m.skeleton + "'");
                m.length = whole(f, n, "length", 1);
                if (m.length < 1)
                    f.fail(n, "length must be 1 or more");
                m.loop = yes(f, n, "loop", true);
                for (auto k : n.children("key")) {
                    MotionDef::K key{whole(f, k, "t", 0), k.attribute("pose").as_string(), ease(f, k)};
                    if (key.t < 0 || key.t >= m.length)
                        f.fail(k, "t must lie in 0..length-1");
                    if (!m.keys.empty() && key.t <= m.keys.back().t)
                        f.fail(k, "motion keys must go forward");
                    m.keys.push_back(key);
                }
                if (m.keys.empty())
                    f.fail(n, "a motion without keys");
                motions[name] = m;
            }
        }
    }

    const PoseDef& poseNamed(const SourceFile& f, const pugi::xml_node& n, const std::string& name,
                             const std::string& skeleton) {
        auto p = poses.find(name);
        if (p == poses.end())
            f.fail(n, "no pose '" + name + "'");
        if (p->second.skeleton != skeleton)
            f.fail(n, "pose '" + name + "' is for skeleton " + p->second.skeleton);
        return p->second;
    }

    void clips(const SourceFile& f) {
        for (auto n : f.doc.document_element().children()) {
            std::string tag = n.name();
            if (n.type() != pugi::node_element)
                continue;
            if (tag == "clip" && yes(f, n, "extend", false)) {
                extensions.push_back({&f, n});
            } else if (tag == "clip" || tag == "rig") {
                std::string name = n.attribute("name").as_string();
                claim(f, n, "clip", name);
                ClipBuilder cb{f, {}, yes(f, n, "lang", false)};
                cb.sym.name = name;
                cb.sym.where = f.where(n);
                cb.sym.autoplay = yes(f, n, "autoplay", true);
                if (tag == "rig") {
                    rig(f, n, cb);
                } else {
                    cb.labels(n);
                    cb.children(n, {}, {}, "");
                    cb.finish(n);
                }
                lib.clips[name] = std::make_shared<ClipSymbol>(std::move(cb.sym));
            } else if (tag != "picture" && tag != "skeleton" && tag != "pose" && tag != "motion") {
                f.fail(n, "unknown element '" + tag + "' (picture, clip, rig, skeleton, pose, motion)");
            }
        }
    }

    // More children and actions for a clip defined elsewhere, on its frames and labels: a stage layout is
    // drawn in one file per stage kind.
    struct Extension {
        const SourceFile* file;
        pugi::xml_node node;
    };
    std::vector<Extension> extensions;

    void extend() {
        for (auto& [fp, n] : extensions) {
            const SourceFile& f = *fp;
            std::string name = n.attribute("name").as_string();
            auto base = lib.clips.find(name);
            if (base == lib.clips.end())
                f.fail(n, "extends '" + name + "', which no file defines");
            if (n.child("label"))
                f.fail(n.child("label"), "labels belong to the clip's own definition");
            for (const char* attr : {"frames", "autoplay", "lang"}) {
                if (n.attribute(attr))
                    f.fail(n, std::string("'") + attr + "' belongs to the clip's own definition");
            }
            ClipBuilder cb{f, *base->second, false};
            cb.sym.placements.clear();
            cb.sym.actions.clear();
            cb.children(n, {}, {}, "");
            if (cb.maxFrame > base->second->frames) {
                f.fail(n, "frame " + std::to_string(cb.maxFrame) + " is past the end of '" + name + "'");
            }
            auto merged = std::make_shared<ClipSymbol>(*base->second);
            for (auto& pl : cb.sym.placements) {
                if (pl.last == 0 || pl.last > merged->frames)
                    pl.last = merged->frames;
                merged->placements.push_back(std::move(pl));
            }
            for (auto& [frame, acts] : cb.sym.actions) {
                auto& to = merged->actions[frame];
                to.insert(to.end(), acts.begin(), acts.end());
            }
            std::stable_sort(merged->placements.begin(), merged->placements.end(),
                             [](const Placement& a, const Placement& b) { return a.layer < b.layer; });
            base->second = merged;
        }
    }

    // A motion's bone offsets at time t (frames from its start).
    std::vector<BoneOffset> sample(const SourceFile& f, const pugi::xml_node& at, const MotionDef& m, int t) {
        if (m.loop) {
            t %= m.length;
        } else {
            t = std::min(t, m.length - 1);
        }
        std::size_t i = 0;
        while (i + 1 < m.keys.size() && m.keys[i + 1].t <= t)
            ++i;
        const auto& k0 = m.keys[i];
        const PoseDef& p0 = poseNamed(f, at, k0.pose, m.skeleton);
        bool wraps = m.loop && i + 1 == m.keys.size();
        if (t < k0.t || (!wraps && i + 1 == m.keys.size()) || k0.ease == Ease::step)
            return p0.bones;
        const auto& k1 = wraps ? m.keys.front() : m.keys[i + 1];
        int t1 = wraps ? k1.t + m.length : k1.t;
        if (t1 == k0.t)
            return p0.bones;
        const PoseDef& p1 = poseNamed(f, at, k1.pose, m.skeleton);
        double u = rt::applyEase(k0.ease, double(t - k0.t) / double(t1 - k0.t));
        std::vector<BoneOffset> out(p0.bones.size());
        for (std::size_t b = 0; b < out.size(); ++b) {
            auto& a = p0.bones[b];
            auto& c = p1.bones[b];
            auto mix = [u](double x, double y) { return x + (y - x) * u; };
            out[b] = {mix(a.x, c.x),   mix(a.y, c.y),         mix(a.r, c.r), mix(a.sx, c.sx),
                      mix(a.sy, c.sy), mix(a.alpha, c.alpha), a.frame};
        }
        return out;
    }

    void rig(const SourceFile& f, const pugi::xml_node& n, ClipBuilder& cb) {
        std::string skName = n.attribute("skeleton").as_string();
        auto skIt = skeletons.find(skName);
        if (skIt == skeletons.end())
            f.fail(n, "no skeleton '" + skName + "'");
        const Skeleton& sk = skIt->second;

        struct Stretch {
            int from, to;
            const MotionDef* motion = nullptr;
            const PoseDef* pose = nullptr;
            pugi::xml_node node;
        };
        std::vector<Stretch> stretches;
        int next = 1;
        for (auto s : n.children("stretch")) {
            Stretch st;
            st.node = s;
            st.from = s.attribute("from") ? whole(f, s, "from", 1) : next;
            if (s.attribute("to")) {
                st.to = whole(f, s, "to", st.from);
            } else if (s.attribute("length")) {
                st.to = st.from + whole(f, s, "length", 1) - 1;
            } else {
                f.fail(s, "a stretch needs to= or length=");
            }
            if (st.from < 1 || st.to < st.from)
                f.fail(s, "bad stretch frames");
            for (auto& o : stretches) {
                if (st.from <= o.to && o.from <= st.to)
                    f.fail(s, "stretch overlaps the one at " + f.where(o.node));
            }
            if (s.attribute("motion")) {
                auto m = motions.find(s.attribute("motion").as_string());
                if (m == motions.end())
                    f.fail(s, std::string("no motion '") + s.attribute("motion").as_string() + "'");
                if (m->second.skeleton != skName)
                    f.fail(s, "the motion is for another skeleton");
                st.motion = &m->second;
            } else if (s.attribute("pose")) {
                st.pose = &poseNamed(f, s, s.attribute("pose").as_string(), skName);
            } else {
                f.fail(s, "a stretch needs motion= or pose=");
            }
            next = st.to + 1;
            cb.maxFrame = std::max(cb.maxFrame, st.to);
            if (auto label = s.attribute("label")) {
                if (cb.sym.labelFrame(label.value()))
                    f.fail(s, std::string("label '") + label.value() + "' twice");
                cb.sym.labels.push_back({label.value(), st.from});
            }
            stretches.push_back(st);
        }
        cb.labels(n);  // plain labels beside the stretches
        int frames = whole(f, n, "frames", 0);
        if (frames && frames < cb.maxFrame)
            f.fail(n, "frames=" + std::to_string(frames) + " is less than the stretches need");
        if (!frames)
            frames = cb.maxFrame;

        // Bone offsets for every frame.
        std::vector<std::vector<BoneOffset>> perFrame(static_cast<std::size_t>(frames) + 1);
        std::vector<BoneOffset> rest(sk.bones.size());
        for (int fr = 1; fr <= frames; ++fr) {
            perFrame[static_cast<std::size_t>(fr)] = rest;
            for (auto& st : stretches) {
                if (fr < st.from || fr > st.to)
                    continue;
                perFrame[static_cast<std::size_t>(fr)] =
                    st.motion ? sample(f, st.node, *st.motion, fr - st.from) : st.pose->bones;
            }
        }

        // Parts and other children in document order.
        for (auto c : n.children()) {
            std::string tag = c.name();
            if (tag == "part") {
                int bone = sk.index(c.attribute("bone").as_string());
                if (bone < 0)
                    f.fail(c, std::string("no bone '") + c.attribute("bone").as_string() + "' in " + skName);
                Placement pl;
                pl.where = f.where(c);
                pl.name = c.attribute("name").as_string();
                if (c.attribute("picture")) {
                    pl.kind = PlacementKind::picture;
                    pl.symbol = c.attribute("picture").as_string();
                } else if (c.attribute("clip")) {
                    pl.kind = PlacementKind::clip;
                    pl.symbol = c.attribute("clip").as_string();
                } else {
                    f.fail(c, "a part needs picture= or clip=");
                }
                pl.visible = yes(f, c, "visible", true);
                pl.mouseEnabled = yes(f, c, "input", true);
                pl.first = 1;
                pl.last = frames;
                double px = number(f, c, "x", 0), py = number(f, c, "y", 0), pr = number(f, c, "r", 0);
                double ps = number(f, c, "scale", 1);
                double psx = number(f, c, "scaleX", ps), psy = number(f, c, "scaleY", ps);
                rt::Matrix partM = rt::Matrix::fromProps(px, py, psx, psy, pr);
                int lastChildFrame = 0;
                std::set<int> stretchStarts;
                for (auto& st : stretches)
                    stretchStarts.insert(st.from);
                for (int fr = 1; fr <= frames; ++fr) {
                    const auto& offs = perFrame[static_cast<std::size_t>(fr)];
                    // Forward kinematics up the chain of this part's bone.
                    std::vector<int> chain;
                    for (int b = bone; b >= 0; b = sk.bones[static_cast<std::size_t>(b)].parent)
                        chain.push_back(b);
                    rt::Matrix m;
                    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                        const Bone& bn = sk.bones[static_cast<std::size_t>(*it)];
                        const BoneOffset& o = offs[static_cast<std::size_t>(*it)];
                        m = m * rt::Matrix::fromProps(bn.x + o.x, bn.y + o.y, bn.sx * o.sx, bn.sy * o.sy, bn.r + o.r);
                    }
                    m = m * partM;
                    Key k;
                    k.frame = fr;
                    k.ease = Ease::step;
                    k.pose.x = m.tx;
                    k.pose.y = m.ty;
                    k.pose.scaleX = std::hypot(m.a, m.b);
                    k.pose.rotation = std::atan2(m.b, m.a) * 180.0 / M_PI;
                    k.pose.scaleY = k.pose.scaleX > 0 ? (m.a * m.d - m.b * m.c) / k.pose.scaleX : 0;
                    k.pose.alpha = offs[static_cast<std::size_t>(bone)].alpha;
                    int cf = offs[static_cast<std::size_t>(bone)].frame;
                    // A jump lands on a stretch's first frame, so the part's frame is sent there as well.
                    if (cf && (cf != lastChildFrame || stretchStarts.count(fr)))
                        k.childFrame = cf;
                    lastChildFrame = cf;
                    pl.keys.push_back(k);
                }
                cb.sym.placements.push_back(std::move(pl));
            } else if (tag == "place" || tag == "strip" || tag == "shape" || tag == "text") {
                cb.placement(c, {}, {}, "");
            } else if (tag == "do") {
                cb.action(c);
            } else if (tag == "frame" || tag == "repeat") {
                f.fail(c, "<" + tag + "> is not used in a rig; place such children in a clip");
            } else if (tag != "label" && tag != "stretch" && c.type() == pugi::node_element) {
                f.fail(c, "unknown element '" + tag + "' in a rig");
            }
        }
        std::stable_sort(cb.sym.labels.begin(), cb.sym.labels.end(),
                         [](auto& a, auto& b) { return a.frame < b.frame; });
        cb.maxFrame = std::max(cb.maxFrame, frames);
        cb.finish(n);
    }

    // A content table: one row per line. Blank lines and comments ("# " or a bare "#") are skipped, so a row
    // may itself start with #, as hashtags do.
    void table(const fs::path& p) {
        std::string name = p.stem().string();
        if (lib.tables.count(name))
            throw LoadError{p.string() + ": a second table named '" + name + "'"};
        std::ifstream in(p, std::ios::binary);
        if (!in)
            throw LoadError{p.string() + ": cannot read"};
        auto& rows = lib.tables[name];
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || (line[0] == '#' && (line.size() == 1 || line[1] == ' ')))
                continue;
            rows.push_back(line);
        }
    }

    // Every clip child must name a symbol that exists.
    void checkReferences() {
        for (auto& [name, sym] : lib.clips) {
            for (auto& pl : sym->placements) {
                bool ok = true;
                if (pl.kind == PlacementKind::clip)
                    ok = lib.clips.count(pl.symbol) > 0;
                if (pl.kind == PlacementKind::picture || pl.kind == PlacementKind::strip)
                    ok = lib.pictures.count(pl.symbol) > 0;
                if (!ok)
                    throw LoadError{pl.where + ": no symbol '" + pl.symbol + "'"};
            }
        }
    }
};

}  // namespace

std::shared_ptr<const rt::Library> loadLibrary(const fs::path& assetRoot, const fs::path& builtAssetRoot,
                                               std::string& error) {
    try {
        if (!fs::is_directory(assetRoot))
            throw LoadError{assetRoot.string() + ": no asset folder"};
        std::vector<fs::path> paths, tables;
        for (auto& e : fs::recursive_directory_iterator(assetRoot)) {
            if (e.is_regular_file() && e.path().extension() == ".clip")
                paths.push_back(e.path());
            if (e.is_regular_file() && e.path().extension() == ".table")
                tables.push_back(e.path());
        }
        std::sort(paths.begin(), paths.end());
        Builder b;
        for (auto& p : paths)
            b.read(p);
        for (auto& f : b.files)
            b.definitions(*f);
        for (auto& f : b.files)
            b.posesAndMotions(*f);
        for (auto& f : b.files)
            b.clips(*f);
        b.extend();
        b.checkReferences();
        for (auto& t : tables)
            b.table(t);
        fs::path sounds = builtAssetRoot / "sounds";
        if (fs::is_directory(sounds)) {
            for (auto& e : fs::directory_iterator(sounds)) {
                if (e.is_regular_file() && e.path().extension() == ".ogg")
                    b.lib.sounds[e.path().stem().string()] = e.path().string();
            }
        }
        return std::make_shared<rt::Library>(std::move(b.lib));
    } catch (const LoadError& e) {
        error = e.message;
    } catch (const fs::filesystem_error& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace qm::platform
