#pragma once
// A runtime on a library built in code, with pictures that paint their whole box, for tests of the
// display list and timelines without any asset files or display.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "runtime/runtime.h"

namespace qm::test {

// Every picture paints a box given by its name's entry, in its own coordinates.
class BoxArt : public rt::ArtSource {
  public:
    std::map<std::string, rt::Rect> boxes;
    rt::Rect pictureBounds(const rt::PictureSymbol& pic) override {
        auto it = boxes.find(pic.name);
        return it == boxes.end() ? rt::Rect{} : it->second;
    }
    bool picturePaints(const rt::PictureSymbol& pic, rt::Point p) override { return pictureBounds(pic).contains(p); }
};

// Builds symbols with a few calls.
struct LibraryBuilder {
    std::shared_ptr<rt::Library> lib = std::make_shared<rt::Library>();

    rt::ClipSymbol& clip(const std::string& name, int frames) {
        auto sym = std::make_shared<rt::ClipSymbol>();
        sym->name = name;
        sym->frames = frames;
        lib->clips[name] = sym;
        return *sym;
    }
    void picture(const std::string& name) {
        auto p = std::make_shared<rt::PictureSymbol>();
        p->name = name;
        lib->pictures[name] = p;
    }
    static rt::Placement& place(rt::ClipSymbol& parent, const std::string& name, const std::string& symbol, int first,
                                int last, rt::PlacementKind kind = rt::PlacementKind::clip) {
        rt::Placement pl;
        pl.kind = kind;
        pl.name = name;
        pl.symbol = symbol;
        pl.first = first;
        pl.last = last;
        rt::Key k;
        k.frame = first;
        pl.keys.push_back(k);
        parent.placements.push_back(pl);
        return parent.placements.back();
    }
};

class RuntimeTest : public ::testing::Test {
  protected:
    LibraryBuilder build;
    BoxArt art;
    std::unique_ptr<rt::Runtime> rt;

    // Call after the library is built.
    rt::Runtime& start(std::uint64_t seed = 1) {
        rt::Services s;
        s.art = &art;
        rt = std::make_unique<rt::Runtime>(build.lib, s, seed);
        rt->traceSink = [](const std::string&) {};
        return *rt;
    }
    void TearDown() override {
        if (rt && !expectFaults) {
            for (auto& f : rt->faults())
                ADD_FAILURE() << "unexpected fault: " << f;
        }
    }
    bool expectFaults = false;
};

}  // namespace qm::test
