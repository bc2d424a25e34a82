// Tints: a colour added to a picture's painted pixels, by a second pass of its silhouette, or baked in.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sprite.h"

namespace qm::platform {

namespace {

TintKey keyOf(const rt::ColorTransform& ct) {
    auto whole = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -2.0, 2.0) * 255)); };
    auto offset = [](double v) { return static_cast<int>(std::lround(std::clamp(v, -255.0, 255.0))); };
    return {whole(ct.rm), whole(ct.gm), whole(ct.bm), offset(ct.ro), offset(ct.go), offset(ct.bo)};
}

// The colour transform applied to premultiplied pixels, as a pass of the picture and one of its silhouette in the
// tint's colour would draw them.
void tintPixels(Raster& r, const rt::ColorTransform& ct) {
    const double m[3] = {std::max(0.0, ct.rm), std::max(0.0, ct.gm), std::max(0.0, ct.bm)};
    const double o[3] = {ct.ro, ct.go, ct.bo};
    for (auto& px : r.pixels) {
        std::uint32_t a = px >> 24;
        if (a == 0)
            continue;
        std::uint32_t out = a << 24;
        for (int c = 0; c < 3; ++c) {
            int shift = 16 - 8 * c;
            double v = ((px >> shift) & 255) * m[c] + o[c] * a / 255.0;
            out |= static_cast<std::uint32_t>(std::clamp(std::lround(v), 0L, 255L)) << shift;
        }
        px = out;
    }
}

// A second tint's copy not drawn for this many frames makes way for another tint.
constexpr std::uint64_t kTintIdleFrames = 120;

}  // namespace

Made SdlRenderer::silhouetteOfRemake(const std::function<Raster()>& remake, bool premultiplied) {
    Made m;
    m.raster = remake();
    m.silhouette = silhouetteOf(m.raster);
    if (!premultiplied) {
        unpremultiply(m.raster);
        unpremultiply(m.silhouette);
    }
    return m;
}

void SdlRenderer::ensureSilhouette(Sprite& s) {
    if (s.silhouette.texture || s.silhouetteFailed || !s.remake)
        return;
    std::optional<Made> ahead;
    if (!s.silhouetteJob.empty() && maker_)
        ahead = maker_->take(s.silhouetteJob);
    attachSilhouette(
        s, ahead && !ahead->silhouette.empty() ? std::move(*ahead) : silhouetteOfRemake(s.remake, premultiplied_));
}

void SdlRenderer::attachSilhouette(Sprite& s, Made m) {
    s.silhouetteJob.clear();
    if (s.silhouette.texture || s.silhouetteFailed)
        return;
    Raster& r = m.raster;
    Raster& silhouette = m.silhouette;
    if (r.width != s.width || r.height != s.height) {
        s.silhouetteFailed = true;
        return;
    }
    // Beside the picture, so the tint's pass draws from the texture just drawn from.
    Texels picture, below;
    if (s.texture.slot.page < 0 && storeWithSilhouette(r, silhouette, picture, below)) {
        drop(s.texture);
        s.texture = picture;
        s.silhouette = below;
    } else {
        s.silhouette = store(silhouette, s.texture.slot.page);
    }
    if (!s.silhouette.texture) {
        s.silhouetteFailed = true;
        return;
    }
    bytes_ += s.bytes;
    s.bytes *= 2;
}

void SdlRenderer::handSilhouette(Sprite& s, const std::string& key) {
    if (s.silhouette.texture || s.silhouetteFailed || !s.remake || !s.silhouetteJob.empty() || !s.texture.texture)
        return;
    if (!maker_)
        maker_ = std::make_unique<PictureMaker>();
    s.silhouetteJob = '!' + key;
    auto remake = s.remake;
    bool premultiplied = premultiplied_;
    maker_->add(s.silhouetteJob, [remake, premultiplied] { return silhouetteOfRemake(remake, premultiplied); });
}

const SdlRenderer::Texels* SdlRenderer::bakedTint(Sprite& s, const rt::ColorTransform& ct) {
    // Only large pictures, where a second pass over their area costs, and only on a renderer that blends
    // premultiplied pixels, which may then carry more colour than coverage.
    if (!premultiplied_ || s.texture.slot.page >= 0 || !s.remake)
        return nullptr;
    TintKey key = keyOf(ct);
    if (s.tinted.texture && s.tint == key)
        return &s.tinted;
    if (s.tinted2.texture && s.tint2 == key) {
        s.tint2Used = now_;
        return &s.tinted2;
    }
    if (!s.tinted.texture) {
        if (s.tintTried)
            return nullptr;
        s.tintTried = true;
        Raster r = s.remake();
        if (r.width != s.width || r.height != s.height)
            return nullptr;
        tintPixels(r, ct);
        s.tinted = store(r);
        if (!s.tinted.texture)
            return nullptr;
        s.tint = key;
        std::size_t more = static_cast<std::size_t>(r.width) * r.height * 4;
        bytes_ += more;
        s.bytes += more;
        return &s.tinted;
    }
    // A second tint: baked on the maker's thread, while this draw and those until it is done go in passes.
    if (s.tintJob.empty() && (!s.tinted2.texture || now_ > s.tint2Used + kTintIdleFrames)) {
        if (!maker_)
            maker_ = std::make_unique<PictureMaker>();
        s.tintJob = '~' + std::to_string(++bakings_);
        baking_[s.tintJob] = Baking{&s, key};
        auto remake = s.remake;
        maker_->add(s.tintJob, [remake, ct] {
            Made m;
            m.raster = remake();
            tintPixels(m.raster, ct);
            return m;
        });
    }
    return nullptr;
}

void SdlRenderer::adoptTint(const std::string& key, Made made) {
    auto job = baking_.find(key);
    if (job == baking_.end())
        return;  // its picture has gone
    Sprite& s = *job->second.sprite;
    TintKey tint = job->second.tint;
    baking_.erase(job);
    s.tintJob.clear();
    const Raster& r = made.raster;
    if (r.width != s.width || r.height != s.height)
        return;
    Texels t = store(r);
    if (!t.texture)
        return;
    std::size_t size = static_cast<std::size_t>(r.width) * r.height * 4;
    if (s.tinted2.texture) {
        drop(s.tinted2);
        bytes_ -= size, s.bytes -= size;
    }
    s.tinted2 = t;
    s.tint2 = tint;
    s.tint2Used = now_;
    bytes_ += size, s.bytes += size;
}

}  // namespace qm::platform
