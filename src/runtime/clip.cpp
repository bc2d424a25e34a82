#include <algorithm>
#include <cctype>

#include "runtime/display.h"
#include "runtime/runtime.h"

namespace qm::rt {

Clip::Clip(Runtime& rt, const ClipSymbol* sym) : DisplayObject(rt, Kind::clip), symbol_(sym) {
    playing_ = sym && sym->autoplay;
}

std::string Clip::currentLabel() const {
    return symbol_ ? symbol_->currentLabel(frame_) : std::string();
}

bool Clip::hasLabel(const std::string& label) const {
    return symbol_ && symbol_->labelFrame(label).has_value();
}

void Clip::start() {
    if (frame_ != 0)
        return;
    enterFrame(1, true);
}

int Clip::resolve(const std::string& labelOrFrame) {
    if (!labelOrFrame.empty() &&
        std::all_of(labelOrFrame.begin(), labelOrFrame.end(), [](unsigned char c) { return std::isdigit(c); })) {
        return std::stoi(labelOrFrame);
    }
    if (symbol_) {
        if (auto f = symbol_->labelFrame(labelOrFrame))
            return *f;
    }
    rt_.fault("no label '" + labelOrFrame + "' on '" + symbolName() + "' at '" + path() + "'");
    return -1;
}

void Clip::gotoAndStop(int frame) {
    setPlaying(false);
    timeline_.frame = false;
    int f = std::clamp(frame, 1, totalFrames());
    if (f != frame_)
        enterFrame(f, true);
}

void Clip::gotoAndPlay(int frame) {
    setPlaying(true);
    timeline_.frame = false;
    int f = std::clamp(frame, 1, totalFrames());
    if (f != frame_)
        enterFrame(f, true);
}

void Clip::gotoAndStop(const std::string& label) {
    int f = resolve(label);
    if (f > 0)
        gotoAndStop(f);
}

void Clip::gotoAndPlay(const std::string& label) {
    int f = resolve(label);
    if (f > 0)
        gotoAndPlay(f);
}

void Clip::nextFrame() {
    gotoAndStop(frame_ + 1);
}
void Clip::prevFrame() {
    gotoAndStop(frame_ - 1);
}

void Clip::addFrameScript(int frame, std::function<void(Clip&)> fn) {
    ownScripts_.emplace_back(frame, std::make_shared<std::function<void(Clip&)>>(std::move(fn)));
}

void Clip::noteMotion() {
    if (listedIn_ == rt_.listing_)
        rt_.moving_[listedAt_] = playing_ && frame_ != 0;
}

void Clip::advance() {
    if (!playing_ || frame_ == 0)
        return;
    int n = totalFrames();
    if (n <= 1)
        return;
    enterFrame(frame_ == n ? 1 : frame_ + 1, false);
}

void Clip::enterFrame(int target, bool /*fromJump*/) {
    auto keep = std::static_pointer_cast<Clip>(shared_from_this());
    int from = frame_;
    frame_ = target;
    noteMotion();
    std::vector<std::shared_ptr<Clip>> created;
    syncChildren(from, target, created);
    for (auto& c : created)
        c->start();
    runScripts(target);
}

void Clip::syncChildren(int from, int target, std::vector<std::shared_ptr<Clip>>& created) {
    if (!symbol_)
        return;
    // One frame on, to a frame where the timeline brings, takes and moves nothing, with the children as the
    // last sync left them: there is nothing to do.
    if (from == target - 1 && syncedWhole_ && syncedEdits_ == childEdits_ && symbol_->stillAt(target))
        return;
    bool whole = true;
    const auto& pls = symbol_->placements;
    const auto& spans = symbol_->spans();
    // Children whose span the frame has left go away.
    for (std::size_t i = children_.size(); i-- > 0;) {
        DisplayObject& c = *children_[i];
        if (c.placementId_ < 0)
            continue;
        const PlacementSpan& sp = spans[static_cast<std::size_t>(c.placementId_)];
        if (target < sp.first || target > sp.last)
            removeChild(c);
    }
    // The timeline's children by placement (the last one, should two share it), found in one pass.
    // Most timelines have few placements: their table lives on the stack.
    constexpr std::size_t kOnStack = 64;
    DisplayObject* onStack[kOnStack];
    std::vector<DisplayObject*> onHeap;
    DisplayObject** byPlacement = onStack;
    if (pls.size() > kOnStack) {
        onHeap.resize(pls.size());
        byPlacement = onHeap.data();
    }
    auto index = [&] {
        std::fill(byPlacement, byPlacement + pls.size(), nullptr);
        for (auto& c : children_) {
            if (c->placementId_ >= 0 && static_cast<std::size_t>(c->placementId_) < pls.size())
                byPlacement[static_cast<std::size_t>(c->placementId_)] = c.get();
        }
    };
    index();
    for (std::size_t id = 0; id < pls.size(); ++id) {
        const PlacementSpan& sp = spans[id];
        if (target < sp.first || target > sp.last)
            continue;
        DisplayObject* live = byPlacement[id];
        bool isNew = !live;
        if (isNew) {
            // A new child goes in after the last one of an earlier placement.
            std::size_t pos = 0;
            for (std::size_t i = 0; i < children_.size(); ++i) {
                int cid = children_[i]->placementId_;
                if (cid >= 0 && cid < static_cast<int>(id))
                    pos = i + 1;
            }
            ObjectPtr obj = rt_.makeFromPlacement(pls[id]);
            addChildAt(obj, pos);
            obj->placementId_ = static_cast<int>(id);
            live = obj.get();
            if (obj->kind() == Kind::clip)
                created.push_back(std::static_pointer_cast<Clip>(obj));
            byPlacement[id] = live;
        }
        // A still placement's child keeps the pose it was given when it came: the timeline's properties change
        // only by the timeline, as code that sets one takes it over.
        bool moves = isNew || sp.keyCount > 1;
        std::size_t upTo = 0;
        if (moves) {
            upTo = keysUpTo(sp.keys, sp.keyCount, target, live->keyHint_);
            live->applyTimelinePose(poseAfter(sp.keys, sp.keyCount, upTo, target));
        }
        if (!sp.sendsFrames || live->kind() != Kind::clip || !live->timeline_.frame)
            continue;
        if (!moves)
            upTo = keysUpTo(sp.keys, sp.keyCount, target, live->keyHint_);
        // A key on this frame sends a clip child to a frame; a new child takes the last such key before.
        // Looked for from the last key at or before the frame back: a child already there takes only a key
        // on this very frame.
        int childFrame = 0;
        for (const Key* k = sp.keys + upTo; k != sp.keys;) {
            --k;
            if (!isNew && k->frame != target)
                break;
            if (k->childFrame > 0) {
                childFrame = k->childFrame;
                break;
            }
        }
        if (childFrame > 0) {
            auto& cl = static_cast<Clip&>(*live);
            cl.start();
            cl.gotoAndStop(childFrame);
            cl.timeline_.frame = true;  // still the timeline's to set
            index();                    // the child's scripts may have changed this clip's children
            whole = false;
        }
    }
    syncedEdits_ = childEdits_;
    syncedWhole_ = whole;
}

void Clip::runScripts(int frame) {
    if (inScript_) {
        pendingScripts_.push_back(frame);
        return;
    }
    runScriptsNow(frame);
    while (!pendingScripts_.empty()) {
        int next = pendingScripts_.front();
        pendingScripts_.erase(pendingScripts_.begin());
        // A script queued behind a running one is skipped when a later jump has moved the clip on.
        if (next == frame_)
            runScriptsNow(next);
    }
}

void Clip::runScriptsNow(int frame) {
    if (!symbol_)
        return;
    // Most frames of most clips have nothing to run: that is found before anything is held.
    const std::vector<FrameAction>* acts = nullptr;
    if (!symbol_->actions.empty()) {
        if (auto it = symbol_->actions.find(frame); it != symbol_->actions.end())
            acts = &it->second;
    }
    if (boundAsOf_ != rt_.bindings_) {
        bound_ = rt_.boundScriptsOf(*symbol_);
        boundAsOf_ = rt_.bindings_;
    }
    const std::vector<ScriptFn>* boundHere = nullptr;
    if (bound_) {
        if (auto it = bound_->find(frame); it != bound_->end())
            boundHere = &it->second;
    }
    bool ownHere = std::any_of(ownScripts_.begin(), ownScripts_.end(), [&](const auto& s) { return s.first == frame; });
    if (!acts && !boundHere && !ownHere)
        return;
    auto keep = std::static_pointer_cast<Clip>(shared_from_this());
    inScript_ = true;
    if (acts) {
        for (const FrameAction& a : *acts) {
            switch (a.kind) {
                case FrameAction::Kind::stop:
                    setPlaying(false);
                    break;
                case FrameAction::Kind::play:
                    setPlaying(true);
                    break;
                case FrameAction::Kind::gotoAndPlay:
                case FrameAction::Kind::gotoAndStop:
                    // The clip's own timeline jumps: the parent keeps its say over the clip's frame.
                    if (int f = resolve(a.target); f > 0) {
                        setPlaying(a.kind == FrameAction::Kind::gotoAndPlay);
                        f = std::clamp(f, 1, totalFrames());
                        if (f != frame_)
                            enterFrame(f, true);
                    }
                    break;
                case FrameAction::Kind::call:
                    if (const ScriptFn* fn = rt_.call(a.target)) {
                        ScriptFn copy = *fn;
                        copy(*this);
                    } else {
                        rt_.fault("no script '" + a.target + "' for '" + symbol_->name + "' frame " +
                                  std::to_string(frame));
                    }
                    break;
            }
        }
    }
    // The file's actions may have bound scripts or jumped away: the bound ones are looked up again.
    if (boundAsOf_ != rt_.bindings_) {
        bound_ = rt_.boundScriptsOf(*symbol_);
        boundAsOf_ = rt_.bindings_;
    }
    if (const auto* frames = bound_) {
        if (auto bound = frames->find(frame); bound != frames->end()) {
            auto copy = bound->second;
            for (auto& fn : copy)
                fn(*this);
        }
    }
    if (!ownScripts_.empty()) {
        auto own = ownScripts_;
        for (auto& [f, fn] : own) {
            if (f == frame)
                (*fn)(*this);
        }
    }
    inScript_ = false;
}

}  // namespace qm::rt
