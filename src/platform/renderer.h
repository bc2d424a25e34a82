#pragma once
// Draws the display list with the SDL renderer: pictures and text as cached textures at the real pixel
// scale, tints as a second additive pass, fills as triangles.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/art.h"
#include "platform/atlas.h"
#include "platform/drawlist.h"
#include "platform/maker.h"
#include "platform/text.h"
#include "runtime/runtime.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qm::platform {

class SdlRenderer : public rt::Renderer {
  public:
    SdlRenderer(SDL_Renderer* renderer, SvgArt& art, PangoText& text);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Stage coordinates to pixels of the current target; everything drawn until the next call uses it.
    // The target is `width` x `height` pixels; what falls outside is not sent to the renderer.
    void setView(const rt::Matrix& view, int width, int height) { view_ = view, targetW_ = width, targetH_ = height; }
    // Sends what has been drawn since the last flush to the SDL renderer, leaving out what is hidden: before the
    // frame is shown or read, or the clip changes.
    void flush();
    // Once per shown frame: textures unused for a while are dropped.
    void endFrame();
    void setQuality(rt::Quality q) { quality_ = q; }
    // Whether a picture needed at a new scale step, with a copy at a step near it, is made on the maker's thread
    // while that copy stands in. Off, every frame shows each picture at its own step.
    void setStandIns(bool on) { standIns_ = on; }
    // While the frame last shown is drawn again (to be read back), pictures made ahead since are left out and
    // nothing is handed to the maker: it is the same frame.
    void setRedrawing(bool on) { redrawing_ = on; }
    // Drops every texture, for a change of renderer target size or quality.
    void clear();

    void drawPicture(const rt::Picture& p, const rt::Matrix& m, const rt::ColorTransform& ct) override;
    void drawStrip(const rt::Strip& s, const rt::Matrix& m, const rt::ColorTransform& ct) override;
    void drawShape(const rt::Shape& s, const rt::Matrix& m, const rt::ColorTransform& ct) override;
    void drawText(const rt::TextField& t, const rt::Matrix& m, const rt::ColorTransform& ct) override;
    // With stand-ins on, a hidden picture with no copy at its step is made on the maker's thread, and one made
    // so is kept while it stays hidden: a glare that fades in has its pixels by then.
    void hiddenPicture(const rt::Picture& p, const rt::Matrix& m) override;
    // The outline of a shape, one pixel wide, for the contact sheet.
    void outlineShape(const rt::Shape& s, const rt::Matrix& m, unsigned rgb);

    std::size_t textureBytes() const { return bytes_; }
    // What the textures take: those of their own, and the atlas pages in use.
    std::size_t memory() const;

    // Queues the pictures and text that the frame `label` (or number) of a clip symbol shows as placed in the asset
    // file, the clip placed on the stage by `placed`, at the scale the current view gives them, to be made ahead.
    void warmUp(const rt::Library& lib, const std::string& clipSymbol, const std::string& label,
                const rt::Matrix& placed = {});
    // On a frame with no pictures yet (the first, or one after clear), what the frame will draw is handed to the
    // maker before it is drawn: its pictures are made side by side, the drawing waiting for each as it comes to
    // it, or making it itself if no thread has started it.
    void handOverFrame(rt::Runtime& rt);
    // Makes queued ones until `budgetMs` have gone by, at least one while any are queued; nothing in a frame
    // that made pictures or text of its own.
    void warmSome(double budgetMs);

  private:
    // Pictures and text up to kAtlasLargest pixels a side (a border of one included) share atlas pages of
    // kAtlasPage pixels a side: most of what a frame draws, the small parts of figures, props and the HUD, comes
    // from few textures. Larger layers are few to a frame and have textures of their own, which go as soon as
    // they are unused.
    static constexpr int kAtlasLargest = 258;
    static constexpr int kAtlasPage = 1024, kAtlasPages = 16;
    // Where pixels live: a texture of their own, or a place on an atlas page.
    struct Texels {
        SDL_Texture* texture = nullptr;
        int x = 0, y = 0;                // the pixels' top left corner in the texture
        int textureW = 0, textureH = 0;  // the whole texture
        AtlasSlot slot;                  // page -1: a texture of its own
        bool borrowed = false;           // in another's texture of its own, which goes with that
    };
    struct Sprite;
    SDL_Renderer* sdl_;
    SvgArt& art_;
    PangoText& text_;
    rt::Matrix view_;
    int targetW_ = 960, targetH_ = 540;
    rt::Quality quality_ = rt::Quality::medium;
    bool premultiplied_ = true;  // the renderer blends premultiplied pixels; else textures are straight alpha
    bool subtractive_ = false;   // it can also take a colour away (tints below zero)
    bool standIns_ = false;
    bool redrawing_ = false;
    int maxTexture_ = 4096;
    std::uint64_t now_ = 0;          // frames shown, for dropping unused textures
    std::uint64_t screenStart_ = 0;  // the frame a new screen was first shown
    std::size_t bytes_ = 0;          // of every sprite's pixels
    std::size_t ownBytes_ = 0;       // of the textures not on atlas pages
    AtlasPacker packer_;
    DrawList list_;                                  // the frame's draws so far
    std::vector<Texels> dropLater_;                  // given up while draws from them were pending
    std::vector<SDL_Texture*> pages_;                // by page number; null while a page is empty
    std::unordered_map<SDL_Texture*, int> filters_;  // the scale mode each texture was last given
    std::unordered_map<std::string, std::unique_ptr<Sprite>> pictures_;
    std::unordered_map<const rt::TextField*, std::unique_ptr<Sprite>> texts_;
    // Text made ahead, by what it shows, until a field showing it is drawn.
    std::unordered_map<std::string, std::unique_ptr<Sprite>> warmTexts_;
    // Pictures to be made ahead on the maker's thread, and text to be made here, a little each frame.
    struct WarmPicture {
        std::shared_ptr<const rt::PictureSymbol> picture;
        bool tile = false;
        double scale = 1;     // on screen
        bool tinted = false;  // placed under a tint: its silhouette is made ahead too
    };
    struct WarmText {
        std::string text;
        rt::TextFormat format;
        double width = 0, height = 0;
        bool wordWrap = true;
        double scale = 1;
    };
    std::vector<WarmPicture> warmPictures_;  // those whose file is still being read
    std::vector<WarmText> warmTextQueue_;
    std::size_t warmTextNext_ = 0;
    std::unique_ptr<PictureMaker> maker_;
    // What each picture handed to the maker is made from, by key, until it is adopted or needed.
    struct Handed {
        std::function<Raster()> remake;
        bool soft = false;
    };
    std::unordered_map<std::string, Handed> handed_;
    // A second tint being baked into a picture's pixels on the maker's thread, by the maker's key.
    struct Baking {
        Sprite* sprite = nullptr;
        std::array<int, 6> tint{};
    };
    std::unordered_map<std::string, Baking> baking_;
    std::uint64_t bakings_ = 0;  // counts the keys given to them
    int madeInFrame_ = 0;        // pictures and text made since the last warmSome
    int shownFirstInFrame_ = 0;  // pictures made ahead drawn for the first time this frame
    // Gives the maker the queued pictures whose extent is known (and asks it to measure the others).
    void handOver();
    // A picture the maker finished: a sprite made ahead, unless one was made meanwhile.
    void adopt(const std::string& key, Made made);
    void handToMaker(const rt::PictureSymbol& sym, int step, bool tile);
    // The picture's extent if it is known; else it is measured on the maker's thread, for a later frame.
    std::optional<rt::Rect> inkOrMeasure(const rt::PictureSymbol& sym);
    void collectWarm(const rt::Library& lib, const rt::ClipSymbol& clip, int frame, const rt::Matrix& m, int depth,
                     bool tinted);
    // A picture there already, to be tinted: its silhouette is made on the maker's thread.
    void handSilhouette(Sprite& s, const std::string& key);

    // The half-octave step of scale a picture is made at when drawn `onScreen` times its size; `ink` is its extent.
    int scaleStep(const rt::PictureSymbol& sym, const rt::Rect& ink, double onScreen) const;
    static std::string pictureKey(const rt::PictureSymbol& sym, bool tile, int step);
    Sprite* pictureSprite(const rt::PictureSymbol& sym, double screenScale, bool tile);
    // A picture larger than kLarge pixels on screen and over a screen from the view: not made or drawn, so the
    // rooms of a stage that are out of sight hold no pixels.
    static constexpr double kLarge = 2048;
    bool farLargePicture(const rt::PictureSymbol& sym, const rt::Matrix& full);
    Sprite* textSprite(const rt::TextField& t, double screenScale);
    std::unique_ptr<Sprite> makeText(const std::string& text, const rt::TextFormat& format, double width, double height,
                                     bool wordWrap, double scale);
    std::function<Raster()> remakeOf(const rt::PictureSymbol& sym, int step, bool tile);
    // The raster ready for upload: straight alpha if need be, and, for one too large for a page, its painted
    // and opaque blocks, in squares as large on screen for a soft picture (drawn at twice its pixels). Safe on any
    // thread.
    static Made prepared(Raster r, bool premultiplied, bool soft = false);
    static Made make(const std::function<Raster()>& raster, bool premultiplied, bool soft);
    bool upload(Sprite& s, Made m);
    // On an atlas page (page `near` first when it has room) or in a texture of its own.
    Texels store(const Raster& r, int near = -1);
    // A picture and its silhouette in one texture of their own, one above the other: none when too tall.
    bool storeWithSilhouette(const Raster& r, const Raster& silhouette, Texels& picture, Texels& below);
    void drop(Texels& t);
    void useFilter(SDL_Texture* t, int scaleMode);
    void ensureSilhouette(Sprite& s);
    // The picture again and its silhouette, ready for upload. Safe on any thread.
    static Made silhouetteOfRemake(const std::function<Raster()>& remake, bool premultiplied);
    void attachSilhouette(Sprite& s, Made m);
    // The sprite's copy with this tint in its pixels, if it has one. The first tint's copy is made at its first
    // tinted draw; another tint's is made on the maker's thread, drawn in passes meanwhile, and gives way to a
    // third once unused for a while: a picture seen in two lights by turns (a room as a crowd comes and goes)
    // draws in one pass in both.
    const Texels* bakedTint(Sprite& s, const rt::ColorTransform& ct);
    void adoptTint(const std::string& key, Made made);
    // Draws the sprite's pixels over `local` (in the coordinates of `m`, which already includes the view).
    // `uMax` is the share of the texture's width to use, from its left edge (the last tile of a strip).
    // `parts`: an unturned copy may draw only the painted blocks (not for strips, whose tiles must meet).
    // `onlyPass`: that pass alone of those the colour transform needs. Returns how many it needs.
    int blit(Sprite& s, const rt::Rect& local, const rt::Matrix& m, const rt::ColorTransform& ct, double uMax = 1,
             bool parts = true, int onlyPass = -1);
    void blitTiles(Sprite& s, const rt::Rect& tile, double width, const rt::Matrix& m, const rt::ColorTransform& ct);
    void release(Sprite& s);
    // Drops what was last drawn before frame `stale` (what was made ahead and not drawn, before `aheadBefore`
    // too), then the least recently drawn while over the budget.
    void dropUnused(std::uint64_t stale, std::uint64_t aheadBefore);
};

}  // namespace qm::platform
