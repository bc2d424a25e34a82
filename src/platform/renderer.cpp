#include "platform/renderer.h"

#include "platform/mesh.h"
#include "platform/sprite.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace qm::platform {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Large pictures are looked at in squares of this many pixels for what they leave clear.
constexpr int kPartCell = 64;
// And in squares of this many for what they paint opaque.
constexpr int kOpaqueCell = 32;

Uint8 u8(double v) {
    return static_cast<Uint8>(std::clamp(std::lround(v * 255), 0L, 255L));
}

SDL_BlendMode blendPremultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}
SDL_BlendMode blendSubtractPremultiplied() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_SUBTRACT,
                                      SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
}

// One draw of a texture: which pixels, how they blend, and the per-channel factors.
struct Pass {
    bool silhouette = false;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
};

// The linear part of a matrix as SDL can draw it: rotate(angle) * scale(sx, sy), sx > 0, or skewed.
struct Decomposed {
    double sx = 0, sy = 0, angleDeg = 0;
    bool skewed = false;
};

Decomposed decompose(const rt::Matrix& m) {
    Decomposed d;
    d.sx = std::hypot(m.a, m.b);
    if (d.sx == 0)
        return d;
    double det = m.a * m.d - m.b * m.c;
    d.sy = det / d.sx;
    d.angleDeg = std::atan2(m.b, m.a) * 180 / kPi;
    double shear = (m.a * m.c + m.b * m.d) / d.sx;
    d.skewed = std::abs(shear) > 1e-4 * std::max(1.0, std::abs(d.sy));
    return d;
}

bool sameFormat(const rt::TextFormat& a, const rt::TextFormat& b) {
    return a.size == b.size && a.color == b.color && a.bold == b.bold && a.leading == b.leading &&
           a.letterSpacing == b.letterSpacing && a.align == b.align && a.font == b.font;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SvgArt& art, PangoText& text)
    : sdl_(renderer), art_(art), text_(text), packer_(kAtlasPage, kAtlasPages) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(sdl_, &info) == 0 && info.max_texture_width > 0) {
        maxTexture_ = std::min({info.max_texture_width, info.max_texture_height, 8192});
    }
    // Premultiplied pixels blend without dark fringes; renderers without custom blending get straight alpha.
    if (SDL_Texture* probe = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)) {
        premultiplied_ = SDL_SetTextureBlendMode(probe, blendPremultiplied()) == 0 &&
                         SDL_SetRenderDrawBlendMode(sdl_, blendPremultiplied()) == 0;
        subtractive_ = premultiplied_ && SDL_SetTextureBlendMode(probe, blendSubtractPremultiplied()) == 0;
        SDL_DestroyTexture(probe);
    }
}

SdlRenderer::~SdlRenderer() {
    clear();
}

void SdlRenderer::release(Sprite& s) {
    drop(s.texture);
    drop(s.silhouette);
    drop(s.tinted);
    drop(s.tinted2);
    if (!s.tintJob.empty()) {
        baking_.erase(s.tintJob);
        s.tintJob.clear();
    }
    bytes_ -= s.bytes;
    s.bytes = 0;
}

void SdlRenderer::clear() {
    if (maker_)
        maker_->cancel();
    handed_.clear();
    baking_.clear();
    list_.clear();
    for (Texels& t : dropLater_)
        drop(t);
    dropLater_.clear();
    for (auto& [k, s] : pictures_)
        release(*s);
    for (auto& [k, s] : texts_)
        release(*s);
    for (auto& [k, s] : warmTexts_)
        release(*s);
    pictures_.clear();
    texts_.clear();
    warmTexts_.clear();
}

void SdlRenderer::flush() {
    list_.submit(sdl_, targetW_, targetH_, [this](SDL_Texture* t, int mode) { useFilter(t, mode); });
    for (Texels& t : dropLater_)
        drop(t);
    dropLater_.clear();
}

Made SdlRenderer::prepared(Raster r, bool premultiplied, bool soft) {
    Made m;
    if (r.empty())
        return m;
    if (!premultiplied)
        unpremultiply(r);
    // Glows and veils are large and clear in much of their middle or corners: what is clear is not blended.
    // What is opaque hides what is drawn under it.
    if (r.width + 2 > kAtlasLargest || r.height + 2 > kAtlasLargest) {
        const int k = soft ? 2 : 1;
        m.parts = paintedParts(r, kPartCell / k);
        m.opaque = opaqueParts(r, kOpaqueCell / k);
        m.examined = true;
    }
    m.raster = std::move(r);
    return m;
}

bool SdlRenderer::upload(Sprite& s, Made m) {
    const Raster& r = m.raster;
    if (r.empty())
        return false;
    s.texture = store(r);
    if (!s.texture.texture)
        return false;
    s.width = r.width, s.height = r.height, s.area = r.area;
    s.bytes = static_cast<std::size_t>(r.width) * r.height * 4;
    bytes_ += s.bytes;
    if (s.texture.slot.page < 0) {
        // Small enough for a page, but the pages were full.
        if (!m.examined) {
            const int k = s.soft ? 2 : 1;
            m.parts = paintedParts(r, kPartCell / k);
            m.opaque = opaqueParts(r, kOpaqueCell / k);
        }
        s.parts = std::move(m.parts);
        s.opaque = std::move(m.opaque);
    }
    return true;
}

int SdlRenderer::scaleStep(const rt::PictureSymbol& sym, const rt::Rect& ink, double onScreen) const {
    // Half-octave steps of scale, so a picture that grows or shrinks is drawn anew only a few times; low
    // quality takes the step below, medium the step above. A soft picture is made two steps (half the size) down.
    double steps = std::log2(onScreen) * 2;
    int step = quality_ == rt::Quality::low ? static_cast<int>(std::floor(steps + 1e-6))
                                            : static_cast<int>(std::ceil(steps - 1e-6));
    if (sym.soft)
        step -= 2;
    step = std::clamp(step, -10, 8);
    double largest = (maxTexture_ - 4) / std::max(ink.w, ink.h) / std::abs(sym.scale);
    while (step > -20 && std::exp2(step / 2.0) > largest)
        --step;
    return step;
}

std::string SdlRenderer::pictureKey(const rt::PictureSymbol& sym, bool tile, int step) {
    // Strips and soft pictures are made edge to edge, the others with a clear margin.
    return sym.file + '#' + sym.element + (tile || sym.soft ? "|t" : "|p") + std::to_string(step) + '|' +
           std::to_string(std::abs(sym.scale));
}

SdlRenderer::Sprite* SdlRenderer::pictureSprite(const rt::PictureSymbol& sym, double onScreen, bool tile) {
    rt::Rect ink = art_.inkExtent(sym.file, sym.element);
    double unit = std::abs(sym.scale);
    if (ink.empty() || !(unit > 0) || !(onScreen > 0))
        return nullptr;
    int step = scaleStep(sym, ink, onScreen);
    auto keyOf = [&](int st) { return pictureKey(sym, tile, st); };
    // A copy up to twice as fine will do. Those made ahead and not drawn yet are left out, except one at this
    // very step, so what is shown does not hang on how far ahead pictures were made.
    // With stand-ins on, what is shown hangs on the maker's pace anyway: a finer copy made ahead will do too.
    Sprite* madeAhead = nullptr;
    for (int st = step; st <= step + 2; ++st) {
        auto it = pictures_.find(keyOf(st));
        if (it == pictures_.end())
            continue;
        if (it->second->ahead) {
            if (redrawing_)
                continue;  // the frame shown did not draw it
            if (st == step || (standIns_ && !madeAhead))
                madeAhead = it->second.get();
            continue;
        }
        it->second->used = now_;
        it->second->expected = false;
        return it->second->texture.texture ? it->second.get() : nullptr;
    }
    if (madeAhead) {
        ++shownFirstInFrame_;
        madeAhead->ahead = madeAhead->expected = false;
        madeAhead->used = now_;
        return madeAhead->texture.texture ? madeAhead : nullptr;
    }
    if (standIns_) {
        // While the picture at this step is made on the maker's thread, a copy at a step near it stands in: a
        // picture growing or shrinking over a new step does not hold up the frame.
        for (int st : {step - 1, step + 3, step - 2, step + 4}) {
            auto it = pictures_.find(keyOf(st));
            if (it == pictures_.end() || !it->second->texture.texture)
                continue;
            if (!redrawing_)
                handToMaker(sym, step, tile);
            it->second->used = now_;
            return it->second.get();
        }
    }
    ++madeInFrame_;
    // One being made ahead is waited for, or made now if it has not been started.
    std::optional<Made> fromMaker;
    if (maker_ && handed_.erase(keyOf(step)))
        fromMaker = maker_->take(keyOf(step));
    auto s = std::make_unique<Sprite>();
    s->remake = remakeOf(sym, step, tile);
    s->soft = sym.soft;
    Made made = fromMaker ? std::move(*fromMaker) : make(s->remake, premultiplied_, sym.soft);
    s->costly = made.ms >= kCostlyMs && made.raster.pixels.size() * 4 <= kCostlyLargest;
    upload(*s, std::move(made));
    s->used = now_;
    Sprite* out = s->texture.texture ? s.get() : nullptr;
    pictures_[keyOf(step)] = std::move(s);  // a picture that cannot be drawn is remembered too, and not tried again
    return out;
}

std::function<Raster()> SdlRenderer::remakeOf(const rt::PictureSymbol& sym, int step, bool tile) {
    double unitScale = std::exp2(step / 2.0) * std::abs(sym.scale);
    std::string file = sym.file, element = sym.element;
    SvgArt* art = &art_;
    // A soft picture, drawn filtered from half the size, is made edge to edge: its edges stay where they are.
    bool edgeToEdge = tile || sym.soft;
    return [art, file, element, unitScale, edgeToEdge] { return art->rasterise(file, element, unitScale, edgeToEdge); };
}

Made SdlRenderer::make(const std::function<Raster()>& raster, bool premultiplied, bool soft) {
    const std::uint64_t started = SDL_GetPerformanceCounter();
    Made m = prepared(raster(), premultiplied, soft);
    m.ms = (SDL_GetPerformanceCounter() - started) * 1000.0 / SDL_GetPerformanceFrequency();
    return m;
}

double screenScale(const rt::Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

double textScale(double onScreen) {
    return std::max(1.0 / 32, std::round(onScreen * 32) / 32);
}

std::string textKey(const std::string& text, const rt::TextFormat& f, double width, double height, bool wrap,
                    double scale) {
    std::string key = text;
    key += '\0';
    key += f.font;
    for (double v : {f.size, f.leading, f.letterSpacing, width, height, scale}) {
        key += '|';
        key += std::to_string(v);
    }
    key += '|';
    key += std::to_string(f.color);
    key += f.bold ? 'b' : 'n';
    key += static_cast<char>('0' + static_cast<int>(f.align));
    key += wrap ? 'w' : 'l';
    return key;
}

SdlRenderer::Sprite* SdlRenderer::textSprite(const rt::TextField& t, double onScreen) {
    double scale = textScale(onScreen);
    auto& slot = texts_[&t];
    // The same object may be a new field at a reused address: compare what is shown, not only the revision.
    if (slot && slot->scale == scale && slot->fieldWidth == t.width() && slot->fieldHeight == t.height() &&
        slot->wordWrap == t.wordWrap() && sameFormat(slot->format, t.format()) && slot->text == t.text()) {
        slot->used = now_;
        return slot->texture.texture ? slot.get() : nullptr;
    }
    if (slot)
        release(*slot);
    if (!warmTexts_.empty()) {
        auto made = warmTexts_.find(textKey(t.text(), t.format(), t.width(), t.height(), t.wordWrap(), scale));
        if (made != warmTexts_.end()) {
            slot = std::move(made->second);
            warmTexts_.erase(made);
            slot->used = now_;
            return slot->texture.texture ? slot.get() : nullptr;
        }
    }
    ++madeInFrame_;
    slot = makeText(t.text(), t.format(), t.width(), t.height(), t.wordWrap(), scale);
    return slot->texture.texture ? slot.get() : nullptr;
}

std::unique_ptr<SdlRenderer::Sprite> SdlRenderer::makeText(const std::string& str, const rt::TextFormat& fmt, double w,
                                                           double h, bool wrap, double scale) {
    auto made = std::make_unique<Sprite>();
    Sprite& s = *made;
    s.text = str, s.format = fmt, s.fieldWidth = w, s.fieldHeight = h;
    s.wordWrap = wrap, s.scale = scale, s.used = now_;
    PangoText* text = &text_;
    s.remake = [text, str, fmt, w, wrap, scale] { return text->rasterise(str, fmt, w, wrap, scale); };
    upload(s, prepared(s.remake(), premultiplied_));
    return made;
}

namespace {

int passesFor(const rt::ColorTransform& ct, double alpha, bool premultiplied, bool subtractive, bool silhouette,
              Pass out[4]) {
    double k = premultiplied ? alpha : 1;  // premultiplied pixels take the alpha in their colour factors too
    // Premultiplied, a pass at alpha 0 adds its colour and leaves the alpha: the same blend as the plain pass,
    // which a renderer switches to and fro far more cheaply than two.
    SDL_BlendMode add = premultiplied ? blendPremultiplied() : SDL_BLENDMODE_ADD;
    int n = 0;
    Uint8 a = u8(alpha), addA = premultiplied ? 0 : a;
    out[n++] = {false,
                premultiplied ? blendPremultiplied() : SDL_BLENDMODE_BLEND,
                u8(std::clamp(ct.rm, 0.0, 1.0) * k),
                u8(std::clamp(ct.gm, 0.0, 1.0) * k),
                u8(std::clamp(ct.bm, 0.0, 1.0) * k),
                a};
    // Multipliers above one: the excess is added on top.
    double er = std::max(0.0, ct.rm - 1), eg = std::max(0.0, ct.gm - 1), eb = std::max(0.0, ct.bm - 1);
    if (er > 0 || eg > 0 || eb > 0)
        out[n++] = {false, add, u8(er * k), u8(eg * k), u8(eb * k), addA};
    if (!silhouette)
        return n;
    // Offsets, the tint's colour: the white silhouette added (or taken away) in that colour.
    auto pos = [&](double o) { return u8(std::max(0.0, o) / 255 * k); };
    auto neg = [&](double o) { return u8(std::max(0.0, -o) / 255 * k); };
    if (ct.ro > 0 || ct.go > 0 || ct.bo > 0)
        out[n++] = {true, add, pos(ct.ro), pos(ct.go), pos(ct.bo), addA};
    if (subtractive && (ct.ro < 0 || ct.go < 0 || ct.bo < 0)) {
        out[n++] = {true, blendSubtractPremultiplied(), neg(ct.ro), neg(ct.go), neg(ct.bo), a};
    }
    return n;
}

}  // namespace

int SdlRenderer::blit(Sprite& s, const rt::Rect& local, const rt::Matrix& m, const rt::ColorTransform& ct, double uMax,
                      bool parts, int onlyPass) {
    double alpha = std::clamp(ct.am, 0.0, 1.0);
    if (!s.texture.texture || alpha <= 0 || local.empty())
        return 0;
    rt::Rect onScreen = m.mapRect(local);
    if (onScreen.x > targetW_ || onScreen.y > targetH_ || onScreen.x + onScreen.w < 0 || onScreen.y + onScreen.h < 0) {
        return 0;
    }
    bool tinted = ct.ro != 0 || ct.go != 0 || ct.bo != 0;
    const Texels* base = &s.texture;
    Pass passes[4];
    int n = 0;
    const Texels* baked = tinted ? bakedTint(s, ct) : nullptr;
    if (baked) {
        // The tint is in the pixels: one plain pass.
        base = baked;
        Uint8 k = u8(alpha);
        passes[n++] = {false, blendPremultiplied(), k, k, k, k};
    } else {
        if (tinted)
            ensureSilhouette(s);
        n = passesFor(ct, alpha, premultiplied_, subtractive_, tinted && s.silhouette.texture, passes);
    }
    int srcW = std::clamp(static_cast<int>(std::lround(uMax * s.width)), 1, s.width);
    double u1 = double(srcW) / s.width;
    rt::Rect used{local.x, local.y, local.w * (u1 / std::max(uMax, 1e-9)), local.h};

    Decomposed d = decompose(m);
    if (d.sx == 0 || d.sy == 0)
        return 0;
    for (int i = 0; i < n; ++i) {
        if (onlyPass >= 0 && i != onlyPass)
            continue;
        const Pass& p = passes[i];
        const Texels& tx = p.silhouette ? s.silhouette : *base;
        Draw draw;
        draw.texture = tx.texture;
        draw.mode = p.mode;
        draw.filter = quality_ == rt::Quality::low && !s.soft ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        if (d.skewed) {
            // SDL cannot skew a copy: two textured triangles take any affine map.
            SDL_Color c{p.r, p.g, p.b, p.a};
            auto v = [&](double x, double y, float u, float w) {
                rt::Point q = m.apply({x, y});
                return SDL_Vertex{{static_cast<float>(q.x), static_cast<float>(q.y)}, c, {u, w}};
            };
            float u0 = static_cast<float>(tx.x) / tx.textureW, v0 = static_cast<float>(tx.y) / tx.textureH;
            float uf = u0 + static_cast<float>(srcW) / tx.textureW;
            float vf = v0 + static_cast<float>(s.height) / tx.textureH;
            SDL_Vertex vs[4] = {v(used.x, used.y, u0, v0), v(used.x + used.w, used.y, uf, v0),
                                v(used.x + used.w, used.y + used.h, uf, vf), v(used.x, used.y + used.h, u0, vf)};
            int idx[6] = {0, 1, 2, 0, 2, 3};
            list_.triangles(draw, vs, 4, idx, 6);
            continue;
        }
        draw.mod = {p.r, p.g, p.b, p.a};
        // The plain pass at full alpha hides what is under the picture's opaque blocks.
        if (i == 0 && !p.silhouette && p.a == 255 && !s.opaque.empty()) {
            draw.opaque = &s.opaque;
            draw.opaqueX = tx.x, draw.opaqueY = tx.y;
        }
        bool unturned = std::abs(d.angleDeg) < 1e-9;
        if (parts && !s.parts.empty() && uMax >= 1 && unturned) {
            // Unturned: only the painted blocks, their shared edges placed by one sum so no seam opens.
            auto ex = [&](int px) { return static_cast<float>(m.tx + d.sx * (used.x + used.w * px / s.width)); };
            auto ey = [&](int py) { return static_cast<float>(m.ty + d.sy * (used.y + used.h * py / s.height)); };
            draw.flip = d.sy > 0 ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL;
            for (const PixelRect& part : s.parts) {
                float x0 = ex(part.x), x1 = ex(part.x + part.w);
                float y0 = ey(part.y), y1 = ey(part.y + part.h);
                draw.dst = {x0, std::min(y0, y1), x1 - x0, std::abs(y1 - y0)};
                draw.src = {tx.x + part.x, tx.y + part.y, part.w, part.h};
                list_.copy(draw);
            }
            continue;
        }
        // Scale about the registration point, then SDL turns the box about that same point.
        draw.dst.x = static_cast<float>(m.tx + d.sx * used.x);
        draw.dst.w = static_cast<float>(d.sx * used.w);
        if (d.sy > 0) {
            draw.dst.y = static_cast<float>(m.ty + d.sy * used.y);
            draw.dst.h = static_cast<float>(d.sy * used.h);
        } else {
            draw.dst.y = static_cast<float>(m.ty + d.sy * (used.y + used.h));
            draw.dst.h = static_cast<float>(-d.sy * used.h);
            draw.flip = SDL_FLIP_VERTICAL;
        }
        draw.centre = {static_cast<float>(m.tx - draw.dst.x), static_cast<float>(m.ty - draw.dst.y)};
        draw.src = {tx.x, tx.y, srcW, s.height};
        draw.angle = unturned ? 0 : d.angleDeg;
        if (!unturned)
            draw.opaque = nullptr;
        list_.copy(draw);
    }
    return n;
}

void SdlRenderer::blitTiles(Sprite& s, const rt::Rect& tile, double width, const rt::Matrix& m,
                            const rt::ColorTransform& ct) {
    if (!(tile.w > 0) || !(width > 0))
        return;
    int count = static_cast<int>(std::min(4096.0, std::ceil(width / tile.w - 1e-9)));
    bool straight = std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9;
    // Pass by pass along the strip: tiles do not overlap, and the tint's silhouettes are one texture apart.
    int passes = 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < count; ++i) {
            double x0 = i * tile.w, x1 = std::min(width, x0 + tile.w);
            double part = (x1 - x0) / tile.w;
            if (!straight) {
                passes = std::max(passes, blit(s, {x0, tile.y, tile.w * part, tile.h}, m, ct, part, false, pass));
                continue;
            }
            // Unturned strips meet on whole pixels, so no seam shows between tiles.
            double sx0 = std::round(m.a * x0 + m.tx), sx1 = std::round(m.a * x1 + m.tx);
            if (sx0 == sx1)
                continue;
            rt::Matrix snapped{(sx1 - sx0) / (x1 - x0), 0, 0, m.d, sx0 - (sx1 - sx0) / (x1 - x0) * x0, m.ty};
            passes = std::max(passes, blit(s, {x0, tile.y, x1 - x0, tile.h}, snapped, ct, part, true, pass));
        }
    }
}

void SdlRenderer::drawPicture(const rt::Picture& p, const rt::Matrix& m, const rt::ColorTransform& ct) {
    rt::Matrix full = view_ * m;
    const rt::PictureSymbol& sym = p.symbol();
    if (farLargePicture(sym, full))
        return;
    Sprite* s = pictureSprite(sym, screenScale(full), false);
    if (!s)
        return;
    double k = sym.scale;
    rt::Rect local{(s->area.x - sym.origin.x) * k, (s->area.y - sym.origin.y) * k, s->area.w * k, s->area.h * k};
    blit(*s, local, full, ct);
}

void SdlRenderer::drawStrip(const rt::Strip& strip, const rt::Matrix& m, const rt::ColorTransform& ct) {
    rt::Matrix full = view_ * m;
    Sprite* s = pictureSprite(strip.symbol(), screenScale(full), true);
    if (!s)
        return;
    blitTiles(*s, strip.tile(), strip.width(), full, ct);
}

void SdlRenderer::drawText(const rt::TextField& t, const rt::Matrix& m, const rt::ColorTransform& ct) {
    if (t.text().empty())
        return;
    rt::Matrix full = view_ * m;
    Sprite* s = textSprite(t, screenScale(full));
    if (!s)
        return;
    blit(*s, s->area, full, ct);
}

void SdlRenderer::drawShape(const rt::Shape& shape, const rt::Matrix& m, const rt::ColorTransform& ct) {
    if (!shape.fill)
        return;  // a hit shape: nothing to see
    double alpha = std::clamp(shape.fillAlpha * ct.am, 0.0, 1.0);
    if (alpha <= 0)
        return;
    unsigned rgb = *shape.fill;
    auto channel = [](unsigned v, double mul, double off) { return u8((v * mul + off) / 255); };
    // Premultiplied where pictures are, so fills blend as they do.
    double k = premultiplied_ ? alpha : 1;
    SDL_Color c{u8(channel((rgb >> 16) & 255, ct.rm, ct.ro) / 255.0 * k),
                u8(channel((rgb >> 8) & 255, ct.gm, ct.go) / 255.0 * k),
                u8(channel(rgb & 255, ct.bm, ct.bo) / 255.0 * k), u8(alpha)};
    rt::Matrix full = view_ * m;
    std::vector<SDL_Vertex> verts;
    std::vector<int> idx;
    for (auto& part : shape.parts) {
        std::vector<SDL_FPoint> outline = outlineOf(part, full);
        int base = static_cast<int>(verts.size());
        for (auto& q : outline)
            verts.push_back({q, c, {0, 0}});
        if (part.kind == rt::ShapePart::Kind::polygon) {
            triangulate(outline, base, idx);
        } else {
            for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i)
                idx.insert(idx.end(), {base, base + i, base + i + 1});
        }
    }
    if (idx.empty())
        return;
    Draw fill;
    fill.mode = premultiplied_ ? blendPremultiplied() : SDL_BLENDMODE_BLEND;
    list_.triangles(fill, verts.data(), static_cast<int>(verts.size()), idx.data(), static_cast<int>(idx.size()));
}

void SdlRenderer::outlineShape(const rt::Shape& shape, const rt::Matrix& m, unsigned rgb) {
    flush();
    rt::Matrix full = view_ * m;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, (rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255, 255);
    for (auto& part : shape.parts) {
        std::vector<SDL_FPoint> outline = outlineOf(part, full);
        if (outline.size() < 2)
            continue;
        outline.push_back(outline.front());
        SDL_RenderDrawLinesF(sdl_, outline.data(), static_cast<int>(outline.size()));
    }
}

}  // namespace qm::platform
