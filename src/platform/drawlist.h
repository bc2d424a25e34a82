#pragma once
// A frame's draws, held until the frame is whole. Then what later opaque pictures hide is left out or cut
// away, and the rest goes to the renderer in order. A software renderer spends its time filling pixels, and a
// stage stacks sky, hills, walls and floors that cover much of one another.

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/raster.h"

namespace qm::platform {

struct Draw {
    SDL_Texture* texture = nullptr;  // none: untextured triangles
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    int filter = SDL_ScaleModeNearest;
    SDL_Color mod{255, 255, 255, 255};
    // A copy: `src` of the texture onto `dst`, turned by `angle` degrees about `centre` (from dst's corner).
    SDL_Rect src{};
    SDL_FRect dst{};
    double angle = 0;
    SDL_FPoint centre{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // Or triangles: a range of the list's vertices and indices.
    bool triangles = false;
    int firstVertex = 0, vertices = 0, firstIndex = 0, indices = 0;
    // Where the texture holds fully opaque pixels, as blocks of a picture whose top left pixel is at
    // (opaqueX, opaqueY) in the texture. Set only on an unturned copy that hides what is under it wherever it
    // is opaque: a plain blend at full alpha.
    const std::vector<PixelRect>* opaque = nullptr;
    int opaqueX = 0, opaqueY = 0;
};

class DrawList {
  public:
    // Rows of the target, in pixels, by which the list knows what is hidden: in each, the columns hidden all
    // the way down it.
    static constexpr int kRow = 4;

    void copy(const Draw& d) { draws_.push_back(d); }
    void triangles(Draw d, const SDL_Vertex* v, int vertexCount, const int* idx, int indexCount);
    bool empty() const { return draws_.empty(); }
    std::size_t size() const { return draws_.size(); }
    void clear();

    // Leaves out the draws that later ones hide on a `width` x `height` target, and cuts an unturned copy down
    // to the bands of it that still show. The draws left are those in `draws()`.
    void cull(int width, int height);
    const std::vector<Draw>& draws() const { return kept_; }

    // Culls, then draws what is left in order and empties the list. `useFilter` gives a texture its scale mode.
    template <class UseFilter>
    void submit(SDL_Renderer* sdl, int width, int height, UseFilter useFilter) {
        cull(width, height);
        for (const Draw& d : kept_) {
            if (d.texture) {
                SDL_SetTextureBlendMode(d.texture, d.mode);
                useFilter(d.texture, d.filter);
                SDL_SetTextureColorMod(d.texture, d.mod.r, d.mod.g, d.mod.b);
                SDL_SetTextureAlphaMod(d.texture, d.mod.a);
            } else {
                SDL_SetRenderDrawBlendMode(sdl, d.mode);
            }
            if (d.triangles) {
                SDL_RenderGeometry(sdl, d.texture, vertices_.data() + d.firstVertex, d.vertices,
                                   indices_.data() + d.firstIndex, d.indices);
            } else {
                SDL_RenderCopyExF(sdl, d.texture, &d.src, &d.dst, d.angle, &d.centre, d.flip);
            }
        }
        clear();
    }

  private:
    std::vector<Draw> draws_, kept_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    using Span = std::pair<int, int>;        // columns [first, second)
    std::vector<std::vector<Span>> hidden_;  // by row: hidden columns, in order, apart
    void hide(int row, int x0, int x1);
    // The first and last (exclusive) columns of [x0, x1) that show in the row; empty when none does.
    std::pair<int, int> shown(int row, int x0, int x1) const;
};

}  // namespace qm::platform
