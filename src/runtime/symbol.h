#pragma once
// Definitions of library symbols as the asset loader leaves them: timelines with labels, placed children
// with keyed transforms, declared frame actions, hit shapes and text. The runtime makes instances of these.

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace qm::rt {

enum class Ease : std::uint8_t { linear, in, out, inOut, step };

double applyEase(Ease e, double t);

// The display properties a timeline key can set on a placed child.
struct Pose {
    double x = 0, y = 0;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;  // degrees
    double alpha = 1;
};

struct Key {
    int frame = 1;  // the parent's frame at which the child takes this pose
    Pose pose;
    Ease ease = Ease::linear;  // how the child moves from this key to the next
    int childFrame = 0;        // a clip child is sent to this frame when the key is reached; 0 leaves it
};

// One primitive of a hit or filled shape, in the shape's own coordinates.
struct ShapePart {
    enum class Kind : std::uint8_t { rect, ellipse, polygon } kind = Kind::rect;
    std::vector<Point> points;  // rect: corner and size as two points; ellipse: centre and radii; polygon: corners
    Rect bounds() const;
    bool contains(Point p) const;
};

struct TextFormat {
    std::string font = "M PLUS 1";  // a font family name
    double size = 20;               // px
    unsigned color = 0xffffff;      // 0xRRGGBB
    bool bold = false;
    double leading = 0;        // extra px between lines
    double letterSpacing = 0;  // extra px between characters
    enum class Align : std::uint8_t { left, center, right } align = Align::left;
};

enum class PlacementKind : std::uint8_t { clip, picture, strip, shape, text };

// A child placed on a span of its parent's frames. Over the span it is one object.
struct Placement {
    PlacementKind kind = PlacementKind::clip;
    std::string name;    // instance name; may be empty
    std::string symbol;  // clip or picture symbol
    int first = 1, last = 1;
    int layer = 0;          // draw order group: a higher layer draws above, whatever the file order
    std::vector<Key> keys;  // at least one, sorted by frame
    bool visible = true;
    bool mouseEnabled = true;
    std::optional<ColorTransform> color;
    // Shapes
    std::vector<ShapePart> parts;
    std::optional<unsigned> fill;  // 0xRRGGBB; none draws nothing (a pure hit shape)
    double fillAlpha = 1;
    // Strips repeat their picture to this width
    double stripWidth = 0;
    // Text fields
    std::string text;
    TextFormat format;
    double width = 100, height = 30;
    bool wordWrap = true;

    // Where the source defined it, for messages.
    std::string where;

    Pose poseAt(int frame) const;
    const Key* keyAt(int frame) const;  // the key exactly on this frame, if any
};

// How many of `keys` (sorted by frame) lie at or before a frame, and the pose there from that count. A caller
// that follows one timeline keeps `hint`, the count it last found: frames mostly go one by one, and the two
// keys around the hint are looked at before the whole list is searched.
std::size_t keysUpTo(const Key* keys, std::size_t count, int frame, std::uint32_t& hint);
Pose poseAfter(const Key* keys, std::size_t count, std::size_t upTo, int frame);

// A placement's span and keys, packed: a playing clip looks at every one of its placements on every frame, and
// the rest of a placement is only read when its child is made.
struct PlacementSpan {
    int first = 1, last = 1;
    const Key* keys = nullptr;
    std::uint32_t keyCount = 0;
    bool sendsFrames = false;  // a key sends a clip child to a frame
};

// What a frame does on its own, written in the asset file.
struct FrameAction {
    enum class Kind : std::uint8_t { stop, play, gotoAndStop, gotoAndPlay, call } kind = Kind::stop;
    std::string target;  // label, frame number as text, or the name of a bound script
};

struct Label {
    std::string name;
    int frame = 1;
};

struct ClipSymbol {
    std::string name;
    int frames = 1;
    std::vector<Label> labels;          // in frame order
    std::vector<Placement> placements;  // in depth order, bottom first
    std::map<int, std::vector<FrameAction>> actions;
    bool autoplay = true;  // a new instance plays from frame 1 unless its frame 1 says otherwise
    bool lang = false;     // frame 1 English, frame 2 Japanese: the game turns it to the language
    std::string where;

    std::optional<int> labelFrame(const std::string& label) const;
    // The label in force at a frame: the last one at or before it.
    std::string currentLabel(int frame) const;
    // The placements' spans, one for each placement in the same order; made on first use, and again when the
    // placements have been replaced.
    const std::vector<PlacementSpan>& spans() const;
    // Whether a frame, reached from the one before, brings no child, takes none away, changes no child's pose
    // and sends no child to a frame. Frame 1 never is.
    bool stillAt(int frame) const;

  private:
    mutable std::vector<PlacementSpan> spans_;
    mutable std::vector<bool> still_;  // by frame, from 1
    mutable const Placement* spansOf_ = nullptr;
    void index() const;
};

// A picture: an SVG document, or one element of it, with its registration point.
struct PictureSymbol {
    std::string name;
    std::string file;     // path of the SVG, relative to the asset root
    std::string element;  // an element id inside it, or empty for the whole document
    Point origin;         // registration point, in the picture's own units
    double scale = 1;     // picture units to stage px
    // Smooth all over (a glow, a gradient, a flat wash): made at half the resolution it is drawn at, its extent
    // edge to edge, and drawn filtered; it looks the same in a quarter of the pixels.
    bool soft = false;
    std::string where;
};

// All the symbols the game can instantiate.
// Written text as shown: "\n" in a table row or a scene file is a line break.
std::string withBreaks(const std::string& written);

struct Library {
    std::map<std::string, std::shared_ptr<const ClipSymbol>> clips;
    std::map<std::string, std::shared_ptr<const PictureSymbol>> pictures;
    std::map<std::string, std::string> sounds;               // symbol to file path
    std::map<std::string, std::vector<std::string>> tables;  // content tables: rows of text, by name
    std::map<int, std::string> scenes;                       // scene scripts by scene number

    const ClipSymbol* clip(const std::string& name) const;
    const PictureSymbol* picture(const std::string& name) const;
};

}  // namespace qm::rt
