// Reads the clip files (.clip, XML) of the asset folder into the runtime's library: pictures, clips, and
// puppet rigs (baked into plain clips by loader_rig.cpp). See docs/assets.md for the format.

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "platform/loader_parse.h"
#include "platform/loader_scene.h"
#include "platform/memory.h"

namespace qm::platform {

using namespace loading;

namespace {

// A clip's lists were grown one entry at a time: they are cut to size, as the library is kept for the whole
// run and holds tens of thousands of them.
void compact(ClipSymbol& sym) {
    sym.placements.shrink_to_fit();
    for (Placement& pl : sym.placements) {
        pl.keys.shrink_to_fit();
        pl.parts.shrink_to_fit();
        for (std::string* str : {&pl.name, &pl.symbol, &pl.text, &pl.where})
            str->shrink_to_fit();
    }
}

// Runs `work` for every index below `count` on a few threads; the first index's error (by number) is thrown.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // hardware_concurrency() may return 0 when the count is unknown; the clamp turns that into 1
    // and caps large machines at 4.
    const std::size_t threads = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    // One slot per index: each thread writes to the slot of the index it drew, so no lock is
    // needed.
    std::vector<std::exception_ptr> errors(count);
    std::atomic<std::size_t> next{0};
    auto run = [&] {
        // The atomic counter hands each index to exactly one thread. It ends up past `count`, as
        // each thread draws one index too many before it stops.
        for (std::size_t i; (i = next++) < count;) {
            try {
                work(i);
            } catch (...) {
                // An exception that left a thread's function would end the program, so it is kept
                // here. The loop goes on, and the remaining indices still run.
                errors[i] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    // Counting starts at 1 because the calling thread works too: with `threads` at 1 nothing is
    // spawned and the work is done in place.
    for (std::size_t t = 1; t < threads; ++t)
        pool.emplace_back(run);
    run();
    // All threads must be joined before `errors` is read, and before the locals they hold by
    // reference go away.
    for (auto& t : pool)
        t.join();
    // If index 5 fails before index 2 does, the error of 2 is still the one thrown, so the message
    // doesn't depend on timing.
    for (auto& e : errors) {
        if (e)
            std::rethrow_exception(e);
    }
}

// The state that the passes of one load share. loadLibrary() runs them in a fixed order: read,
// definitions, posesAndMotions, buildClips, takeClips, extend, checkReferences. Each pass relies
// on the earlier ones being done for every file, which is what lets a file use names defined in
// another. Only read and buildClips run on several threads; the others change the maps here and
// must stay on one.
class Builder : public Puppets {
  public:
    rt::Library lib;
    // The extensions keep pointers to these files and nodes of their documents, so the files must
    // stay until extend() is done.
    std::vector<std::unique_ptr<SourceFile>> files;
    std::map<std::string, std::string> defined;  // symbol name to where, to refuse duplicates

    // The kind is part of the key, so a picture and a clip may share a name. Rigs are claimed as
    // "clip" and can't share one with a clip.
    void claim(const SourceFile& f, const pugi::xml_node& n, const std::string& kind, const std::string& name) {
        if (name.empty())
            f.fail(n, "a " + kind + " needs a name");
        // emplace leaves an existing entry as it is, so on a duplicate `it->second` is where the
        // first definition stands.
        auto [it, fresh] = defined.emplace(kind + ":" + name, f.where(n));
        if (!fresh)
            f.fail(n, kind + " '" + name + "' is already defined at " + it->second);
    }

    // Static and free of Builder state, so several files can be read at once. A file that can't be
    // opened or parsed ends in a LoadError.
    static std::unique_ptr<SourceFile> read(const fs::path& p) {
        auto f = std::make_unique<SourceFile>();
        f->path = p;
        // Binary mode keeps the bytes as they are on disk, so the parser's error offset fits the
        // text.
        std::ifstream in(p, std::ios::binary);
        if (!in)
            throw LoadError{p.string() + ": cannot read"};
        std::ostringstream ss;
        ss << in.rdbuf();
        f->text = ss.str();
        // load_buffer parses a copy of its own and leaves `text` unchanged, so the line count
        // below can still search it.
        auto res = f->doc.load_buffer(f->text.data(), f->text.size());
        if (!res) {
            auto line = 1 + std::count(f->text.begin(),
                                       f->text.begin() + std::min<std::ptrdiff_t>(
                                                             res.offset, static_cast<std::ptrdiff_t>(f->text.size())),
                                       '\n');
            throw LoadError{p.string() + ":" + std::to_string(line) + ": " + res.description()};
        }
        if (std::string(f->doc.document_element().name()) != "library") {
            f->fail(f->doc.document_element(), "a clip file holds one <library>");
        }
        return f;
    }

    // Many pictures are cut from one file: each file is found once.
    std::map<std::pair<fs::path, std::string>, std::string> pictureFiles;
    // Keyed by the clip file's folder and the name as written, since the same relative name in two
    // folders means two files. The returned reference stays good while others are added, as map
    // entries don't move.
    const std::string& pictureFile(const SourceFile& f, const pugi::xml_node& n, const std::string& file) {
        auto [it, fresh] = pictureFiles.try_emplace({f.path.parent_path(), file});
        if (fresh) {
            // The path is taken from the folder of the clip file, not from the asset root:
            // "../img/a.png" in a file under clips/ leads to img/a.png beside clips/.
            fs::path full = fs::absolute(f.path.parent_path() / file).lexically_normal();
            if (!fs::exists(full)) {
                // try_emplace has already put an empty path in the map; left there, it would pass
                // for a found file at the next lookup.
                pictureFiles.erase(it);
                f.fail(n, "no picture file " + full.string());
            }
            it->second = full.string();
        }
        return it->second;
    }

    // Pictures, skeletons, poses and motions first: clips and rigs refer to them across files.
    void definitions(const SourceFile& f) {
        // Only pictures and skeletons are taken in this pass. Other elements are passed over here,
        // and buildClips() later refuses the unknown ones.
        for (auto n : f.doc.document_element().children()) {
            if (n.type() != pugi::node_element)
                continue;
            std::string tag = n.name();
            std::string name = n.attribute("name").as_string();
            if (tag == "picture") {
                claim(f, n, "picture", name);
                auto pic = std::make_shared<rt::PictureSymbol>();
                pic->name = name;
                std::string file = n.attribute("file").as_string();
                if (file.empty())
                    f.fail(n, "a picture needs file=");
                pic->file = pictureFile(f, n, file);
                pic->element = n.attribute("element").as_string();
                // A missing origin reads as "0 0", which is one point. "3,4" is fine too, while "1
                // 2 3 4" gives two points and is refused.
                auto o = pointList(f, n, n.attribute("origin").as_string("0 0"));
                if (o.size() != 1)
                    f.fail(n, "origin is one point 'x y'");
                pic->origin = o[0];
                pic->scale = number(f, n, "scale", 1);
                pic->soft = yes(f, n, "soft", false);
                if (!(pic->scale > 0))
                    f.fail(n, "scale must be above 0");
                pic->where = f.where(n);
                lib.pictures[name] = pic;
            } else if (tag == "skeleton") {
                claim(f, n, "skeleton", name);
                Skeleton sk;
                for (auto b : n.children("bone")) {
                    Bone bone;
                    bone.name = b.attribute("name").as_string();
                    // index() gives a negative number for a name that isn't in the skeleton yet,
                    // so 0 or above means a duplicate.
                    if (bone.name.empty() || sk.index(bone.name) >= 0)
                        f.fail(b, "bones need distinct names");
                    if (b.attribute("parent")) {
                        // The bone itself isn't in the list yet, so it can't be its own parent.
                        // Every parent's index is thus lower than its child's: a walk in list
                        // order meets parents first, and no cycle can form.
                        bone.parent = sk.index(b.attribute("parent").as_string());
                        if (bone.parent < 0)
                            f.fail(b, "a bone's parent must come before it");
                    }
                    bone.x = number(f, b, "x", 0), bone.y = number(f, b, "y", 0), bone.r = number(f, b, "r", 0);
                    bone.sx = number(f, b, "sx", 1), bone.sy = number(f, b, "sy", 1);
                    sk.bones.push_back(bone);
                }
                if (sk.bones.empty())
                    f.fail(n, "a skeleton without bones");
                skeletons[name] = sk;
            }
        }
    }

    // A pass of its own, because a pose or motion may name a skeleton from a file that comes later
    // in the order; definitions() must have run on all files first.
    void posesAndMotions(const SourceFile& f) {
        for (auto n : f.doc.document_element().children()) {
            std::string tag = n.name();
            std::string name = n.attribute("name").as_string();
            if (tag == "pose") {
                claim(f, n, "pose", name);
                PoseDef p;
                p.skeleton = n.attribute("skeleton").as_string();
                auto sk = skeletons.find(p.skeleton);
                if (sk == skeletons.end())
                    f.fail(n, "no skeleton '" + p.skeleton + "'");
                // One entry per bone, in the skeleton's order, so the two lists share their
                // indices. Bones the pose doesn't mention keep the default values.
                p.bones.resize(sk->second.bones.size());
                for (auto b : n.children("bone")) {
                    int i = sk->second.index(b.attribute("name").as_string());
                    if (i < 0)
                        f.fail(b, std::string("no bone '") + b.attribute("name").as_string() + "' in " + p.skeleton);
                    auto& o = p.bones[static_cast<std::size_t>(i)];
                    o.x = number(f, b, "x", 0), o.y = number(f, b, "y", 0), o.r = number(f, b, "r", 0);
                    o.sx = number(f, b, "sx", 1), o.sy = number(f, b, "sy", 1), o.alpha = number(f, b, "alpha", 1);
                    o.frame = whole(f, b, "frame", 0);
                }
                poses[name] = p;
            } else if (tag == "motion") {
                claim(f, n, "motion", name);
                MotionDef m;
                m.where = f.where(n);
                m.skeleton = n.attribute("skeleton").as_string();
                if (!skeletons.count(m.skeleton))
                    f.fail(n, "no skeleton '" + m.skeleton + "'");
                m.length = whole(f, n, "length", 1);
                if (m.length < 1)
                    f.fail(n, "length must be 1 or more");
                m.loop = yes(f, n, "loop", true);
                for (auto k : n.children("key")) {
                    MotionDef::K key{whole(f, k, "t", 0), k.attribute("pose").as_string(), ease(f, k)};
                    // Times count from 0: a motion of length 10 takes keys at 0 to 9.
                    if (key.t < 0 || key.t >= m.length)
                        f.fail(k, "t must lie in 0..length-1");
                    // Each key must be strictly later than the one before, so two keys at the same
                    // time are refused as well.
                    if (!m.keys.empty() && key.t <= m.keys.back().t)
                        f.fail(k, "motion keys must go forward");
                    m.keys.push_back(key);
                }
                if (m.keys.empty())
                    f.fail(n, "a motion without keys");
                motions[name] = m;
            }
        }
    }

    // What one file's clips came to, made apart from the others and then taken into the library in file order.
    struct Built {
        // A handle into the file's document, so it is good only while the SourceFile lives.
        pugi::xml_node node;
        // An extension has no `sym` of its own yet: extend() reads its node once all clips are in
        // the library.
        bool extension = false;
        bool named = false;  // a clip's name is claimed before it is built
        ClipSymbol sym;
    };
    struct FileClips {
        std::vector<Built> built;
        std::optional<LoadError> error;  // where building stopped; `built`'s last entry is the node at fault
    };

    // Touches nothing shared: files are built side by side.
    FileClips buildClips(const SourceFile& f) const {
        // The method is const and reads the skeletons, poses and motions that the earlier passes
        // filled; nothing may change those while it runs on several threads.
        FileClips out;
        for (auto n : f.doc.document_element().children()) {
            std::string tag = n.name();
            if (n.type() != pugi::node_element)
                continue;
            Built b;
            b.node = n;
            try {
                if (tag == "clip" && yes(f, n, "extend", false)) {
                    b.extension = true;
                } else if (tag == "clip" || tag == "rig") {
                    // Set before the building starts, so that takeClips() claims the name even
                    // when building fails. A clip that is both a duplicate and broken is then
                    // reported as a duplicate.
                    b.named = true;
                    ClipBuilder cb{f, {}, yes(f, n, "lang", false)};
                    cb.sym.name = n.attribute("name").as_string();
                    cb.sym.where = f.where(n);
                    cb.sym.autoplay = yes(f, n, "autoplay", true);
                    cb.sym.lang = cb.lang;
                    if (tag == "rig") {
                        rig(f, n, cb);
                    } else {
                        // The order matters: children() looks up labels for spans and keys, and
                        // finish() needs the highest frame that both have found.
                        cb.labels(n);
                        cb.children(n, {}, {}, "");
                        cb.finish(n);
                    }
                    compact(cb.sym);
                    b.sym = std::move(cb.sym);
                } else if (tag != "picture" && tag != "skeleton" && tag != "pose" && tag != "motion") {
                    f.fail(n, "unknown element '" + tag + "' (picture, clip, rig, skeleton, pose, motion)");
                } else {
                    // Pictures, skeletons, poses and motions were read by the earlier passes;
                    // `continue` keeps them out of `built`.
                    continue;
                }
            } catch (const LoadError& e) {
                // The error is stored, not thrown, so that takeClips() can raise it at its place
                // in file order. The node at fault goes in last, and nothing after it in this file
                // is built.
                out.error = e;
                out.built.push_back(std::move(b));
                return out;
            }
            out.built.push_back(std::move(b));
        }
        return out;
    }

    // Must be called file by file in the sorted order, on one thread. That order decides which of
    // two equal names counts as the duplicate and in which order extensions are applied.
    void takeClips(const SourceFile& f, FileClips& fc) {
        for (std::size_t i = 0; i < fc.built.size(); ++i) {
            Built& b = fc.built[i];
            std::string name = b.node.attribute("name").as_string();
            if (b.named)
                claim(f, b.node, "clip", name);
            // With an error in the third entry, the first two are claimed and taken and the third
            // is claimed, and only then is the error thrown. A duplicate name up to that point is
            // therefore reported first.
            if (fc.error && i + 1 == fc.built.size())
                throw *fc.error;
            if (b.extension)
                extensions.push_back({&f, b.node});
            else
                lib.clips[name] = std::make_shared<ClipSymbol>(std::move(b.sym));
        }
    }

    // More children and actions for a clip defined elsewhere, on its frames and labels: a stage layout is
    // drawn in one file per stage kind.
    struct Extension {
        const SourceFile* file;
        pugi::xml_node node;
    };
    std::vector<Extension> extensions;

    void extend() {
        // Extensions are applied in file order, then in document order. A second one for the same
        // clip builds on the result of the first.
        for (auto& [fp, n] : extensions) {
            const SourceFile& f = *fp;
            std::string name = n.attribute("name").as_string();
            auto base = lib.clips.find(name);
            if (base == lib.clips.end())
                f.fail(n, "extends '" + name + "', which no file defines");
            if (n.child("label"))
                f.fail(n.child("label"), "labels belong to the clip's own definition");
            for (const char* attr : {"frames", "autoplay", "lang"}) {
                if (n.attribute(attr))
                    f.fail(n, std::string("'") + attr + "' belongs to the clip's own definition");
            }
            // The builder starts from a copy of the clip so that label names resolve. The `false`
            // is its language flag: en= and ja= texts are refused in an extension.
            ClipBuilder cb{f, *base->second, false};
            // Emptied so that what is left after children() is just the extension's own share; the
            // labels stay for the lookups.
            cb.sym.placements.clear();
            cb.sym.actions.clear();
            cb.children(n, {}, {}, "");
            // An extension can't lengthen a clip: if it uses frame 50 of a clip with 40 frames, it
            // is refused.
            if (cb.maxFrame > base->second->frames) {
                f.fail(n, "frame " + std::to_string(cb.maxFrame) + " is past the end of '" + name + "'");
            }
            // The merge goes into a new symbol that replaces the old one in the map when it is
            // complete.
            auto merged = std::make_shared<ClipSymbol>(*base->second);
            for (auto& pl : cb.sym.placements) {
                // finish() isn't run on extensions, so open ends are closed here: a `last` of 0
                // becomes 40 in a clip with 40 frames.
                if (pl.last == 0 || pl.last > merged->frames)
                    pl.last = merged->frames;
                merged->placements.push_back(std::move(pl));
            }
            for (auto& [frame, acts] : cb.sym.actions) {
                // The actions are appended, so on a shared frame those of the clip's own
                // definition come first.
                auto& to = merged->actions[frame];
                to.insert(to.end(), acts.begin(), acts.end());
            }
            // A stable sort keeps the clip's own placements ahead of the added ones within a
            // layer: layers 0, 0, 2 plus an added 0 come out as 0, 0, added 0, 2.
            std::stable_sort(merged->placements.begin(), merged->placements.end(),
                             [](const Placement& a, const Placement& b) { return a.layer < b.layer; });
            compact(*merged);
            base->second = merged;
        }
    }

    // A content table: one row per line. Blank lines and comments ("# " or a bare "#") are skipped, so a row
    // may itself start with #, as hashtags do.
    void table(const fs::path& p) {
        // The folder isn't part of the name, so tables of the same file name in two folders
        // collide.
        std::string name = p.stem().string();
        if (lib.tables.count(name))
            throw LoadError{p.string() + ": a second table named '" + name + "'"};
        std::ifstream in(p, std::ios::binary);
        if (!in)
            throw LoadError{p.string() + ": cannot read"};
        // This makes the entry even if no row follows, so a table of nothing but comments exists
        // and is empty.
        auto& rows = lib.tables[name];
        std::string line;
        while (std::getline(in, line)) {
            // In binary mode the '\r' of a Windows line end stays on the line. It has to go before
            // the empty check, or a blank line would count as a row.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // "# note" and "#" are dropped, "#tag" is kept.
            if (line.empty() || (line[0] == '#' && (line.size() == 1 || line[1] == ' ')))
                continue;
            rows.push_back(line);
        }
    }

    // A scene file of the story, compiled to its scene script.
    void scene(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        if (!in)
            throw LoadError{p.string() + ": cannot read"};
        try {
            CompiledScene s = compileScene(in, p.string());
            // Scenes are told apart by number, so two files that compile to the same number are
            // refused.
            if (lib.scenes.count(s.number))
                throw LoadError{p.string() + ": a second scene " + std::to_string(s.number)};
            lib.scenes[s.number] = std::move(s.script);
        } catch (const SceneError& e) {
            // Turned into a LoadError, the type loadLibrary() catches and reports.
            throw LoadError{e.message};
        }
    }

    // Every clip child must name a symbol that exists.
    void checkReferences() {
        // Run after extend(), so that the children added by extensions are checked too. Shapes and
        // texts refer to no symbol and pass.
        for (auto& [name, sym] : lib.clips) {
            for (auto& pl : sym->placements) {
                bool ok = true;
                if (pl.kind == PlacementKind::clip)
                    ok = lib.clips.count(pl.symbol) > 0;
                if (pl.kind == PlacementKind::picture || pl.kind == PlacementKind::strip)
                    ok = lib.pictures.count(pl.symbol) > 0;
                if (!ok)
                    throw LoadError{pl.where + ": no symbol '" + pl.symbol + "'"};
            }
        }
    }
};

}  // namespace

std::shared_ptr<const rt::Library> loadLibrary(const fs::path& assetRoot, const fs::path& builtAssetRoot,
                                               std::string& error) {
    try {
        if (!fs::is_directory(assetRoot))
            throw LoadError{assetRoot.string() + ": no asset folder"};
        std::vector<fs::path> paths, tables, scenes;
        for (auto& e : fs::recursive_directory_iterator(assetRoot)) {
            if (e.is_regular_file() && e.path().extension() == ".clip")
                paths.push_back(e.path());
            if (e.is_regular_file() && e.path().extension() == ".table")
                tables.push_back(e.path());
            if (e.is_regular_file() && e.path().extension() == ".scene")
                scenes.push_back(e.path());
        }
        // A directory walk gives files in no set order. Sorted, the clip files yield the same
        // duplicate errors and the same order of extensions on each run.
        std::sort(paths.begin(), paths.end());
        std::shared_ptr<const rt::Library> lib;
        {
            // The inner block ends the Builder's life, and with it the parsed documents, before
            // the freed memory is given back below.
            Builder b;
            // Sized up front: the threads fill separate slots, and the vector must not grow while
            // they do.
            b.files.resize(paths.size());
            inParallel(paths.size(), [&](std::size_t i) { b.files[i] = b.read(paths[i]); });
            // This loop must finish for all files before the next one starts, as poses look up
            // skeletons across files.
            for (auto& f : b.files)
                b.definitions(*f);
            for (auto& f : b.files)
                b.posesAndMotions(*f);
            std::vector<Builder::FileClips> built(b.files.size());
            inParallel(b.files.size(), [&](std::size_t i) { built[i] = b.buildClips(*b.files[i]); });
            for (std::size_t i = 0; i < b.files.size(); ++i)
                b.takeClips(*b.files[i], built[i]);
            // Extensions need every clip in the library, since the clip they extend may come from
            // any file.
            b.extend();
            b.checkReferences();
            for (auto& t : tables)
                b.table(t);
            for (auto& s : scenes)
                b.scene(s);
            fs::path sounds = builtAssetRoot / "sounds";
            // A missing sounds folder is no error and leaves the list empty. Only the folder
            // itself is searched, not its subfolders, and "door.ogg" is listed as "door".
            if (fs::is_directory(sounds)) {
                for (auto& e : fs::directory_iterator(sounds)) {
                    if (e.is_regular_file() && e.path().extension() == ".ogg")
                        b.lib.sounds[e.path().stem().string()] = e.path().string();
                }
            }
            lib = std::make_shared<rt::Library>(std::move(b.lib));
        }
        // The parsed files are gone; what they held is not left waiting in the heap.
        giveBackFreedMemory();
        return lib;
    } catch (const LoadError& e) {
        // On failure the caller gets a null pointer and the message. On success `error` is left as
        // it was, so the pointer is what tells the two apart.
        error = e.message;
    } catch (const fs::filesystem_error& e) {
        error = e.what();
    }
    return nullptr;
}

}  // namespace qm::platform
