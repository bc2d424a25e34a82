// Where the renderer keeps pixels: small ones on shared atlas pages, large ones in textures of their own.

#include "platform/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace qm::platform {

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

}  // namespace qm::platform
