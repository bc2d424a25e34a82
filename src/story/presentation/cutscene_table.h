#pragma once
// The cutscene staging table: for each staged scene, one block per staged line and the scene's lip-sync
// rules. A block is written with the actions of a Stager, in the order they happen on screen. Each scene's
// entry lives in a file of its own (cutscene_prologue.cpp, ...) and is listed once in cutscene_table.cpp.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display.h"
#include "shell/state/codes.h"

namespace qm::game {

class Game;

// The actions a line block is written in, on the cutscene screen's backdrop, overlays and window.
class Stager {
  public:
    explicit Stager(Game& game) : g(game) {}
    Game& g;

    // The backdrop and what stands on its current background
    void background(const std::string& label);  // bgscene shows a background by its label
    rt::Clip& prop(const std::string& path);    // a prop of the background, by its path under the backdrop
    rt::Clip& actor(int k);                     // scene actor k, npc<k>
    void camera(int preset, std::optional<double> x = {}, std::optional<double> y = {});  // offsets not named stay
    // The camera at a preset that puts a point of the background a little above the middle of the screen, clear
    // of the dialogue box
    void lookAt(int preset, double x, double y);
    void shake();
    // On a background just shown: the actors' own scales are taken as their right-facing scales, then each turns
    // (2 left, 3 right)
    void face(std::initializer_list<std::pair<int, int>> actorsAndFacings);

    // Sound and the screen's overlays
    void music(state::Music m);
    void sound(state::Sfx s);
    void stopSounds();
    void overlay(const std::string& label);  // the full-screen static staticfgx
    void particlesOn();                      // ambient particles, at quality 2 or more
    void particlesOff();                     // removed, when there are any
    void tint(rt::DisplayObject& o, unsigned rgb, double strength);

    // The window
    void chatBox(const std::string& label);  // "start2", "moveup", "movedown", "fakequit"
    void speakerPlate(int frame);            // 1 a named speaker, 2 narration
    void hold();                             // the line stays 30 frames after it is fully shown
};

using LineAction = void (*)(Stager&);

struct LineBlock {
    std::vector<int> lines;  // the lines it stages; none: every line
    LineAction run;
};

// One entry of the table. Lip-sync runs on every line of the scene after the line's block, if there was one.
struct SceneStaging {
    std::vector<int> scenes;  // the scenes it stages (one entry may serve several)
    std::vector<LineBlock> blocks;
    void (*lipsync)(Game& g, int line) = nullptr;
};

// The entries, one per staged scene
const SceneStaging& prologueStaging();  // scene 1
const SceneStaging& scene10Staging();
const SceneStaging& scene18Staging();
const SceneStaging& scene21Staging();
const SceneStaging& scene25Staging();
const SceneStaging& mirrorStaging();
const SceneStaging& scene30Staging();
const SceneStaging& scene32Staging();
const SceneStaging& scene35Staging();
const SceneStaging& scene37Staging();
const SceneStaging& scene40Staging();
const SceneStaging& scene42Staging();
const SceneStaging& scene43Staging();
const SceneStaging& scene44Staging();
const SceneStaging& scene51Staging();
const SceneStaging& scene52Staging();
const SceneStaging& scene53Staging();
const SceneStaging& scene54Staging();
const SceneStaging& scene70Staging();
const SceneStaging& logStaging();
const SceneStaging& scene86Staging();

// The entry that stages a scene, or none.
const SceneStaging* stagingFor(int scene);

}  // namespace qm::game
