#pragma once
// The clip file reader's parts: the parsed file and its value readers, the clip builder, and the puppets'
// skeletons, poses and motions. loader.cpp reads the files; loader_clip.cpp builds clips; loader_rig.cpp
// bakes puppets.

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace qm::platform::loading {

namespace fs = std::filesystem;
using rt::ClipSymbol;
using rt::Ease;
using rt::Key;
using rt::Placement;
using rt::PlacementKind;
using rt::Point;

struct LoadError {
    std::string message;
};

// One parsed clip file, kept while the library is built so that errors can name lines.
struct SourceFile {
    fs::path path;
    std::string text;
    pugi::xml_document doc;
    mutable std::vector<std::size_t> lineStarts;

    std::string where(const pugi::xml_node& n) const {
        // Every node is named by its line as it is read, so the line starts are found once per file.
        if (lineStarts.empty()) {
            lineStarts.push_back(0);
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (text[i] == '\n')
                    lineStarts.push_back(i + 1);
            }
        }
        auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, n.offset_debug()));
        auto line =
            std::upper_bound(lineStarts.begin(), lineStarts.end(), std::min(offset, text.size())) - lineStarts.begin();
        return path.string() + ":" + std::to_string(line);
    }
    [[noreturn]] void fail(const pugi::xml_node& n, const std::string& why) const {
        throw LoadError{where(n) + ": " + why};
    }
};

double number(const SourceFile& f, const pugi::xml_node& n, const char* attr, double fallback);
int whole(const SourceFile& f, const pugi::xml_node& n, const char* attr, int fallback);
bool yes(const SourceFile& f, const pugi::xml_node& n, const char* attr, bool fallback);
unsigned colour(const SourceFile& f, const pugi::xml_node& n, const std::string& s);
Ease ease(const SourceFile& f, const pugi::xml_node& n);
std::vector<Point> pointList(const SourceFile& f, const pugi::xml_node& n, const std::string& s);

struct Span {
    int first = 1, last = 0;  // last 0: to the end of the timeline
};

struct ClipBuilder {
    const SourceFile& f;
    ClipSymbol sym;
    bool lang = false;
    int maxFrame = 1;

    Span parseSpan(const pugi::xml_node& n, const std::string& s);

    int frameRef(const pugi::xml_node& n, const char* attr);

    void labels(const pugi::xml_node& clip);

    void action(const pugi::xml_node& n);

    // The properties of a placement or key; `base` gives the values left out.
    rt::Pose pose(const pugi::xml_node& n, rt::Pose base, Point offset = {});

    void placement(const pugi::xml_node& n, Span span, Point offset, const std::string& index);

    void children(const pugi::xml_node& parent, Span span, Point offset, const std::string& index);

    void finish(const pugi::xml_node& n);
};

// ---- puppets

struct Bone {
    std::string name;
    int parent = -1;
    double x = 0, y = 0, r = 0, sx = 1, sy = 1;
};

struct BoneOffset {
    double x = 0, y = 0, r = 0, sx = 1, sy = 1, alpha = 1;
    int frame = 0;
};

struct Skeleton {
    std::vector<Bone> bones;
    int index(const std::string& n) const {
        for (std::size_t i = 0; i < bones.size(); ++i) {
            if (bones[i].name == n)
                return static_cast<int>(i);
        }
        return -1;
    }
};

struct PoseDef {
    std::string skeleton;
    std::vector<BoneOffset> bones;  // one per bone of its skeleton
};

struct MotionDef {
    std::string skeleton;
    int length = 1;
    bool loop = true;
    struct K {
        int t;
        std::string pose;
        Ease ease;
    };
    std::vector<K> keys;
    std::string where;
};

// The puppet definitions of every file, and the baking of a rig into a plain clip.
struct Puppets {
    std::map<std::string, Skeleton> skeletons;
    std::map<std::string, PoseDef> poses;
    std::map<std::string, MotionDef> motions;

    const PoseDef& poseNamed(const SourceFile& f, const pugi::xml_node& n, const std::string& name,
                             const std::string& skeleton) const;
    // A motion's bone offsets at time t (frames from its start).
    std::vector<BoneOffset> sample(const SourceFile& f, const pugi::xml_node& at, const MotionDef& m, int t) const;
    // Reads the definitions only, so rigs of different files are baked side by side.
    void rig(const SourceFile& f, const pugi::xml_node& n, ClipBuilder& cb) const;
};

}  // namespace qm::platform::loading
