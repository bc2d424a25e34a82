// What the renderer makes ahead: the pictures and text of a screen to come, pictures waiting transparent on the
// stage, and a picture's copy at a new scale while a nearby one stands in. Pictures are made on the maker's
// threads and put into textures a few a frame; text is made here, within the frame's budget.

#include "platform/maker.h"
#include "platform/sprite.h"

#include <SDL.h>

#include <cmath>
#include <functional>
#include <optional>

namespace qm::platform {

// Only queues what one frame of a clip shows; the making happens later, in warmSome. When the clip
// is unknown, frame stays 0, so the test further down also keeps the null clip from being
// dereferenced.
void SdlRenderer::warmUp(const rt::Library& lib, const std::string& clipSymbol, const std::string& label,
                         const rt::Matrix& placed) {
    const rt::ClipSymbol* clip = lib.clip(clipSymbol);
    int frame = 0;
    if (clip) {
        frame = clip->labelFrame(label).value_or(0);
        // A label the clip does not know may still be a plain frame number: "12" means frame 12,
        // while "12b" leaves the frame at 0 and nothing is queued.
        if (!frame && !label.empty() && label.find_first_not_of("0123456789") == std::string::npos)
            frame = std::stoi(label);
    }
    if (frame < 1)
        return;
    collectWarm(lib, *clip, frame, view_ * placed, 0, false);
}

// Walks the clip as it stands at the given frame. The matrix already maps the clip's own units to
// the screen, and depth 0 marks the clip that was asked for. Pictures and text go into queues;
// nested clips are walked by recursion.
void SdlRenderer::collectWarm(const rt::Library& lib, const rt::ClipSymbol& clip, int frame, const rt::Matrix& m,
                              int depth, bool tinted) {
    // Clips nested deeper than this are left out, which also ends the walk if a clip contains
    // itself.
    if (depth > 32)
        return;
    for (const rt::Placement& pl : clip.placements) {
        if (frame < pl.first || frame > pl.last || !pl.visible)
            continue;
        rt::Pose pose = pl.poseAt(frame);
        rt::Matrix local = m * rt::Matrix::fromProps(pose.x, pose.y, pose.scaleX, pose.scaleY, pose.rotation);
        // A tint on a clip colours everything inside it, so the flag is handed down and never
        // cleared on the way.
        const bool underTint = tinted || (pl.color && !pl.color->identity());
        switch (pl.kind) {
            case rt::PlacementKind::picture:
            case rt::PlacementKind::strip: {
                auto it = lib.pictures.find(pl.symbol);
                if (it == lib.pictures.end())
                    break;
                auto queue = [&](double scale) {
                    WarmPicture job;
                    job.picture = it->second, job.tile = pl.kind == rt::PlacementKind::strip;
                    job.scale = scale;
                    job.tinted = underTint;
                    warmPictures_.push_back(std::move(job));
                };
                queue(screenScale(local));
                // Nested clips are queued at their present scale only; their own timelines are not
                // followed.
                if (depth > 0)
                    break;
                // The asked clip's own pictures that grow or shrink over its timeline: every half-octave
                // step they pass through, as pictureSprite keys them.
                double lastStep = std::log2(screenScale(local)) * 2;
                for (std::size_t k = 0; k < pl.keys.size(); ++k) {
                    const rt::Pose& kp = pl.keys[k].pose;
                    double on = screenScale(m * rt::Matrix::fromProps(kp.x, kp.y, kp.scaleX, kp.scaleY, kp.rotation));
                    if (!(on > 0))
                        continue;
                    double step = std::log2(on) * 2;
                    if (k > 0) {
                        // The small margin keeps both ends out of the loop, as they are queued on
                        // their own. Going from scale 1 to 2 is step 0 to 2: only st = 1 is queued
                        // here, as scale 1.414, and the test below then queues 2 itself.
                        for (int st = static_cast<int>(std::ceil(std::min(lastStep, step) + 1e-6));
                             st < std::max(lastStep, step) - 1e-6; ++st)
                            queue(std::exp2(st / 2.0));
                    }
                    if (std::abs(step - lastStep) > 1e-6)
                        queue(on);
                    lastStep = step;
                }
                break;
            }
            case rt::PlacementKind::text:
                if (!pl.text.empty()) {
                    WarmText job;
                    job.text = pl.text, job.format = pl.format, job.width = pl.width, job.height = pl.height;
                    job.wordWrap = pl.wordWrap, job.scale = textScale(screenScale(local));
                    warmTextQueue_.push_back(std::move(job));
                }
                break;
            case rt::PlacementKind::clip:
                if (const rt::ClipSymbol* child = lib.clip(pl.symbol)) {
                    // A nested clip is collected at the frame its first key starts it on, or at
                    // frame 1 if that key names none.
                    const rt::Key* first = pl.keyAt(pl.first);
                    int childFrame = first && first->childFrame > 0 ? first->childFrame : 1;
                    collectWarm(lib, *child, childFrame, local, depth + 1, underTint);
                }
                break;
            case rt::PlacementKind::shape:
                break;
        }
    }
}

// Turns queued pictures into orders for the maker. Jobs whose ink is not measured yet are moved to
// the front of the list and tried again on the next call; the others leave the list here,
// including those that would draw nothing.
void SdlRenderer::handOver() {
    std::size_t kept = 0;
    for (WarmPicture& job : warmPictures_) {
        const rt::PictureSymbol& sym = *job.picture;
        std::optional<rt::Rect> ink = inkOrMeasure(sym);
        if (!ink) {
            warmPictures_[kept++] = std::move(job);
            continue;
        }
        double unit = std::abs(sym.scale);
        if (ink->empty() || !(unit > 0) || !(job.scale > 0))
            continue;
        int step = scaleStep(sym, *ink, job.scale);
        // One there already is expected again: the costly among those are kept first.
        Sprite* have = nullptr;
        std::string key;
        // A picture at the wanted step will do in whatever state it is. One or two half-octaves
        // larger, it counts only if it was not itself made ahead. For step 4 the scales tried are
        // 4, 5.66 and 8. The loop ends before key is rewritten, so key still names the picture
        // that was found.
        for (int st = step; st <= step + 2 && !have; ++st) {
            key = pictureKey(sym, job.tile, st);
            auto it = pictures_.find(key);
            if (it != pictures_.end() && (st == step || !it->second->ahead))
                have = it->second.get();
        }
        if (have) {
            have->expected = true;
            if (job.tinted)
                handSilhouette(*have, key);
        } else {
            handToMaker(sym, step, job.tile);
        }
    }
    warmPictures_.resize(kept);
}

// Gives the ink extent if it is known; otherwise it orders a measuring and returns nothing, so the
// caller has to ask again on a later frame.
std::optional<rt::Rect> SdlRenderer::inkOrMeasure(const rt::PictureSymbol& sym) {
    std::optional<rt::Rect> ink = art_.knownInkExtent(sym.file, sym.element);
    if (ink)
        return ink;
    // The file is read and the picture measured on the maker's thread.
    if (!maker_)
        maker_ = std::make_unique<PictureMaker>();
    // The job runs later on another thread, so it takes its own copies of the names. It reaches
    // the art through a plain pointer, so the art must outlive the job.
    SvgArt* art = &art_;
    std::string file = sym.file, element = sym.element;
    // The result that counts is the extent the art stores for itself. The empty Made comes back
    // under a '?' key that handed_ does not hold, so adopt drops it.
    maker_->add('?' + file + '#' + element, [art, file, element] {
        art->inkExtent(file, element);
        return Made{};
    });
    return std::nullopt;
}

void SdlRenderer::handToMaker(const rt::PictureSymbol& sym, int step, bool tile) {
    std::string key = pictureKey(sym, tile, step);
    if (!maker_)
        maker_ = std::make_unique<PictureMaker>();
    // A picture already on order is not ordered twice; adopt erases the entry once the result has
    // arrived.
    if (handed_.count(key))
        return;
    auto remake = remakeOf(sym, step, tile);
    bool premultiplied = premultiplied_;
    bool soft = sym.soft;
    // The job holds copies of all it needs and touches no member of the renderer while it runs on
    // the maker's thread. Its copy of remake is taken before the original is moved into handed_
    // below.
    maker_->add(key, [remake, premultiplied, soft] { return make(remake, premultiplied, soft); });
    handed_[key] = {std::move(remake), sym.soft};
}

// Takes in one finished job. The first character of the key tells the kinds apart: '~' is a tint,
// '!' a silhouette, and the rest are looked up in handed_.
void SdlRenderer::adopt(const std::string& key, Made made) {
    if (key[0] == '~') {
        adoptTint(key, std::move(made));
        return;
    }
    if (key[0] == '!') {
        // A silhouette, for the picture if it is still there and still wants it.
        auto it = pictures_.find(key.substr(1));
        // The picture may have been replaced, or may have asked for another silhouette since; the
        // stored job key shows whether this one is still the one it waits for.
        if (it != pictures_.end() && it->second->silhouetteJob == key)
            attachSilhouette(*it->second, std::move(made));
        return;
    }
    auto remake = handed_.find(key);
    if (remake == handed_.end())
        return;  // a measuring, or one that was needed before it was done
    // If the picture has come into being by other means meanwhile, that one stays and the new
    // raster is dropped. The order is erased in both cases.
    if (!pictures_.count(key)) {
        auto s = std::make_unique<Sprite>();
        s->ahead = true;
        s->remake = std::move(remake->second.remake);
        s->soft = remake->second.soft;
        // Costly means slow to make yet not too big to keep, at four bytes a pixel: 1000 by 1000
        // counts as 4,000,000. This must be worked out before upload, which is given made by move.
        s->costly = made.ms >= kCostlyMs && made.raster.pixels.size() * 4 <= kCostlyLargest;
        upload(*s, std::move(made));
        s->used = now_;
        pictures_[key] = std::move(s);
    }
    handed_.erase(remake);
}

// Measured pictures are ordered even on a busy frame, since the maker's threads do that work; only
// textures and text wait for a quieter one.
void SdlRenderer::warmSome(double budgetMs) {
    // A frame that has just made pictures of its own has had its share of time.
    bool busy = madeInFrame_ > 0;
    madeInFrame_ = 0;
    if (!warmPictures_.empty())
        handOver();
    if (busy)
        return;
    // Pictures made on the maker's thread go into textures, and text is made here, until the budget is spent.
    const Uint64 start = SDL_GetPerformanceCounter();
    const double perMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000;
    // The clock is read after each item, so at least one is handled whatever the budget, and the
    // last may run past it. Finished pictures go before text.
    do {
        if (auto done = maker_ ? maker_->takeDone() : std::nullopt) {
            adopt(done->first, std::move(done->second));
        } else if (warmTextNext_ < warmTextQueue_.size()) {
            WarmText& job = warmTextQueue_[warmTextNext_++];
            std::string key = textKey(job.text, job.format, job.width, job.height, job.wordWrap, job.scale);
            if (!warmTexts_.count(key))
                warmTexts_[key] = makeText(job.text, job.format, job.width, job.height, job.wordWrap, job.scale);
        } else {
            break;
        }
    } while ((SDL_GetPerformanceCounter() - start) / perMs < budgetMs);
    // Work done in this loop must not make the next call believe that the frame was busy.
    madeInFrame_ = 0;
    // The queue is read by index and emptied only once it is used up, so a call that runs out of
    // budget goes on from the same place next time.
    if (warmTextNext_ >= warmTextQueue_.size()) {
        warmTextQueue_.clear();
        warmTextNext_ = 0;
    }
}

namespace {

// Walks the stage as drawing does, and only notes the pictures.
class Gatherer : public rt::Renderer {
  public:
    // The last argument of the callback says whether the picture is a strip, which is drawn as a
    // tile.
    explicit Gatherer(std::function<void(const rt::PictureSymbol&, const rt::Matrix&, bool)> note)
        : note_(std::move(note)) {}
    void drawPicture(const rt::Picture& p, const rt::Matrix& m, const rt::ColorTransform&) override {
        note_(p.symbol(), m, false);
    }
    void drawStrip(const rt::Strip& s, const rt::Matrix& m, const rt::ColorTransform&) override {
        note_(s.symbol(), m, true);
    }
    // Shapes and text are passed over, as only pictures are handed to the maker.
    void drawShape(const rt::Shape&, const rt::Matrix&, const rt::ColorTransform&) override {}
    void drawText(const rt::TextField&, const rt::Matrix&, const rt::ColorTransform&) override {}

  private:
    std::function<void(const rt::PictureSymbol&, const rt::Matrix&, bool)> note_;
};

}  // namespace

// Runs only while no picture exists at all. It renders the stage once without drawing, to learn
// which pictures the frame needs, and orders them all before the real drawing asks for them one by
// one.
void SdlRenderer::handOverFrame(rt::Runtime& rt) {
    if (!pictures_.empty() || redrawing_)
        return;
    struct Drawn {
        const rt::PictureSymbol* sym;
        int step;
        bool tile;
        double pixels;
    };
    std::vector<Drawn> drawn;
    Gatherer gatherer([&](const rt::PictureSymbol& sym, const rt::Matrix& m, bool tile) {
        rt::Matrix full = view_ * m;
        if (!tile && farLargePicture(sym, full))
            return;
        // Measured on this thread, unlike in handOver, because the step and the size are needed at
        // once for the sorting.
        rt::Rect ink = art_.inkExtent(sym.file, sym.element);
        double unit = std::abs(sym.scale), onScreen = screenScale(full);
        if (ink.empty() || !(unit > 0) || !(onScreen > 0))
            return;
        int step = scaleStep(sym, ink, onScreen);
        // The size the raster will have: ink of 100 by 50 at unit scale 1 and step 2 gives k = 2,
        // so 200 by 100, or 20,000 pixels.
        double k = std::exp2(step / 2.0) * unit;
        drawn.push_back({&sym, step, tile, ink.w * k * ink.h * k});
    });
    rt.render(gatherer);
    // The largest first, so the threads start on those while this one comes to the small ones.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Drawn& a, const Drawn& b) { return a.pixels > b.pixels; });
    // A picture that is on the stage several times at one step is listed several times;
    // handToMaker lets only the first through.
    for (const Drawn& d : drawn)
        handToMaker(*d.sym, d.step, d.tile);
}

// Sees to it that a picture not yet visible will be ready when it appears. The first call may only
// start the measuring, and a later one then places the order.
void SdlRenderer::hiddenPicture(const rt::Picture& p, const rt::Matrix& m) {
    if (!standIns_ || redrawing_)
        return;
    rt::Matrix full = view_ * m;
    const rt::PictureSymbol& sym = p.symbol();
    std::optional<rt::Rect> ink = inkOrMeasure(sym);
    double unit = std::abs(sym.scale), onScreen = screenScale(full);
    if (!ink || ink->empty() || !(unit > 0) || !(onScreen > 0) || farLargePicture(sym, full))
        return;
    int step = scaleStep(sym, *ink, onScreen);
    for (int st = step; st <= step + 2; ++st) {
        auto it = pictures_.find(pictureKey(sym, false, st));
        if (it == pictures_.end())
            continue;
        // Renewing the last use keeps a waiting picture from looking idle although it has not been
        // drawn yet.
        if (it->second->ahead)
            it->second->used = now_;
        return;
    }
    handToMaker(sym, step, false);
}

}  // namespace qm::platform
