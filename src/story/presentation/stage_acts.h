#pragma once
// The in-stage staging table shared by its parts: what a scene's line blocks act with, and the table's rows.

#include <vector>

#include "shell/game_root.h"

namespace qm::game::stageacts {

constexpr const char* kWindow = "talkx";  // the stage's dialogue window

rt::Clip& bg(Game& g);
rt::Clip& npc(Game& g, int k);
rt::Clip& glowPanel(Game& g);
rt::DisplayObject& cd(Game& g);
void pose(Game& g, const char* label);
void faceRight(Game& g);
void faceLeft(Game& g);
void halt(Game& g);
void zoom(Game& g, int preset, double x, double y);
void zoomReset(Game& g);
void chatBox(Game& g, const char* label);
void narrationPlate(Game& g);
// The window's picture layer: 2 none, 3 and up a picture. Only a window that carries pictures shows them.
void picture(Game& g, int frame);
void overlay(Game& g, const char* label);
// The top layer's four paper stars, where the layer shows them.
void stars(Game& g, double alpha);
void particlesOff(Game& g);
void forcedAuto(Game& g);
void endForcedAuto(Game& g);
void addLoop(Game& g);
// Vuve back in his room after an errand, held where he stands until the computer has him.
void backInTheRoom(Game& g, bool withCd);
// A scripted walk: the player goes right at a fixed step until he reaches x, on no floor and through no wall.
void scriptedWalk(Game& g, const char* name, double step, double target, const char* rest, int face);
void startWalk(Game& g, const char* name, void (*walk)(Game&));

using Block = void (*)(Game&);

struct Line {
    std::vector<int> lines;
    Block run;
};

struct Scene {
    std::vector<int> scenes;
    Block everyLine = nullptr;   // runs on each line of the scene, before its line blocks
    bool everyLineLast = false;  // the every-line rule runs after the line blocks instead
    std::vector<Line> lines;
};

// The Night 1 lesson's scenes, 2 to 8.
const std::vector<const Scene*>& tutorialScenes();
// The dreams' scenes, each table in its own file.
const std::vector<const Scene*>& seekerScenes();
const std::vector<const Scene*>& soulScenes();
const std::vector<const Scene*>& endroomScenes();
const std::vector<const Scene*>& endloopScenes();
// The boss fights' scenes.
const std::vector<const Scene*>& mokaScenes();
const std::vector<const Scene*>& rabiScenes();
const std::vector<const Scene*>& nullScenes();

}  // namespace qm::game::stageacts
