/*
 * Does the arithmetic on timeline definitions: where a child stands on a frame, which frames
 * change nothing, what a hit shape covers and which label is in force. A pose takes two steps:
 * keysUpTo counts the keys at or before the frame, then poseAfter blends the two keys around that
 * count through applyEase. A caller can keep the count between frames, while Placement::poseAt
 * starts afresh on each call. ClipSymbol builds its packed spans and its table of still frames
 * together, comparing poses from poseAt. The counting relies on keys being sorted by frame.
 */
#include "runtime/symbol.h"

#include <algorithm>
#include <cmath>

namespace qm::rt {

double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
        case Ease::linear:
            return t;
        case Ease::in:
            return t * t;
        case Ease::out:
            return 1 - (1 - t) * (1 - t);
        // Two parabolas that meet at the middle: 0.25 gives 0.125, 0.5 gives 0.5 and 0.75 gives
        // 0.875.
        case Ease::inOut:
            return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::step:
            return 0;
    }
    return t;
}

Rect ShapePart::bounds() const {
    switch (kind) {
        case Kind::rect:
            if (points.size() < 2)
                return {};
            return {points[0].x, points[0].y, points[1].x, points[1].y};
        case Kind::ellipse:
            if (points.size() < 2)
                return {};
            // Centre (50, 40) with radii (20, 10) gives the box at (30, 30), 40 wide and 20 high.
            return {points[0].x - points[1].x, points[0].y - points[1].y, 2 * points[1].x, 2 * points[1].y};
        case Kind::polygon: {
            if (points.empty())
                return {};
            double x0 = points[0].x, x1 = x0, y0 = points[0].y, y1 = y0;
            for (auto& p : points) {
                x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
            }
            return {x0, y0, x1 - x0, y1 - y0};
        }
    }
    return {};
}

bool ShapePart::contains(Point p) const {
    switch (kind) {
        case Kind::rect:
            return bounds().contains(p);
        case Kind::ellipse: {
            // Written as "not above zero" so that a NaN radius is turned away too; both radii
            // divide below.
            if (points.size() < 2 || !(points[1].x > 0) || !(points[1].y > 0))
                return false;
            double dx = (p.x - points[0].x) / points[1].x, dy = (p.y - points[0].y) / points[1].y;
            return dx * dx + dy * dy <= 1;
        }
        case Kind::polygon: {
            // Even-odd rule.
            bool in = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point &a = points[i], &b = points[j];
                // The first test passes only when the edge's ends lie on different sides of the
                // point's height, so b.y - a.y cannot be zero in the division. Comparing with > on
                // both ends counts a corner shared by two edges once when the outline passes
                // through it.
                if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        }
    }
    return false;
}

const Key* Placement::keyAt(int frame) const {
    for (auto& k : keys) {
        if (k.frame == frame)
            return &k;
    }
    return nullptr;
}

std::size_t keysUpTo(const Key* keys, std::size_t count, int frame, std::uint32_t& hint) {
    // True when the count splits the list exactly at the frame. The size check comes first because
    // a hint may be left from a longer list. With keys at 1, 10 and 20, frame 10 and hint 1, the
    // count 1 fails and 2 fits. Of several keys on one frame, the last one counts.
    auto fits = [&](std::size_t upTo) {
        return upTo <= count && (upTo == 0 || keys[upTo - 1].frame <= frame) &&
               (upTo == count || keys[upTo].frame > frame);
    };
    std::size_t found;
    if (fits(hint))
        found = hint;
    else if (fits(std::size_t{hint} + 1))
        found = std::size_t{hint} + 1;
    else
        found = static_cast<std::size_t>(
            std::upper_bound(keys, keys + count, frame, [](int f, const Key& k) { return f < k.frame; }) - keys);
    hint = static_cast<std::uint32_t>(found);
    return found;
}

Pose poseAfter(const Key* keys, std::size_t count, std::size_t upTo, int frame) {
    if (count == 0)
        return {};
    // The last key at or before the frame, and the one after it.
    if (upTo == 0)
        return keys[0].pose;
    const Key& k0 = keys[upTo - 1];
    // Equal frames would make the division below 0 / 0 or worse. Otherwise, keys at 10 and 20 with
    // x 100 and 200 give x 150 on frame 15 when linear, and 125 with Ease::in.
    if (upTo == count || k0.ease == Ease::step || keys[upTo].frame == k0.frame)
        return k0.pose;
    const Key& k1 = keys[upTo];
    double t = applyEase(k0.ease, double(frame - k0.frame) / double(k1.frame - k0.frame));
    auto mix = [t](double a, double b) { return a + (b - a) * t; };
    Pose p;
    p.x = mix(k0.pose.x, k1.pose.x);
    p.y = mix(k0.pose.y, k1.pose.y);
    p.scaleX = mix(k0.pose.scaleX, k1.pose.scaleX);
    p.scaleY = mix(k0.pose.scaleY, k1.pose.scaleY);
    // Degrees mix as plain numbers, so keys of 0 and 720 make two full turns.
    p.rotation = mix(k0.pose.rotation, k1.pose.rotation);
    p.alpha = mix(k0.pose.alpha, k1.pose.alpha);
    return p;
}

Pose Placement::poseAt(int frame) const {
    if (keys.size() == 1)
        return keys.front().pose;  // a still placement
    std::uint32_t hint = 0;
    return poseAfter(keys.data(), keys.size(), keysUpTo(keys.data(), keys.size(), frame, hint), frame);
}

void ClipSymbol::index() const {
    // The table is taken as current while the placements keep their address and number; changing
    // keys in place does not trigger a rebuild.
    if (spansOf_ == placements.data() && spans_.size() == placements.size())
        return;
    spans_.clear();
    spans_.reserve(placements.size());
    for (const Placement& pl : placements) {
        bool sends = std::any_of(pl.keys.begin(), pl.keys.end(), [](const Key& k) { return k.childFrame > 0; });
        spans_.push_back({pl.first, pl.last, pl.keys.data(), static_cast<std::uint32_t>(pl.keys.size()), sends});
    }
    auto same = [](const Pose& a, const Pose& b) {
        return a.x == b.x && a.y == b.y && a.scaleX == b.scaleX && a.scaleY == b.scaleY && a.rotation == b.rotation &&
               a.alpha == b.alpha;
    };
    // Indexed by frame, so slot 0 is filler. Each frame starts as still and is struck out when
    // something is found to happen on it.
    still_.assign(static_cast<std::size_t>(std::max(frames, 0)) + 1, true);
    still_[0] = false;
    if (frames >= 1)
        still_[1] = false;
    for (const Placement& pl : placements) {
        if (pl.first >= 1 && pl.first <= frames)
            still_[static_cast<std::size_t>(pl.first)] = false;  // its child comes
        if (pl.last + 1 >= 1 && pl.last + 1 <= frames)
            still_[static_cast<std::size_t>(pl.last + 1)] = false;  // its child goes
        for (const Key& k : pl.keys) {
            if (k.childFrame > 0 && k.frame >= 1 && k.frame <= frames)
                still_[static_cast<std::size_t>(k.frame)] = false;
        }
        if (pl.keys.size() < 2)
            continue;
        // The arrival frame is already struck out, so comparison starts one later, and f - 1 is
        // still inside the span.
        for (int f = std::max(pl.first + 1, 2); f <= std::min(pl.last, frames); ++f) {
            if (still_[static_cast<std::size_t>(f)] && !same(pl.poseAt(f), pl.poseAt(f - 1)))
                still_[static_cast<std::size_t>(f)] = false;
        }
    }
    spansOf_ = placements.data();
}

const std::vector<PlacementSpan>& ClipSymbol::spans() const {
    index();
    return spans_;
}

bool ClipSymbol::stillAt(int frame) const {
    index();
    return frame >= 1 && static_cast<std::size_t>(frame) < still_.size() && still_[static_cast<std::size_t>(frame)];
}

std::optional<int> ClipSymbol::labelFrame(const std::string& label) const {
    for (auto& l : labels) {
        if (l.name == label)
            return l.frame;
    }
    return std::nullopt;
}

std::string ClipSymbol::currentLabel(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (auto& l : labels) {
        // Labels need no order here; of two on the same frame the later in the list wins, whereas
        // labelFrame returns the first with a matching name. Before the first label the result is
        // empty.
        if (l.frame <= frame && l.frame >= bestFrame)
            best = l.name, bestFrame = l.frame;
    }
    return best;
}

const ClipSymbol* Library::clip(const std::string& name) const {
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : it->second.get();
}

const PictureSymbol* Library::picture(const std::string& name) const {
    auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : it->second.get();
}

std::string withBreaks(const std::string& written) {
    std::string out;
    for (std::size_t i = 0; i < written.size(); ++i) {
        // Two written characters become one, and a lone backslash at the end is kept as it is.
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += written[i];
        }
    }
    return out;
}

}  // namespace qm::rt
