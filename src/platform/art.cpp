/*
 * Measures and draws elements of SVG files through librsvg, and answers bounds and hit questions
 * from the results. Each file is one Document, opened on first use and guarded by its own mutex,
 * so threads can work on different files at once. Extents are cached and are the starting point
 * for bounds and drawing alike. Hit tests draw a picture once and then read its stored alpha;
 * those masks have no lock and stay on one thread. Files are stamped with the number given to
 * setFrame, and dropIdle closes those whose stamp is too old.
 */
#include "platform/art.h"

#include <librsvg/rsvg.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

namespace qm::platform {

namespace {

// Hit masks are made at one mask pixel per stage pixel.
struct Mask {
    int width = 0, height = 0;
    // One byte per pixel, row after row without padding.
    std::vector<std::uint8_t> alpha;
    rt::Rect area;  // in SVG units
    double unitScale = 1;
};

struct Document {
    std::mutex use;  // held while the file is read, measured or drawn
    // Set even if reading fails, so a bad file is tried only once. dropIdle clears it along with
    // the handle, which is what lets a closed file be opened again.
    bool read = false;
    std::uint64_t lastUse = 0;  // the frame it was last measured or drawn in
    RsvgHandle* handle = nullptr;
    // The viewport that maps the document's user units one to one onto our units.
    RsvgRectangle viewport{0, 0, 1000, 1000};
};

std::string keyOf(const std::string& file, const std::string& element) {
    return file + '#' + element;
}

}  // namespace

struct SvgArt::Impl {
    std::filesystem::path root;
    // Held only to look up and fill in the maps below, never while a file is read or drawn, so one thread
    // drawing a large picture keeps no other from the pictures of other files.
    std::mutex maps;
    // Atomic because threads that measure or draw read it while setFrame may be writing it.
    std::atomic<std::uint64_t> frame{0};
    std::map<std::string, Document> documents;  // by file; a null handle marks a file that failed
    std::unordered_map<std::string, rt::Rect> extents;
    std::unordered_map<std::string, Mask> masks;  // the game thread's only, as is `recent`
    std::set<std::string> reported;

    // The last symbol asked about, for the many bounds queries of one hit test.
    struct Recent {
        const rt::PictureSymbol* symbol = nullptr;
        std::string file, element;
        rt::Rect ink;
    } recent;

    // No lock is taken here, so every thread that uses the art must have finished by now.
    ~Impl() {
        for (auto& [file, d] : documents) {
            if (d.handle)
                g_object_unref(d.handle);
        }
    }

    // Prints the first message for each name and swallows later ones. It locks maps itself, so it
    // must not be called with that lock held; holding a document's lock is fine.
    void report(const std::string& what, const std::string& why) {
        std::lock_guard lock(maps);
        if (reported.insert(what).second)
            std::fprintf(stderr, "art: %s: %s\n", what.c_str(), why.c_str());
    }

    // The file's document, read on first use, with its lock held; null (and no lock) when it cannot be read.
    Document* document(const std::string& file, std::unique_lock<std::mutex>& held) {
        Document* d = nullptr;
        {
            std::lock_guard lock(maps);
            d = &documents[file];  // map nodes stay where they are
        }
        // The maps are free again by now, so waiting for a busy file holds up nobody who wants
        // another one.
        held = std::unique_lock(d->use);
        d->lastUse = frame;
        if (!d->read) {
            d->read = true;
            readInto(*d, file);
        }
        if (!d->handle) {
            held.unlock();
            return nullptr;
        }
        return d;
    }

    // Called with the document's lock held. On failure the handle stays null, and that is what
    // document checks.
    void readInto(Document& d, const std::string& file) {
        std::filesystem::path path = root / file;
        GError* err = nullptr;
        d.handle = rsvg_handle_new_from_file(path.c_str(), &err);
        if (!d.handle) {
            report(file, err ? err->message : "cannot be read");
            if (err)
                g_error_free(err);
            return;
        }
        gboolean hasW = FALSE, hasH = FALSE, hasBox = FALSE;
        RsvgLength w, h;
        RsvgRectangle box;
        rsvg_handle_get_intrinsic_dimensions(d.handle, &hasW, &w, &hasH, &h, &hasBox, &box);
        // The viewBox is preferred to the pixel size because it is in user units. With a viewBox
        // of 200 by 100 and a width of 400, the viewport is 200 by 100 and one user unit stays one
        // unit. Without either, the default of 1000 by 1000 remains.
        if (hasBox && box.width > 0 && box.height > 0) {
            d.viewport = box;
        } else {
            double pw = 0, ph = 0;
            if (rsvg_handle_get_intrinsic_size_in_pixels(d.handle, &pw, &ph) && pw > 0 && ph > 0) {
                d.viewport = {0, 0, pw, ph};
            }
        }
    }

    // librsvg wants an element's id with a leading '#'. An empty result is turned into a null
    // pointer by the callers, which means the whole document.
    static std::string layerId(const std::string& element) { return element.empty() ? std::string() : '#' + element; }

    // The maps are not locked during the measuring, so two threads may both miss the cache and
    // measure the same element; they take turns on the file and store the same extent.
    rt::Rect ink(const std::string& file, const std::string& element) {
        std::string key = keyOf(file, element);
        {
            std::lock_guard lock(maps);
            auto it = extents.find(key);
            if (it != extents.end())
                return it->second;
        }
        rt::Rect r;
        std::unique_lock<std::mutex> held;
        if (Document* d = document(file, held)) {
            std::string id = layerId(element);
            RsvgRectangle inkRect{}, logical{};
            GError* err = nullptr;
            if (rsvg_handle_get_geometry_for_layer(d->handle, id.empty() ? nullptr : id.c_str(), &d->viewport, &inkRect,
                                                   &logical, &err)) {
                r = {inkRect.x, inkRect.y, inkRect.width, inkRect.height};
            } else {
                report(key, err ? err->message : "no such element");
            }
            if (err)
                g_error_free(err);
        }
        held = {};
        std::lock_guard lock(maps);
        // A failure is stored too, as an empty extent, so it is not tried again and the picture
        // counts as painting nothing.
        extents[key] = r;
        return r;
    }

    rt::Rect inkOf(const rt::PictureSymbol& pic) {
        // The names are compared as well as the address, since another symbol may later live at
        // the same address.
        if (recent.symbol != &pic || recent.file != pic.file || recent.element != pic.element) {
            recent = {&pic, pic.file, pic.element, ink(pic.file, pic.element)};
        }
        return recent.ink;
    }
};

SvgArt::SvgArt(std::filesystem::path assetRoot) : impl_(std::make_unique<Impl>()) {
    impl_->root = std::move(assetRoot);
}

SvgArt::~SvgArt() = default;

rt::Rect SvgArt::inkExtent(const std::string& file, const std::string& element) {
    return impl_->ink(file, element);
}

// Never opens a file. No value means not measured yet, while an empty extent means measured with
// nothing to paint.
std::optional<rt::Rect> SvgArt::knownInkExtent(const std::string& file, const std::string& element) {
    std::lock_guard lock(impl_->maps);
    auto it = impl_->extents.find(keyOf(file, element));
    if (it == impl_->extents.end())
        return std::nullopt;
    return it->second;
}

// From SVG units to the picture's own: ink at (10, 20) sized 30 by 40, with origin (10, 10) and
// scale 2, gives (0, 20) sized 60 by 80.
rt::Rect SvgArt::pictureBounds(const rt::PictureSymbol& pic) {
    rt::Rect ink = impl_->inkOf(pic);
    if (ink.empty())
        return {};
    double s = pic.scale;
    return {(ink.x - pic.origin.x) * s, (ink.y - pic.origin.y) * s, ink.w * s, ink.h * s};
}

bool SvgArt::picturePaints(const rt::PictureSymbol& pic, rt::Point local) {
    if (!(pic.scale > 0) || impl_->inkOf(pic).empty())
        return false;
    // The text form keeps six decimals, so scales that agree that far share a mask. The mask
    // carries the scale it was made at, and the lookup uses that one.
    std::string key = keyOf(pic.file, pic.element) + '@' + std::to_string(pic.scale);
    auto it = impl_->masks.find(key);
    if (it == impl_->masks.end()) {
        Raster r = rasterise(pic.file, pic.element, pic.scale);
        Mask m;
        m.width = r.width, m.height = r.height, m.area = r.area, m.unitScale = pic.scale;
        m.alpha.resize(r.pixels.size());
        // Cairo's ARGB32 keeps alpha in the top byte of each 32-bit pixel.
        for (std::size_t i = 0; i < r.pixels.size(); ++i)
            m.alpha[i] = static_cast<std::uint8_t>(r.pixels[i] >> 24);
        it = impl_->masks.emplace(key, std::move(m)).first;
    }
    const Mask& m = it->second;
    // Back into SVG units, then into mask pixels.
    double sx = local.x / pic.scale + pic.origin.x, sy = local.y / pic.scale + pic.origin.y;
    // With scale 2, origin 0 and a mask area starting at -0.5, local 5 is SVG unit 2.5 and lands
    // in column 6.
    double px = std::floor((sx - m.area.x) * m.unitScale), py = std::floor((sy - m.area.y) * m.unitScale);
    // Written as a negation so that a coordinate that is not a number is turned away too, before
    // it is cast to an index.
    if (!(px >= 0 && py >= 0 && px < m.width && py < m.height))
        return false;
    return m.alpha[static_cast<std::size_t>(py) * m.width + static_cast<std::size_t>(px)] > 0;
}

Raster SvgArt::rasterise(const std::string& file, const std::string& element, double unitScale, bool tile) {
    rt::Rect ink = impl_->ink(file, element);
    if (ink.empty() || !(unitScale > 0))
        return {};

    Raster r;
    double sx = unitScale, sy = unitScale, ox, oy;  // pixel = (unit - o) * s
    // A tile must repeat without a seam, so it gets no margin and its scale is bent to fill whole
    // pixels: a width of 10.3 at scale 2 is 20.6, rounded to 21, and sx becomes about 2.039.
    if (tile) {
        r.width = std::max(1, static_cast<int>(std::lround(ink.w * unitScale)));
        r.height = std::max(1, static_cast<int>(std::lround(ink.h * unitScale)));
        sx = r.width / ink.w, sy = r.height / ink.h;
        r.area = ink;
        ox = ink.x, oy = ink.y;
    } else {
        // Other pictures keep the exact scale and get at least one spare pixel on each side for
        // soft edges. Ink from 0.3 to 10.3 at scale 2 runs from pixel -1 to 22, so the width is 23
        // and the area starts at -0.5.
        double x0 = std::floor(ink.x * unitScale) - 1, y0 = std::floor(ink.y * unitScale) - 1;
        double x1 = std::ceil((ink.x + ink.w) * unitScale) + 1, y1 = std::ceil((ink.y + ink.h) * unitScale) + 1;
        r.width = static_cast<int>(x1 - x0), r.height = static_cast<int>(y1 - y0);
        r.area = {x0 / unitScale, y0 / unitScale, r.width / unitScale, r.height / unitScale};
        ox = r.area.x, oy = r.area.y;
    }
    constexpr int kMaxSide = 16384;
    // Both limits are needed: 10,000 by 10,000 passes the side test but has 100 million pixels.
    if (r.width > kMaxSide || r.height > kMaxSide || double(r.width) * r.height > 64e6) {
        impl_->report(keyOf(file, element), "too large to draw at scale " + std::to_string(unitScale));
        return {};
    }
    std::unique_lock<std::mutex> held;
    Document* d = impl_->document(file, held);
    if (!d)
        return {};
    // Cairo paints over what is there, so the buffer has to start out transparent. The surface
    // below borrows this memory, so the vector must not be resized until the surface is destroyed.
    r.pixels.assign(static_cast<std::size_t>(r.width) * r.height, 0);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(r.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, r.width, r.height, r.width * 4);
    cairo_t* cr = cairo_create(surface);
    // Cairo applies the later call to a point first: the offset is taken off, then the scale is
    // applied, as in the formula above.
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -ox, -oy);
    std::string id = Impl::layerId(element);
    GError* err = nullptr;
    // A failed drawing is reported, but the raster is still returned with whatever was painted.
    if (!rsvg_handle_render_layer(d->handle, cr, id.empty() ? nullptr : id.c_str(), &d->viewport, &err)) {
        impl_->report(keyOf(file, element), err ? err->message : "cannot be drawn");
    }
    if (err)
        g_error_free(err);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return r;
}

void SvgArt::setFrame(std::uint64_t frame) {
    impl_->frame = frame;
}

// Closes files unused for more than idleFrames and returns how many. At frame 1000 with a limit of
// 600, a file last used at 400 stays and one from 399 goes. Extents are kept, so bounds need no
// reopening.
int SvgArt::dropIdle(std::uint64_t idleFrames) {
    std::lock_guard lock(impl_->maps);
    const std::uint64_t now = impl_->frame;
    int dropped = 0;
    for (auto& [file, d] : impl_->documents) {
        // Elsewhere a thread holding a file's lock may go on to lock maps, as report does. Here
        // maps is held first, so waiting for the file could deadlock; trying cannot.
        std::unique_lock use(d.use, std::try_to_lock);  // one being drawn now is not idle
        if (!use.owns_lock() || !d.handle || now - d.lastUse <= idleFrames)
            continue;
        g_object_unref(d.handle);
        d.handle = nullptr;
        d.read = false;
        ++dropped;
    }
    return dropped;
}

// The next hit test on a picture draws its mask afresh.
void SvgArt::dropMasks() {
    impl_->masks.clear();
}

}  // namespace qm::platform
