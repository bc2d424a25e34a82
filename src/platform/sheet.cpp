// The contact sheet: every label (or frame) of a clip drawn in a cell, with its hit shapes outlined in red,
// to check art against the shapes that play uses.

#include <SDL.h>
#include <cairo.h>

#include <cmath>

#include "platform/png.h"
#include "platform/sdl_platform.h"

namespace qm::platform {

namespace {

// Sizes are in pixels. The cap of 120 bounds the texture: with the most columns allowed, 10, it
// makes 12 rows, so 2400 by 2712.
constexpr int kCellW = 240, kCellH = 200, kCaption = 26, kMaxCells = 120;
constexpr unsigned kHitOutline = 0xff2020;

// The matrix passed in already holds the node's own placement, as the caller multiplies it in
// before the call; the colour transform is still the parent's, and the node's own is joined to it
// here. A hidden node takes its whole subtree with it. A node is drawn before its children, so
// they lie on top.
void drawTree(SdlRenderer& r, const rt::DisplayObject& o, const rt::Matrix& m, const rt::ColorTransform& ct) {
    if (!o.visible())
        return;
    rt::ColorTransform own = o.colorTransform();
    // The node's alpha goes into its alpha multiplier, so 0.5 on a transform that already has 0.5
    // gives 0.25.
    own.am *= o.alpha();
    rt::ColorTransform c = ct * own;
    using K = rt::DisplayObject::Kind;
    switch (o.kind()) {
        case K::picture:
            r.drawPicture(static_cast<const rt::Picture&>(o), m, c);
            break;
        case K::strip:
            r.drawStrip(static_cast<const rt::Strip&>(o), m, c);
            break;
        case K::shape:
            r.drawShape(static_cast<const rt::Shape&>(o), m, c);
            break;
        case K::text:
            r.drawText(static_cast<const rt::TextField&>(o), m, c);
            break;
        // Other kinds have no pixels of their own here, but their children are still visited
        // below.
        default:
            break;
    }
    for (auto& child : o.children())
        drawTree(r, *child, m * child->localMatrix(), c);
}

// Hit shapes are outlined whether shown or not: hit tests ignore visibility.
void outlineTree(SdlRenderer& r, const rt::DisplayObject& o, const rt::Matrix& m) {
    if (o.kind() == rt::DisplayObject::Kind::shape) {
        auto& s = static_cast<const rt::Shape&>(o);
        // A shape without a fill is taken for a hit shape; a filled one was already drawn as art.
        if (!s.fill)
            r.outlineShape(s, m, kHitOutline);
    }
    for (auto& child : o.children())
        outlineTree(r, *child, m * child->localMatrix());
}

struct Cell {
    std::string caption;
    int frame = 1;
};

}  // namespace

// Draws the cells into an offscreen texture, reads it back, writes the captions on the pixels and
// saves them as a PNG. One clip serves all cells and is moved from frame to frame.
bool SdlPlatform::sheet(rt::Runtime& rt, const std::string& symbol, const std::filesystem::path& file,
                        std::string& error) {
    const rt::ClipSymbol* sym = rt.library().clip(symbol);
    if (!sym) {
        error = "no clip symbol '" + symbol + "'";
        return false;
    }
    std::vector<Cell> cells;
    for (auto& l : sym->labels)
        cells.push_back({l.name + "  " + std::to_string(l.frame), l.frame});
    // Runs only for a clip without labels, since the condition tests that on each turn.
    for (int f = 1; sym->labels.empty() && f <= sym->frames; ++f)
        cells.push_back({"frame " + std::to_string(f), f});
    if (cells.size() > kMaxCells)
        cells.resize(kMaxCells);

    int n = static_cast<int>(cells.size());
    // Makes the grid wider than tall. For 20 cells, the root of 32 is 5.66, so 6 columns and 4
    // rows, 1440 by 904 pixels. A single cell would ask for 2 columns and is held to 1.
    int cols = std::clamp(static_cast<int>(std::ceil(std::sqrt(n * 1.6))), 1, std::min(n, 10));
    int rows = (n + cols - 1) / cols;
    int width = cols * kCellW, height = rows * (kCellH + kCaption);
    SDL_Texture* target = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) {
        error = std::string("cannot make the sheet: ") + SDL_GetError();
        return false;
    }
    SDL_Texture* before = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, target);
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, 0x14, 0x10, 0x1f, 255);
    SDL_RenderClear(sdl_);

    std::shared_ptr<rt::Clip> clip = rt.makeClip(symbol);
    for (int i = 0; i < n; ++i) {
        int cx = (i % cols) * kCellW, cy = (i / cols) * (kCellH + kCaption);
        // The inset of 2 on each side leaves a gap of 4 pixels between neighbouring cells.
        SDL_Rect cell{cx + 2, cy + 2, kCellW - 4, kCellH - 4};
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
        // Set anew for each cell, because the cross drawn at the end of the last one changed the
        // draw colour.
        SDL_SetRenderDrawColor(sdl_, 0x2a, 0x24, 0x3a, 255);
        SDL_RenderFillRect(sdl_, &cell);
        clip->gotoAndStop(cells[static_cast<std::size_t>(i)].frame);
        rt::Rect b = clip->localBounds();
        // Fits the bounds with a margin of 12 pixels on each side, enlarging at most 8 times.
        // Bounds of 432 by 88 allow 0.5 and 2, so 0.5 is used; bounds of 10 by 10 would allow 17.6
        // and get 8.
        double s = b.empty() ? 1 : std::min({(kCellW - 24) / b.w, (kCellH - 24) / b.h, 8.0});
        double mx = b.empty() ? 0 : b.x + b.w / 2, my = b.empty() ? 0 : b.y + b.h / 2;
        // Puts the centre of the bounds at the centre of the cell. In the first cell, with a scale
        // of 0.5 and mx 100, the x offset is 120 - 50 = 70, and 100 lands on 50 + 70 = 120.
        rt::Matrix view{s, 0, 0, s, cx + kCellW / 2.0 - s * mx, cy + kCellH / 2.0 - s * my};
        SDL_RenderSetClipRect(sdl_, &cell);
        renderer_->setView(view, width, height);
        drawTree(*renderer_, *clip, rt::Matrix{}, rt::ColorTransform{});
        // The art has to be on the target before the outlines and the cross, which must show on
        // top of it.
        renderer_->flush();
        outlineTree(*renderer_, *clip, rt::Matrix{});
        // The registration point.
        rt::Point o = view.apply({0, 0});
        SDL_SetRenderDrawColor(sdl_, 0x80, 0xe0, 0xff, 255);
        SDL_RenderDrawLineF(sdl_, float(o.x - 5), float(o.y), float(o.x + 5), float(o.y));
        SDL_RenderDrawLineF(sdl_, float(o.x), float(o.y - 5), float(o.x), float(o.y + 5));
        SDL_RenderSetClipRect(sdl_, nullptr);
    }
    // Later stage drawing relies on the letterbox view, which the cells replaced.
    renderer_->setView(box_.view(), box_.width, box_.height);

    Raster img;
    img.width = width, img.height = height;
    img.pixels.resize(static_cast<std::size_t>(width) * height);
    // Must come before the target is switched back, as it reads the current one. The result is
    // checked only after the cleanup, so a failed read frees the texture too.
    int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), width * 4);
    SDL_SetRenderTarget(sdl_, before);
    SDL_DestroyTexture(target);
    if (rc != 0) {
        error = std::string("cannot read the sheet: ") + SDL_GetError();
        return false;
    }
    // Captions, written with Cairo straight onto the pixels.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.pixels.data()),
                                                                   CAIRO_FORMAT_RGB24, width, height, width * 4);
    // RGB24 takes 32 bits a pixel and ignores the top byte, so it matches the layout read from
    // SDL. The surface borrows the raster's memory, which must stay in place until the surface is
    // destroyed.
    cairo_t* cr = cairo_create(surface);
    for (int i = 0; i < n; ++i) {
        int cx = (i % cols) * kCellW, cy = (i / cols) * (kCellH + kCaption);
        text_->caption(cr, cells[static_cast<std::size_t>(i)].caption, cx + 6, cy + kCellH + 2, 15, 0xf0e8ff);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return savePng(img, file, error);
}

}  // namespace qm::platform
