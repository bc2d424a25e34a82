// The staging of conversations on the live stage: for each line that starts, the figures in the room act it
// out, the camera moves, and a few lines change play itself (the tutorial's power and computer, the errands'
// walks). Written as a table per stage kind: each scene's every-line rule, then its line blocks.

#include <algorithm>
#include <string>
#include <vector>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/scene_window.h"
#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace stageacts {

constexpr int kVizoLands = 181;  // the last frame of Vizo's "jump"

// Scene 19: Night 2 opens at the desk.
const Scene kNightTwo{
    {19},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             npc(g, 1).setPosition(555, 315);
             npc(g, 1).gotoAndPlay("still2");
             pose(g, "still3");
         }},
        {{2}, [](Game& g) { zoomReset(g); }},
        {{6}, [](Game& g) { chatBox(g, "moveup"); }},
        {{9}, [](Game& g) { pose(g, "think"); }},
        {{14},
         [](Game& g) {
             zoomReset(g);
             npc(g, 1).gotoAndPlay("hop");
         }},
        {{20}, [](Game& g) { pose(g, "nervous"); }},
        {{24}, [](Game& g) { zoomReset(g); }},
        {{28}, [](Game& g) { chatBox(g, "movedown"); }},
        {{33},
         [](Game& g) {
             zoomReset(g);
             pose(g, "still");
             npc(g, 1).gotoAndPlay("still");
         }},
    },
};

// Scene 27: Night 3 opens; Zado's room is open.
const Scene kNightThree{
    {27},
    rabiheadgox,
    false,
    {
        {{2},
         [](Game& g) {
             pose(g, "still3");
             zoomReset(g);
         }},
        {{6},
         [](Game& g) {
             pose(g, "think");
             zoomReset(g);
         }},
        {{11},
         [](Game& g) {
             pose(g, "still");
             zoomReset(g);
         }},
    },
};

// Scene 33: Night 4 opens; the Vizo at the desk turns out to be a copy.
const Scene kNightFour{
    {33},
    rabiheadgox,
    false,
    {
        {{24}, faceLeft},
        {{29},
         [](Game& g) {
             rt::Clip& copy = bg(g).clip("rabiclone");
             copy.setPosition(560, 317);
             copy.setVisible(true);
             copy.gotoAndPlay("jump");
             rt::Clip& vizo = npc(g, 1);
             vizo.setPosition(0, 0);
             vizo.setVisible(false);
             vizo.gotoAndStop(1);
             faceRight(g);
             zoomReset(g);
         }},
    },
};

// Scene 38: Night 5 opens with a message on the computer.
const Scene kNightFive{
    {38},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             pose(g, "still3");
             zoomReset(g);
         }},
        {{3},
         [](Game& g) {
             pose(g, "think");
             zoomReset(g);
         }},
    },
};

// Scenes 29, 34, 39: the bathroom mirror speaks, its glass showing the night's face.
const Scene kMirror{
    {29, 34, 39},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             overlay(g, "mirrorjoin");
             g.clip("staticfg").clip("mirror").gotoAndStop(g.stage.difficulty);
         }},
    },
};

// Scene 60: the God of Fizz wakes Vuve on Night 1 again.
const Scene kGodOfFizz{
    {60},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             narrationPlate(g);
             picture(g, 8);
         }},
        {{15}, [](Game& g) { pose(g, "sleep"); }},
        {{16}, [](Game& g) { pose(g, "situp"); }},
        {{17},
         [](Game& g) {
             picture(g, 2);
             stars(g, 0);
             zoomReset(g);
             pose(g, "surprise");
         }},
        {{20}, [](Game& g) { pose(g, "still2"); }},
        {{22},
         [](Game& g) {
             particlesOff(g);
             turnonpower(g);
             glowPanel(g).gotoAndStop(6);
             g.clip("mainfg").gotoAndStop(2);
         }},
        {{24}, [](Game& g) { pose(g, "still3"); }},
        {{27},
         [](Game& g) {
             camshakego(g);
             pose(g, "surprise");
             zoomReset(g);
             vcam(g);
         }},
    },
};

// Scene 88: Zado's diary, picked up in her room; Vuve runs back and reads it.
const Scene kZadosDiary{
    {88},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             cd(g).setY(cd(g).y() - 30);
             faceRight(g);
         }},
        {{2}, faceLeft},
        {{3},
         [](Game& g) {
             cd(g).setVisible(false);
             faceRight(g);
         }},
        {{4},
         [](Game& g) {
             pose(g, "run");
             startWalk(g, "moka_scene", moka_scene);
             sceneanix(g);
         }},
        {{5},
         [](Game& g) {
             g.clip("noteopen").gotoAndPlay("open2");
             chatBox(g, "movedown");
         }},
        {{6},
         [](Game& g) {
             SceneWindow{g, kWindow}.state().automode = 1;
             g.clip(kWindow).setVisible(false);
             sceneanix(g);
         }},
        {{7},
         [](Game& g) {
             g.clip(kWindow).setVisible(true);
             sceneanix(g);
         }},
        {{10},
         [](Game& g) {
             g.clip("noteopen").gotoAndPlay("close2");
             pose(g, "still3");
         }},
        {{11}, [](Game& g) { backInTheRoom(g, true); }},
        {{12}, [](Game& g) { pose(g, "think"); }},
    },
};

// Scene 89: the last CD, on the roof.
const Scene kRoof{
    {89},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             cd(g).setY(cd(g).y() - 30);
             faceRight(g);
         }},
        {{2},
         [](Game& g) {
             cd(g).setVisible(false);
             pose(g, "walk");
             startWalk(g, "roof_scene", roof_scene);
             sceneanix(g);
         }},
        {{5}, [](Game& g) { backInTheRoom(g, false); }},
    },
};

// Scene 80: narration at the red portal. Scene 90: Night 6's one line.
const Scene kRedPortal{{80}, nullptr, false, {{{1}, narrationPlate}}};
const Scene kNightSix{{90},
                      [](Game& g) {
                          zoomReset(g);
                          checkbgwidth(g);
                          vcam(g);
                      },
                      true,
                      {{{1}, narrationPlate}}};

const std::vector<const Scene*>& schoolTable() {
    static const std::vector<const Scene*> table = [] {
        std::vector<const Scene*> t = tutorialScenes();
        t.insert(t.end(), {&kNightTwo, &kNightThree, &kNightFour, &kNightFive, &kMirror, &kGodOfFizz, &kZadosDiary,
                           &kRoof, &kRedPortal, &kNightSix});
        return t;
    }();
    return table;
}

const Scene* find(const std::vector<const Scene*>& table, int scene) {
    for (const Scene* entry : table) {
        if (std::find(entry->scenes.begin(), entry->scenes.end(), scene) != entry->scenes.end())
            return entry;
    }
    return nullptr;
}

void stage(Game& g, const Scene& entry) {
    const int line = g.story.part;
    if (entry.everyLine && !entry.everyLineLast)
        entry.everyLine(g);
    for (const Line& block : entry.lines) {
        if (std::find(block.lines.begin(), block.lines.end(), line) != block.lines.end())
            block.run(g);
    }
    if (entry.everyLine && entry.everyLineLast)
        entry.everyLine(g);
}

// Vuve's head follows his portrait on the story's own stages, but not in the side quest, where he never
// speaks, nor on the extra stages.
bool headFollows(Game& g) {
    const auto& s = g.stage;
    if (s.stagepick > 10)
        return false;
    return !(s.stagepick == 1 && s.o[2] == 2);
}

}  // namespace stageacts

using namespace stageacts;

void moka_scene(Game& g) {
    scriptedWalk(g, "moka_scene", 10, 3900, "still2", 1);
}

void roof_scene(Game& g) {
    scriptedWalk(g, "roof_scene", 8, 1200, "still2", 0);
}

// Vizo's jump ends back at his place by the desk on the nights before the Death ending; after it, and on
// any other stage, he stays where the jump left him.
void registerStageStaging(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("rabi0chibi_223", kVizoLands, [gp](rt::Clip& vizo) {
        Game& game = *gp;
        bool onStage = game.shell.mapx == state::Screen::stage && game.stage.dropstage == "school";
        if (!onStage || game.stage.o[2] > 1) {
            vizo.stop();
            return;
        }
        rt::Clip& desk = npc(game, 1);
        desk.setPosition(1047, 390);
        desk.gotoAndPlay("still");
    });
}

void talkcheck(Game& g) {
    if (g.story.part == 1)
        chatBox(g, "start");
    const std::string& kind = g.stage.dropstage;
    const std::vector<const Scene*>* table = kind == "school"    ? &schoolTable()
                                             : kind == "seeker"  ? &seekerScenes()
                                             : kind == "soul"    ? &soulScenes()
                                             : kind == "endroom" ? &endroomScenes()
                                             : kind == "endloop" ? &endloopScenes()
                                             : kind == "moka"    ? &mokaScenes()
                                             : kind == "rabi"    ? &rabiScenes()
                                             : kind == "null"    ? &nullScenes()
                                                                 : nullptr;
    if (const Scene* entry = table ? find(*table, g.home.storypick) : nullptr)
        stage(g, *entry);
    if (kind == "moka" || kind == "rabi")
        alanheadgox(g);
    if (headFollows(g))
        alanheadgox(g);
}

}  // namespace qm::game
