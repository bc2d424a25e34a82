// Puppets: a skeleton's poses and motions, baked into a plain clip with one key per frame for each part.

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/loader_parse.h"

namespace qm::platform::loading {

// The skeleton must match because a pose's offsets are held by bone number: sample blends two
// poses entry by entry and rig indexes them with the skeleton's own bone numbers. The reference
// points into the poses map, so it holds only while that entry stays.
const PoseDef& Puppets::poseNamed(const SourceFile& f, const pugi::xml_node& n, const std::string& name,
                                  const std::string& skeleton) const {
    auto p = poses.find(name);
    if (p == poses.end())
        f.fail(n, "no pose '" + name + "'");
    if (p->second.skeleton != skeleton)
        f.fail(n, "pose '" + name + "' is for skeleton " + p->second.skeleton);
    return p->second;
}

// Finds the last key at or before t and blends its pose towards the next key's. A loop's last key
// blends into the first one, placed one length later: with length 20 and keys at 0 and 10, t = 15
// lies between 10 and 20, so the share before easing is 0.5.
std::vector<BoneOffset> Puppets::sample(const SourceFile& f, const pugi::xml_node& at, const MotionDef& m,
                                        int t) const {
    if (m.loop) {
        t %= m.length;
    } else {
        // A motion that does not loop holds its last frame when the stretch runs longer than it
        // does.
        t = std::min(t, m.length - 1);
    }
    std::size_t i = 0;
    while (i + 1 < m.keys.size() && m.keys[i + 1].t <= t)
        ++i;
    const auto& k0 = m.keys[i];
    const PoseDef& p0 = poseNamed(f, at, k0.pose, m.skeleton);
    bool wraps = m.loop && i + 1 == m.keys.size();
    // No blend is due before the first key, after the last key of a motion that does not loop, or
    // under a step ease; the key's pose is held as it is.
    if (t < k0.t || (!wraps && i + 1 == m.keys.size()) || k0.ease == Ease::step)
        return p0.bones;
    const auto& k1 = wraps ? m.keys.front() : m.keys[i + 1];
    int t1 = wraps ? k1.t + m.length : k1.t;
    // Two keys at the same time would make the division below one by zero.
    if (t1 == k0.t)
        return p0.bones;
    const PoseDef& p1 = poseNamed(f, at, k1.pose, m.skeleton);
    double u = rt::applyEase(k0.ease, double(t - k0.t) / double(t1 - k0.t));
    std::vector<BoneOffset> out(p0.bones.size());
    for (std::size_t b = 0; b < out.size(); ++b) {
        auto& a = p0.bones[b];
        auto& c = p1.bones[b];
        // Rotation is mixed as a plain number, not by the shorter way round: halfway from 350 to
        // 10 is 180.
        auto mix = [u](double x, double y) { return x + (y - x) * u; };
        // The child frame is a whole number that cannot be blended, so the earlier key's stays
        // until the next key is reached.
        out[b] = {mix(a.x, c.x),   mix(a.y, c.y),         mix(a.r, c.r), mix(a.sx, c.sx),
                  mix(a.sy, c.sy), mix(a.alpha, c.alpha), a.frame};
    }
    return out;
}

// Works in three passes: the stretches are read and checked, every frame gets one set of bone
// offsets, then each part's bone chain is multiplied out frame by frame into keys.
void Puppets::rig(const SourceFile& f, const pugi::xml_node& n, ClipBuilder& cb) const {
    std::string skName = n.attribute("skeleton").as_string();
    auto skIt = skeletons.find(skName);
    if (skIt == skeletons.end())
        f.fail(n, "no skeleton '" + skName + "'");
    const Skeleton& sk = skIt->second;

    // Either motion or pose is set, and motion wins if the node has both. They point into the
    // puppet maps, which stay unchanged during baking.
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
        // Without from= a stretch follows the one before it in the document, and the first starts
        // at frame 1.
        st.from = s.attribute("from") ? whole(f, s, "from", 1) : next;
        if (s.attribute("to")) {
            st.to = whole(f, s, "to", st.from);
        } else if (s.attribute("length")) {
            // Both ends are included, so from 5 with length 10 ends at 14.
            st.to = st.from + whole(f, s, "length", 1) - 1;
        } else {
            f.fail(s, "a stretch needs to= or length=");
        }
        if (st.from < 1 || st.to < st.from)
            f.fail(s, "bad stretch frames");
        for (auto& o : stretches) {
            // Two closed ranges overlap when each starts no later than the other ends; 1 to 10 and
            // 10 to 12 clash on frame 10.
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
    // Zero or no frames= takes the length from what has been read so far. A larger number leaves
    // extra frames at the end.
    int frames = whole(f, n, "frames", 0);
    if (frames && frames < cb.maxFrame)
        f.fail(n, "frames=" + std::to_string(frames) + " is less than the stretches need");
    if (!frames)
        frames = cb.maxFrame;

    // Bone offsets for every frame.
    std::vector<std::vector<BoneOffset>> perFrame(static_cast<std::size_t>(frames) + 1);
    // Default offsets add nothing and scale by 1, so a frame that no stretch covers shows the
    // skeleton as it was defined.
    std::vector<BoneOffset> rest(sk.bones.size());
    for (int fr = 1; fr <= frames; ++fr) {
        perFrame[static_cast<std::size_t>(fr)] = rest;
        for (auto& st : stretches) {
            if (fr < st.from || fr > st.to)
                continue;
            // Motion time starts at 0 on the stretch's first frame, whatever frame of the clip
            // that is.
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
            // scale= only supplies the default for both axes: scale 2 with scaleX 3 gives 3 across
            // and 2 down.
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
                // The walk goes from the bone up to the root, whose parent is -1, so the product
                // below reads the chain backwards to start at the root.
                for (int b = bone; b >= 0; b = sk.bones[static_cast<std::size_t>(b)].parent)
                    chain.push_back(b);
                rt::Matrix m;
                for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                    const Bone& bn = sk.bones[static_cast<std::size_t>(*it)];
                    const BoneOffset& o = offs[static_cast<std::size_t>(*it)];
                    // Offsets of position and rotation add to the bone's own, while scales
                    // multiply: rotation 30 with offset 15 gives 45, scale 2 with offset 0.5 gives
                    // 1.
                    m = m * rt::Matrix::fromProps(bn.x + o.x, bn.y + o.y, bn.sx * o.sx, bn.sy * o.sy, bn.r + o.r);
                }
                // The part's own placement comes last, which makes its x, y, scale and rotation
                // relative to the bone.
                m = m * partM;
                Key k;
                k.frame = fr;
                // Each frame has its own key, so nothing is left to blend between them.
                k.ease = Ease::step;
                k.pose.x = m.tx;
                k.pose.y = m.ty;
                k.pose.scaleX = std::hypot(m.a, m.b);
                k.pose.rotation = std::atan2(m.b, m.a) * 180.0 / M_PI;
                // The determinant over scaleX keeps the sign of a mirrored part: a = -1, d = 1
                // with b and c zero becomes scaleX 1, rotation 180 and scaleY -1. A zero scaleX
                // would divide by zero.
                k.pose.scaleY = k.pose.scaleX > 0 ? (m.a * m.d - m.b * m.c) / k.pose.scaleX : 0;
                // Alpha comes from the part's own bone alone; it is not multiplied down the chain
                // as the matrices are.
                k.pose.alpha = offs[static_cast<std::size_t>(bone)].alpha;
                int cf = offs[static_cast<std::size_t>(bone)].frame;
                // A jump lands on a stretch's first frame, so the part's frame is sent there as well.
                if (cf && (cf != lastChildFrame || stretchStarts.count(fr)))
                    k.childFrame = cf;
                // Zero is remembered too, so frames 3, 3, 0, 3 inside one stretch send 3 at the
                // first and again at the fourth.
                lastChildFrame = cf;
                pl.keys.push_back(k);
            }
            cb.sym.placements.push_back(std::move(pl));
        } else if (tag == "place" || tag == "strip" || tag == "shape" || tag == "text") {
            // The default span runs from frame 1 to the end of the timeline.
            cb.placement(c, {}, {}, "");
        } else if (tag == "do") {
            cb.action(c);
        } else if (tag == "frame" || tag == "repeat") {
            f.fail(c, "<" + tag + "> is not used in a rig; place such children in a clip");
        } else if (tag != "label" && tag != "stretch" && c.type() == pugi::node_element) {
            f.fail(c, "unknown element '" + tag + "' in a rig");
        }
    }
    // Stretch labels and plain labels were gathered separately. The stable sort puts them in frame
    // order and keeps the order of adding within one frame.
    std::stable_sort(cb.sym.labels.begin(), cb.sym.labels.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
    // An explicit frames= may go past the last stretch, and finish must see the full length.
    cb.maxFrame = std::max(cb.maxFrame, frames);
    cb.finish(n);
}

}  // namespace qm::platform::loading
