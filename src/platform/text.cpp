/*
 * Lays text out with Pango, in unscaled stage units, and draws it through Cairo into pixel buffers
 * or onto a caller's context. Layout queries, rasterising and captions share one small cache of
 * Pango layouts, so asking for a field's lines and then drawing it with the same arguments shapes
 * the text once. A miss builds the layout and records its lines straight away. Scale is not part
 * of the cache key, since it enters only as a Cairo transform at drawing time.
 */
#include "platform/text.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace qm::platform {

namespace {

// Cached layouts are matched on these values, so whatever `build` reads must also be compared
// here, or a stale layout would be returned. The text is compared last, after the cheaper fields.
struct LayoutKey {
    std::string text;
    rt::TextFormat format;
    double width = 0;
    bool wordWrap = true;

    bool operator==(const LayoutKey& o) const {
        const rt::TextFormat &a = format, &b = o.format;
        return width == o.width && wordWrap == o.wordWrap && a.size == b.size && a.color == b.color &&
               a.bold == b.bold && a.leading == b.leading && a.letterSpacing == b.letterSpacing && a.align == b.align &&
               a.font == b.font && text == o.text;
    }
};

// Holds one reference on `layout` but has no destructor to release it: eviction in `find` and
// `~Impl` do that by hand. A copy would not add a reference.
struct CachedLayout {
    LayoutKey key;
    PangoLayout* layout = nullptr;
    rt::TextEngine::Layout lines;
};

// Pango units per stage pixel, held as a double so that dividing integer extents by it keeps the
// fraction.
constexpr double kPango = PANGO_SCALE;

}  // namespace

struct PangoText::Impl {
    PangoFontMap* fontMap = nullptr;
    PangoContext* context = nullptr;
    // Recently used layouts, most recent first: a typewriter asks for the same field's lines every frame.
    std::deque<CachedLayout> recent;
    static constexpr std::size_t kRecent = 48;

    Impl() {
        fontMap = pango_cairo_font_map_new();
        context = pango_font_map_create_context(fontMap);
        // Unhinted, unrounded metrics: the same breaks at any scale, and glyphs placed to the subpixel.
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(context, fo);
        cairo_font_options_destroy(fo);
        pango_context_set_round_glyph_positions(context, FALSE);
    }

    ~Impl() {
        for (auto& c : recent)
            g_object_unref(c.layout);
        g_object_unref(context);
        g_object_unref(fontMap);
    }

    // Returns a new layout whose single reference passes to the caller.
    PangoLayout* build(const LayoutKey& k) {
        PangoLayout* l = pango_layout_new(context);
        const std::string& t = k.text;
        if (g_utf8_validate(t.data(), static_cast<gssize>(t.size()), nullptr)) {
            pango_layout_set_text(l, t.data(), static_cast<int>(t.size()));
        } else {
            // Pango needs valid UTF-8, so bad bytes are replaced first. `linesOf` reads the text
            // back from the layout, so its byte offsets fit this repaired copy and not the
            // caller's string.
            gchar* valid = g_utf8_make_valid(t.data(), static_cast<gssize>(t.size()));
            pango_layout_set_text(l, valid, -1);
            g_free(valid);
        }
        PangoFontDescription* fd = pango_font_description_new();
        pango_font_description_set_family(fd, k.format.font.c_str());  // a family name may end in a number
        // An absolute size is in device units, not points, so no screen resolution enters the
        // metrics. Sizes under 1 are raised to 1.
        pango_font_description_set_absolute_size(fd, std::max(1.0, k.format.size) * kPango);
        pango_font_description_set_weight(fd, k.format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(l, fd);
        pango_font_description_free(fd);
        // Without a width set, Pango breaks only at the breaks in the text itself and cannot align
        // within the field; `rasterise` makes up for that.
        if (k.wordWrap) {
            pango_layout_set_width(l, static_cast<int>(std::max(1.0, k.width) * kPango));
            pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        }
        using A = rt::TextFormat::Align;
        pango_layout_set_alignment(l, k.format.align == A::center  ? PANGO_ALIGN_CENTER
                                      : k.format.align == A::right ? PANGO_ALIGN_RIGHT
                                                                   : PANGO_ALIGN_LEFT);
        pango_layout_set_spacing(l, static_cast<int>(k.format.leading * kPango));
        if (k.format.letterSpacing != 0) {
            PangoAttrList* attrs = pango_attr_list_new();
            pango_attr_list_insert(attrs,
                                   pango_attr_letter_spacing_new(static_cast<int>(k.format.letterSpacing * kPango)));
            pango_layout_set_attributes(l, attrs);
            pango_attr_list_unref(attrs);
        }
        return l;
    }

    static rt::TextEngine::Layout linesOf(PangoLayout* l) {
        rt::TextEngine::Layout out;
        std::string_view text = pango_layout_get_text(l);
        int n = pango_layout_get_line_count(l);
        for (int i = 0; i < n; ++i) {
            const PangoLayoutLine* line = pango_layout_get_line_readonly(l, i);
            // Line starts are byte offsets, and each line runs to the start of the next: "ab\ncd"
            // starts lines at 0 and 3, giving "ab\n" and "cd".
            std::size_t start = static_cast<std::size_t>(line->start_index);
            std::size_t end = i + 1 < n
                                  ? static_cast<std::size_t>(pango_layout_get_line_readonly(l, i + 1)->start_index)
                                  : text.size();
            out.lines.emplace_back(text.substr(start, end - start));  // with its break and trailing spaces
        }
        // A text that ends in a break has no further line.
        if (out.lines.size() > 1 && out.lines.back().empty())
            out.lines.pop_back();
        PangoRectangle logical;
        pango_layout_get_extents(l, nullptr, &logical);
        out.width = logical.width / kPango;
        out.height = logical.height / kPango;
        out.missingGlyphs = pango_layout_get_unknown_glyphs_count(l);
        return out;
    }

    // The reference is good only until the next call, which may rotate another entry into its
    // place or evict it.
    CachedLayout& find(const std::string& text, const rt::TextFormat& format, double width, bool wordWrap) {
        LayoutKey key{text, format, width, wordWrap};
        for (std::size_t i = 0; i < recent.size(); ++i) {
            if (recent[i].key == key) {
                // Moves the hit to the front and keeps the order of the rest: a hit on C in A B C
                // D gives C A B D.
                if (i > 0)
                    std::rotate(recent.begin(), recent.begin() + static_cast<std::ptrdiff_t>(i),
                                recent.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                return recent.front();
            }
        }
        // The back entry is the least recently used, and its layout must be released before the
        // entry goes.
        if (recent.size() == kRecent) {
            g_object_unref(recent.back().layout);
            recent.pop_back();
        }
        PangoLayout* l = build(key);
        recent.push_front({std::move(key), l, linesOf(l)});
        return recent.front();
    }
};

PangoText::PangoText() : impl_(std::make_unique<Impl>()) {}
PangoText::~PangoText() = default;

rt::TextEngine::Layout PangoText::layout(const std::string& text, const rt::TextFormat& format, double width,
                                         bool wordWrap) {
    return impl_->find(text, format, width, wordWrap).lines;
}

Raster PangoText::rasterise(const std::string& text, const rt::TextFormat& format, double width, bool wordWrap,
                            double scale) {
    // Written as a negation so that a NaN scale is turned away too.
    if (text.empty() || !(scale > 0))
        return {};
    CachedLayout& c = impl_->find(text, format, width, wordWrap);
    PangoRectangle ink, logical;
    pango_layout_get_extents(c.layout, &ink, &logical);
    // Text made only of spaces has a logical size but no ink, and gives an empty raster.
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    // An unwrapped layout is as wide as its longest line: align it within the field ourselves.
    double dx = 0;
    if (!wordWrap) {
        // In a field 100 wide, a longest line of 60 leaves 40: centred text shifts by 20,
        // right-aligned by 40. Text wider than the field gives a negative shift.
        double room = width - logical.width / kPango;
        if (format.align == rt::TextFormat::Align::center)
            dx = room / 2;
        if (format.align == rt::TextFormat::Align::right)
            dx = room;
    }
    // Bounds are widened to whole pixels plus one on each side, leaving room for antialiased
    // edges. With no shift, ink from 2.25 to 10.75 at scale 2 spans 4.5 to 21.5, so x0 is 3, x1 is
    // 23 and the raster is 20 wide.
    double x0 = std::floor((ink.x / kPango + dx) * scale) - 1, y0 = std::floor(ink.y / kPango * scale) - 1;
    double x1 = std::ceil(((ink.x + ink.width) / kPango + dx) * scale) + 1;
    double y1 = std::ceil((ink.y + ink.height) / kPango * scale) + 1;
    Raster r;
    r.width = static_cast<int>(x1 - x0), r.height = static_cast<int>(y1 - y0);
    if (r.width > 8192 || r.height > 8192)
        return {};
    // Dividing the whole-pixel bounds by the scale, not reusing the ink box, keeps each raster
    // pixel exactly 1 / scale stage pixels wide.
    r.area = {x0 / scale, y0 / scale, r.width / scale, r.height / scale};
    r.pixels.assign(static_cast<std::size_t>(r.width) * r.height, 0);
    // Cairo draws straight into `r.pixels`, which must not be resized while the surface lives. The
    // result is premultiplied ARGB.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(r.pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, r.width, r.height, r.width * 4);
    cairo_t* cr = cairo_create(surface);
    // Transforms apply to the glyphs in reverse order of these calls: shift by `dx` in stage
    // pixels, scale, then move the bounds' corner to pixel (0, 0).
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, dx, 0);
    unsigned rgb = format.color;
    cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
    // The layout keeps its stage-pixel metrics; Cairo draws its glyphs at the context's real scale.
    pango_cairo_show_layout(cr, c.layout);
    cairo_destroy(cr);
    // Pending drawing must reach the buffer before the pixels are read.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    return r;
}

// The point is the layout's top left corner, not its baseline. The colour goes to Cairo and not
// into the format, so one caption in two colours shares a cached layout. Save and restore leave
// the caller's source colour as it was.
void PangoText::caption(cairo_t* cr, const std::string& text, double x, double y, double size, unsigned rgb) {
    rt::TextFormat f;
    f.size = size;
    CachedLayout& c = impl_->find(text, f, 0, false);
    cairo_save(cr);
    cairo_set_source_rgb(cr, ((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, c.layout);
    cairo_restore(cr);
}

}  // namespace qm::platform
