// Where the renderer keeps pixels, small ones on shared atlas pages, large ones in textures of their own, and
// when it lets them go.

#include "platform/memory.h"
#include "platform/sprite.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace qm::platform {

namespace {

// Ages are counted in frames shown, 60 to a second.
constexpr std::uint64_t kUnusedFrames = 900;  // a texture unused this long is dropped
constexpr std::size_t kBudget = 512u << 20;   // above this many bytes of textures, the oldest go
constexpr std::size_t kBudgetAfter = 384u << 20;
// Above this many bytes of textures (atlas pages counted whole), what has not been drawn for a short while goes
// sooner: the last room's or stage's pictures after a change, while those of the screen in view stay.
constexpr std::size_t kRoomy = 64u << 20;
constexpr std::uint64_t kUnusedRoomyFrames = 120;
// A frame that makes (or first shows, if made ahead) this many pictures or lines of text shows a new screen. Half a
// second on, when over kRoomy, what that screen has not drawn goes: the screen before it.
constexpr int kNewScreen = 8;
constexpr std::uint64_t kNewScreenSettled = 30;
// A parsed SVG file not drawn from for this long is let go.
constexpr std::uint64_t kDocumentIdleFrames = 300;
// Of the pictures slow to make, those out of use are kept up to this many bytes.
constexpr std::size_t kCostlyKept = 16u << 20;

}  // namespace

SdlRenderer::Texels SdlRenderer::store(const Raster& r, int near) {
    Texels t;
    if (r.width + 2 <= kAtlasLargest && r.height + 2 <= kAtlasLargest) {
        if (auto slot = packer_.place(r.width + 2, r.height + 2, near)) {
            if (slot->page >= static_cast<int>(pages_.size()))
                pages_.resize(slot->page + 1, nullptr);
            SDL_Texture*& page = pages_[slot->page];
            if (!page) {
                int n = packer_.pageSize();
                page = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, n, n);
            }
            if (page) {
                // A border of the edge pixels repeated, so a filtered edge reads nothing of its neighbours.
                int w = slot->w, h = slot->h;
                std::vector<std::uint32_t> framed(static_cast<std::size_t>(w) * h);
                for (int y = 0; y < h; ++y) {
                    int sy = std::clamp(y - 1, 0, r.height - 1);
                    const std::uint32_t* row = r.pixels.data() + static_cast<std::size_t>(sy) * r.width;
                    std::uint32_t* out = framed.data() + static_cast<std::size_t>(y) * w;
                    out[0] = row[0];
                    std::copy(row, row + r.width, out + 1);
                    out[w - 1] = row[r.width - 1];
                }
                SDL_Rect where{slot->x, slot->y, w, h};
                SDL_UpdateTexture(page, &where, framed.data(), w * 4);
                t.texture = page;
                t.x = slot->x + 1, t.y = slot->y + 1;
                t.textureW = t.textureH = packer_.pageSize();
                t.slot = *slot;
                return t;
            }
            packer_.free(*slot);
        }
    }
    SDL_Texture* own = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, r.width, r.height);
    if (!own)
        return t;
    SDL_UpdateTexture(own, nullptr, r.pixels.data(), r.width * 4);
    ownBytes_ += static_cast<std::size_t>(r.width) * r.height * 4;
    t.texture = own;
    t.textureW = r.width, t.textureH = r.height;
    return t;
}

bool SdlRenderer::storeWithSilhouette(const Raster& r, const Raster& silhouette, Texels& picture, Texels& below) {
    // The picture, its last row again, the silhouette's first row, then the silhouette: a filtered edge of
    // either reads only its own pixels, as at the edge of a texture.
    const int w = r.width, h = r.height, total = 2 * h + 2;
    if (silhouette.width != w || silhouette.height != h || total > maxTexture_)
        return false;
    SDL_Texture* both = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, total);
    if (!both)
        return false;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * total);
    auto row = [&](const Raster& from, int y) { return from.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w; };
    auto out = pixels.begin();
    out = std::copy(r.pixels.begin(), r.pixels.end(), out);
    out = std::copy(row(r, h - 1), row(r, h), out);
    out = std::copy(row(silhouette, 0), row(silhouette, 1), out);
    std::copy(silhouette.pixels.begin(), silhouette.pixels.end(), out);
    SDL_UpdateTexture(both, nullptr, pixels.data(), w * 4);
    ownBytes_ += pixels.size() * 4;
    picture = Texels{both, 0, 0, w, total, AtlasSlot{}, false};
    below = Texels{both, 0, h + 2, w, total, AtlasSlot{}, true};
    return true;
}

void SdlRenderer::drop(Texels& t) {
    if (!t.texture)
        return;
    if (t.borrowed) {
        t = Texels{};
        return;
    }
    if (!list_.empty()) {
        // Drawn from in this frame, perhaps: its texture and its place on a page are kept until the frame is out.
        dropLater_.push_back(t);
        t = Texels{};
        return;
    }
    if (t.slot.page < 0) {
        filters_.erase(t.texture);
        SDL_DestroyTexture(t.texture);
        ownBytes_ -= static_cast<std::size_t>(t.textureW) * t.textureH * 4;
    } else if (packer_.free(t.slot)) {
        filters_.erase(t.texture);
        SDL_DestroyTexture(pages_[t.slot.page]);
        pages_[t.slot.page] = nullptr;
    }
    t = Texels{};
}

void SdlRenderer::useFilter(SDL_Texture* t, int mode) {
    auto [it, added] = filters_.try_emplace(t, mode);
    if (added || it->second != mode) {
        it->second = mode;
        SDL_SetTextureScaleMode(t, static_cast<SDL_ScaleMode>(mode));
    }
}

std::size_t SdlRenderer::memory() const {
    auto side = static_cast<std::size_t>(packer_.pageSize());
    return ownBytes_ + static_cast<std::size_t>(packer_.pagesInUse()) * side * side * 4;
}

void SdlRenderer::endFrame() {
    ++now_;
    art_.setFrame(now_);
    if (madeInFrame_ + shownFirstInFrame_ >= kNewScreen)
        screenStart_ = now_;
    shownFirstInFrame_ = 0;
    bool settled = screenStart_ && now_ == screenStart_ + kNewScreenSettled && memory() > kRoomy;
    if (now_ % 30 != 0 && memory() <= kBudget && !settled)
        return;
    std::uint64_t unused = memory() > kRoomy ? kUnusedRoomyFrames : kUnusedFrames;
    const std::uint64_t unusedBefore = now_ > unused ? now_ - unused : 0;
    std::uint64_t stale = settled ? std::max(unusedBefore, screenStart_) : unusedBefore;
    // What was made ahead and not drawn yet waits the long age however full the textures are: a screen asked
    // for early may be a while coming.
    const std::uint64_t aheadBefore = now_ > kUnusedFrames ? now_ - kUnusedFrames : 0;
    const std::size_t had = memory();
    dropUnused(stale, aheadBefore);
    const int documents = art_.dropIdle(kDocumentIdleFrames);
    // The pixels freed go back to the system, not only to the heap.
    if (memory() < had || documents > 0)
        giveBackFreedMemory();
}

void SdlRenderer::dropUnused(std::uint64_t stale, std::uint64_t aheadBefore) {
    // Pictures slow to make and not large are kept, those made ahead or expected and not drawn yet first, then the most
    // recently drawn, up to kCostlyKept bytes: a menu or a warning that comes back now and then is not made
    // again each time.
    std::vector<std::pair<std::uint64_t, Sprite*>> costly;
    for (auto& [k, s] : pictures_) {
        s->kept = false;
        if (s->costly && s->used < stale)  // those in use stay anyway
            costly.emplace_back(s->ahead || s->expected ? UINT64_MAX : s->used, s.get());
    }
    std::sort(costly.begin(), costly.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::size_t kept = 0;
    for (auto& [used, s] : costly) {
        if (kept + s->bytes > kCostlyKept)
            break;
        kept += s->bytes;
        s->kept = true;
    }
    auto sweep = [&](auto& map, std::uint64_t before) {
        for (auto it = map.begin(); it != map.end();) {
            // What was made ahead for a screen to come, or asked for again, waits for the usual age.
            const Sprite& s = *it->second;
            if (!s.kept && s.used < (s.ahead || s.expected ? std::min(before, aheadBefore) : before)) {
                release(*it->second);
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    sweep(pictures_, stale);
    sweep(texts_, stale);
    sweep(warmTexts_, aheadBefore);
    if (memory() <= kBudget)
        return;
    // Over the budget: drop the least recently used until well under it.
    std::vector<std::pair<std::uint64_t, std::size_t>> ages;
    for (auto& [k, s] : pictures_)
        ages.emplace_back(s->used, s->bytes);
    for (auto& [k, s] : texts_)
        ages.emplace_back(s->used, s->bytes);
    for (auto& [k, s] : warmTexts_)
        ages.emplace_back(s->used, s->bytes);
    std::sort(ages.begin(), ages.end());
    std::size_t freed = 0, need = memory() - kBudgetAfter;
    std::uint64_t cut = 0;
    for (auto& [used, bytes] : ages) {
        if (freed >= need)
            break;
        freed += bytes;
        cut = used + 1;
    }
    sweep(pictures_, cut);
    sweep(texts_, cut);
    sweep(warmTexts_, cut);
}

}  // namespace qm::platform
