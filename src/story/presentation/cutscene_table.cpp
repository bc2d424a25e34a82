// The cutscene staging: one call for every line the cutscene window shows. Actors still walking arrive, line
// 1 opens the chat box, then the scene's block for the line and its lip-sync rules run.

#include "story/presentation/cutscene_table.h"

#include <algorithm>
#include <vector>

#include "shell/shell.h"
#include "story/presentation/scene_window.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

// Turns the current scene and line into action on the cutscene screen. checkscene finds the
// scene's entry through stagingFor, takes the first block that covers the line and runs it with a
// fresh Stager, whose methods wrap the game's camera, sound, particle and window functions. A
// Stager holds only a reference to the game, so what must last from one line to the next, such as
// the zoom or the particle mark, is kept in the game's state. A scene without an entry still has
// its walks checked and its chat box opened.
constexpr const char* kWindow = "talkxx";

// Every staged scene's entry, one line each. A scene without one is not staged.
const std::vector<const SceneStaging*>& table() {
    static const std::vector<const SceneStaging*> entries{
        &prologueStaging(), &scene10Staging(), &scene18Staging(), &scene21Staging(), &scene25Staging(),
        &mirrorStaging(),   &scene30Staging(), &scene32Staging(), &scene35Staging(), &scene37Staging(),
        &scene40Staging(),  &scene42Staging(), &scene43Staging(), &scene44Staging(), &scene51Staging(),
        &scene52Staging(),  &scene53Staging(), &scene54Staging(), &scene70Staging(), &logStaging(),
        &scene86Staging(),
    };
    return entries;
}

// A block without line numbers matches every line, so it belongs after its scene's numbered
// blocks: checkscene runs the first match only.
bool covers(const LineBlock& b, int line) {
    return b.lines.empty() || std::find(b.lines.begin(), b.lines.end(), line) != b.lines.end();
}

}  // namespace

void Stager::background(const std::string& label) {
    g.clip("bgscene").gotoAndStop(label);
}

rt::Clip& Stager::prop(const std::string& path) {
    return g.clip("bgscene").clipAt(path);
}

rt::Clip& Stager::actor(int k) {
    return prop("npc" + std::to_string(k));
}

void Stager::camera(int preset, std::optional<double> x, std::optional<double> y) {
    g.story.zoomon = preset;
    // The optionals are tested for presence, not value: an x of 0 is written, an omitted x keeps
    // the last one.
    if (x)
        g.story.zoomx = *x;
    if (y)
        g.story.zoomy = *y;
    zoomgo(g);
}

void Stager::lookAt(int preset, double x, double y) {
    struct Preset {
        double scale, x, y;
    };
    // Each preset's base position and scale, as the cutscene camera has them
    constexpr Preset kPresets[] = {{1, 0, 0}, {1, 0, 0}, {1.2, -98, -60}, {1.4, -194, -120}, {1.6, -288, -180}};
    const Preset& p = kPresets[preset];
    // Solves base + offset + scale * point = (480, 200) for the offset. Preset 2 with the point
    // (400, 200) gives x = 480 - 480 + 98 = 98 and y = 200 - 240 + 60 = 20. The preset must be 0
    // to 4, the rows of kPresets.
    camera(preset, 480 - p.scale * x - p.x, 200 - p.scale * y - p.y);
}

void Stager::face(std::initializer_list<std::pair<int, int>> actorsAndFacings) {
    auto& c = g.story;
    // The scales are all read before ncheckdir runs, since they have to be the right-facing ones.
    for (auto [k, facing] : actorsAndFacings)
        c.nscale[k] = actor(k).scaleX();
    for (auto [k, facing] : actorsAndFacings)
        c.ndir[k] = facing;
    ncheckdir(g);
}

void Stager::shake() {
    camshakegox(g);
}

void Stager::music(state::Music m) {
    playmusic(g, m);
}

void Stager::sound(state::Sfx s) {
    playsfx(g, s);
}

void Stager::stopSounds() {
    stopsfx(g);
}

void Stager::overlay(const std::string& label) {
    g.clip("staticfgx").gotoAndPlay(label);
}

void Stager::particlesOn() {
    // Below 2 the mark particleadd stays as it was, so particlesOff does not try to remove
    // particles that were never added.
    if (g.shell.lag < 2)
        return;
    addParticles(g);
    g.shell.particleadd = 2;
}

void Stager::particlesOff() {
    if (g.shell.particleadd != 2)
        return;
    removeParticles(g);
    g.shell.particleadd = 1;
}

void Stager::tint(rt::DisplayObject& o, unsigned rgb, double strength) {
    tintColor(o, rgb, strength);
}

void Stager::chatBox(const std::string& label) {
    SceneWindow{g, kWindow}.chatBox().gotoAndPlay(label);
}

// The plate exists only on the chat box's frames that show it.
void Stager::speakerPlate(int frame) {
    auto* plate = SceneWindow{g, kWindow}.chatBox().find("box2");
    if (plate && plate->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(plate)->gotoAndStop(frame);
}

void Stager::hold() {
    sceneanixx(g);
}

// The first entry that lists the scene wins, so a scene belongs in one entry only.
const SceneStaging* stagingFor(int scene) {
    for (const SceneStaging* entry : table()) {
        if (std::find(entry->scenes.begin(), entry->scenes.end(), scene) != entry->scenes.end())
            return entry;
    }
    return nullptr;
}

void checkscene(Game& g) {
    checkendwalk(g);
    const int line = g.story.part;
    if (line == 1)
        SceneWindow{g, kWindow}.chatBox().gotoAndPlay("start");
    const SceneStaging* entry = stagingFor(g.home.storypick);
    if (!entry)
        return;
    auto block = std::find_if(entry->blocks.begin(), entry->blocks.end(),
                              [line](const LineBlock& b) { return covers(b, line); });
    if (block != entry->blocks.end()) {
        Stager s{g};
        block->run(s);
    }
    if (entry->lipsync)
        entry->lipsync(g, line);
}

}  // namespace qm::game
