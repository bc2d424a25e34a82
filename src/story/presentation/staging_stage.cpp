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
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;

constexpr const char* kWindow = "talkx";
constexpr int kVizoLands = 181;  // the last frame of Vizo's "jump"

// What the blocks act on

rt::Clip& bg(Game& g) {
    return g.clip("bg");
}
rt::Clip& npc(Game& g, int k) {
    return bg(g).clip("npc" + std::to_string(k));
}
rt::Clip& glowPanel(Game& g) {
    return bg(g).clipAt("glowx.pc");
}
rt::DisplayObject& cd(Game& g) {
    return bg(g).child("cdx");
}

void pose(Game& g, const char* label) {
    playerRig(g).gotoAndPlay(label);
}

void faceRight(Game& g) {
    playerFigure(g).setScaleX(g.stage.charscale);
    g.stage.chardir = 1;
}
void faceLeft(Game& g) {
    playerFigure(g).setScaleX(-g.stage.charscale);
    g.stage.chardir = 2;
}

void halt(Game& g) {
    g.stage.xvelocity = g.stage.yvelocity = 0;
    walkleftstop(g);
    walkrightstop(g);
    movestop(g);
}

void zoom(Game& g, int preset, double x, double y) {
    g.story.zoomon = preset, g.story.zoomx = x, g.story.zoomy = y;
    zoomgox(g);
}
void zoomReset(Game& g) {
    zoom(g, 1, 0, 0);
}

void chatBox(Game& g, const char* label) {
    SceneWindow{g, kWindow}.chatBox().gotoAndPlay(label);
}
void narrationPlate(Game& g) {
    if (auto* plate = SceneWindow{g, kWindow}.chatBox().find("box2");
        plate && plate->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(plate)->gotoAndStop(2);
}
// The window's picture layer: 2 none, 3 and up a picture. Only a window that carries pictures shows them.
void picture(Game& g, int frame) {
    if (auto* layer = SceneWindow{g, kWindow}.window().find("cgx");
        layer && layer->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(layer)->gotoAndStop(frame);
}

void overlay(Game& g, const char* label) {
    g.clip("staticfg").gotoAndPlay(label);
}

// The top layer's four paper stars, where the layer shows them.
void stars(Game& g, double alpha) {
    rt::Clip& front = g.clip("mainfg");
    for (int i = 1; i <= 4; ++i) {
        std::string name = "star";
        name += std::to_string(i);
        if (auto* star = front.find(name))
            star->setAlpha(alpha);
    }
}

void particlesOff(Game& g) {
    if (g.shell.particleadd != 2)
        return;
    removeParticles(g);
    g.shell.particleadd = 1;
}

void forcedAuto(Game& g) {
    SceneWindow{g, kWindow}.state().automode = 2;
    autofalsex(g);
}
void endForcedAuto(Game& g) {
    SceneWindow{g, kWindow}.state().automode = 1;
    autotruex(g);
}

void addLoop(Game& g) {
    Game* gp = &g;
    if (!g.rt.hasFrameHandler("eFrame"))
        g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
}

// Vuve back in his room after an errand, held where he stands until the computer has him.
void backInTheRoom(Game& g, bool withCd) {
    auto& s = g.stage;
    faceRight(g);
    halt(g);
    playerFigure(g).setPosition(492, 400);
    if (withCd) {
        cd(g).setPosition(492, 250);
        cd(g).setVisible(true);
        overlay(g, "end");
    }
    rt::Clip& ui = g.clip("ui");
    for (const char* button : {"jumpbt", "arrowkeys", "runbt"})
        ui.child(button).setVisible(false);
    if (withCd)
        ui.child("actionbt").setVisible(false);
    s.lockmovement = s.lockjump = s.locksprint = 2;
    g.shell.stopall = 2;
    s.stopmonster = 2;
    glowPanel(g).gotoAndStop(5);
    s.qmap = 1;
    checkbgwidth(g);
    vcam(g);
}

// A scripted walk: the player goes right at a fixed step until he reaches x, on no floor and through no wall.
void scriptedWalk(Game& g, const char* name, double step, double target, const char* rest, int face) {
    if (g.shell.pause != 1)
        return;
    if (g.story.nwalk[1] != 1) {
        g.rt.removeFrameHandler(name);
        return;
    }
    rt::DisplayObject& figure = playerFigure(g);
    figure.setX(figure.x() + step);
    if (figure.x() > target) {
        figure.setX(target);
        g.story.nwalk[1] = 2;
        pose(g, rest);
        if (face > 0) {
            g.stage.alanface = face;
            changeface(g);
        }
    }
    vcam(g);
}

void startWalk(Game& g, const char* name, void (*walk)(Game&)) {
    g.story.nwalk[1] = 1;
    Game* gp = &g;
    if (!g.rt.hasFrameHandler(name))
        g.rt.addFrameHandler(name, [gp, walk] { walk(*gp); });
}

// The table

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

// Scene 2: Vuve wakes in his room under paper stars, Yume leaves, the power comes on, the computer talks.
double starGlow(int line) {
    static const std::vector<int> bright{1, 3, 6, 7, 9, 11, 14, 16, 18, 20, 21, 23, 25, 27, 29, 31};
    if (std::find(bright.begin(), bright.end(), line) != bright.end())
        return 1;
    return line == 32 ? 0 : 0.5;
}

const Scene kWaking{
    {2},
    [](Game& g) {
        if (g.story.part <= 32)
            stars(g, starGlow(g.story.part));
    },
    false,
    {
        {{3},
         [](Game& g) {
             pose(g, "situp");
             zoomReset(g);
             vcam(g);
         }},
        {{4}, [](Game& g) { pose(g, "standup"); }},
        {{5},
         [](Game& g) {
             zoom(g, 3, -10, -60);
             g.clip("mainfg").gotoAndStop("yumelight2");
         }},
        {{6},
         [](Game& g) {
             pose(g, "nervous");
             zoomReset(g);
             chatBox(g, "start2");
         }},
        {{8}, [](Game& g) { pose(g, "think"); }},
        {{10}, [](Game& g) { pose(g, "surprise"); }},
        {{12},
         [](Game& g) {
             pose(g, "still2");
             zoom(g, 3, -10, -60);
         }},
        {{14}, [](Game& g) { pose(g, "think"); }},
        {{17}, [](Game& g) { pose(g, "still"); }},
        {{19}, [](Game& g) { pose(g, "think"); }},
        {{22}, [](Game& g) { g.clip("mainfg").gotoAndStop("yumelight"); }},
        {{25}, [](Game& g) { pose(g, "nervous"); }},
        {{29}, [](Game& g) { pose(g, "still3"); }},
        {{31}, [](Game& g) { g.clip("mainfg").gotoAndStop("yumelight2"); }},
        {{32},
         [](Game& g) {
             particlesOff(g);
             pose(g, "panic");
             chatBox(g, "moveup");
         }},
        {{33},
         [](Game& g) {
             faceLeft(g);
             chatBox(g, "movedown");
         }},
        {{34},
         [](Game& g) {
             particlesOff(g);
             turnonpower(g);
             g.clip("mainfg").gotoAndStop(2);
             glowPanel(g).gotoAndStop(4);
             faceRight(g);
             pose(g, "surprise");
             zoomReset(g);
             vcam(g);
         }},
        {{35}, [](Game& g) { chatBox(g, "start2"); }},
        {{36}, [](Game& g) { pose(g, "still2"); }},
        {{37},
         [](Game& g) {
             gopc(g);
             glowPanel(g).gotoAndStop(5);
         }},
        {{38}, [](Game& g) { chatBox(g, "moveup"); }},
        {{39},
         [](Game& g) {
             forcedAuto(g);
             chatBox(g, "movedown");
         }},
    },
};

// Scene 3: Vizo climbs out of the computer and explains the night shift.
const Scene kVizoArrives{
    {3},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             chatBox(g, "start2");
             chatBox(g, "movedown");
             pose(g, "surprise");
             zoom(g, 3, -10, -60);
         }},
        {{3}, [](Game& g) { pose(g, "scaredfall"); }},
        {{6}, [](Game& g) { pose(g, "scaredquit"); }},
        {{9}, [](Game& g) { npc(g, 1).gotoAndPlay("hop"); }},
        {{10}, [](Game& g) { pose(g, "standup2"); }},
        {{13},
         [](Game& g) {
             playmusic(g, Music::lullabydream);
             picture(g, 3);
             if (auto* strip = SceneWindow{g, kWindow}.window().findPath("cgx.rabix");
                 strip && strip->kind() == rt::DisplayObject::Kind::clip)
                 static_cast<rt::Clip*>(strip)->gotoAndStop(1);
             pose(g, "still");
             zoomReset(g);
             vcam(g);
         }},
        {{16, 17, 18, 19},
         [](Game& g) {
             if (auto* strip = SceneWindow{g, kWindow}.window().findPath("cgx.rabix");
                 strip && strip->kind() == rt::DisplayObject::Kind::clip)
                 static_cast<rt::Clip*>(strip)->gotoAndStop(g.story.part - 14);
         }},
        {{21}, [](Game& g) { pose(g, "think"); }},
        {{24},
         [](Game& g) {
             picture(g, 4);
             pose(g, "nervous");
         }},
        {{28}, [](Game& g) { picture(g, 5); }},
        {{31},
         [](Game& g) {
             picture(g, 2);
             pose(g, "still2");
         }},
        {{34}, [](Game& g) { pose(g, "surprise"); }},
        {{37},
         [](Game& g) {
             zoom(g, 3, -30, -50);
             picture(g, 6);
         }},
        {{40},
         [](Game& g) {
             picture(g, 2);
             pose(g, "think");
         }},
        {{42},
         [](Game& g) {
             zoomReset(g);
             vcam(g);
             pose(g, "still");
         }},
        {{47},
         [](Game& g) {
             zoom(g, 3, -30, -50);
             pose(g, "nervous");
         }},
        {{52}, [](Game& g) { pose(g, "still3"); }},
        {{58}, [](Game& g) { pose(g, "think"); }},
        {{64}, [](Game& g) { pose(g, "still2"); }},
        {{70}, [](Game& g) { pose(g, "surprise"); }},
        {{76},
         [](Game& g) {
             playmusic(g, Music::event_lostdream);
             glowPanel(g).gotoAndStop(4);
             pose(g, "still");
             zoomReset(g);
             vcam(g);
         }},
    },
};

// Scene 4: the power fails; Vizo talks Vuve into lighting the lantern and sends him to the breaker.
const Scene kPowerCut{
    {4},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             g.rt.removeFrameHandler("eFrame");
             pose(g, "still");
         }},
        {{4},
         [](Game& g) {
             turnoffpower(g);
             pose(g, "surprise");
             npc(g, 1).gotoAndPlay("catch");
             chatBox(g, "start2");
         }},
        {{6}, [](Game& g) { pose(g, "nervous"); }},
        {{9},
         [](Game& g) {
             faceLeft(g);
             pose(g, "panic");
         }},
        {{12},
         [](Game& g) {
             faceRight(g);
             pose(g, "still3");
             npc(g, 1).gotoAndPlay("still");
         }},
        {{15}, [](Game& g) { pose(g, "think"); }},
        {{18}, [](Game& g) { pose(g, "nervous"); }},
        {{20},
         [](Game& g) {
             g.clip("moonx").gotoAndStop(2);
             zoom(g, 3, -600, -80);
         }},
        {{21},
         [](Game& g) {
             g.stage.flashlight = 1;
             flashlightswitch(g);
             pose(g, "still_light");
         }},
        {{22}, [](Game& g) { pose(g, "getlight"); }},
        {{26}, [](Game& g) { pose(g, "still_light"); }},
        {{30}, [](Game& g) { chatBox(g, "moveup"); }},
        {{33}, [](Game& g) { pose(g, "still_light"); }},
        {{37},
         [](Game& g) {
             g.clip("moonx").gotoAndPlay("state1");
             rt::Clip& arrow = bg(g).clip("goarrow1");
             arrow.setPosition(700, 230);
             arrow.setVisible(true);
             arrow.gotoAndPlay(3);
             rt::Clip& screenArrow = g.clip("goarrow");
             screenArrow.gotoAndStop(2);
             screenArrow.setVisible(false);
             screenArrow.setPosition(0, 0);
             addLoop(g);
             zoomReset(g);
             vcam(g);
             pose(g, "still_light");
         }},
    },
};

// Scene 5: the power is back.
const Scene kPowerBack{
    {5},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             rt::Clip& arrow = bg(g).clip("goarrow1");
             arrow.gotoAndStop(2);
             arrow.setVisible(false);
             rt::Clip& hints = g.clip("talk2");
             hints.gotoAndStop(2);
             g.rt.removeFrameHandler("checkendtext");
             pose(g, "still");
             faceLeft(g);
         }},
    },
};

// Scene 6: NULL's attack in the hallway; Vizo pulls Vuve back into his room.
const Scene kAttack{
    {6},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             npc(g, 1).setVisible(true);
             npc(g, 1).setScaleX(g.stage.npcscale[1]);
             npc(g, 1).gotoAndPlay("catch");
         }},
        {{7},
         [](Game& g) {
             g.clip("jumpscarego").gotoAndPlay("continue");
             for (const char* name : {"darkness", "darkness2"}) {
                 rt::Clip& dark = bg(g).clip(name);
                 dark.gotoAndStop(2);
                 dark.setVisible(false);
             }
             g.rt.removeFrameHandler("flicker");
             g.stage.qmap = 1;
             bg(g).child("qportal1").setPosition(0, 0);
             checkbgwidth(g);
             vcam(g);
             bg(g).clip("door1").gotoAndStop(1);
             for (int i : {7, 8, 9}) {
                 std::string path = "hide";
                 path += std::to_string(i);
                 path += ".hitbox";
                 bg(g).at(path).setY(115);
             }
             npc(g, 1).gotoAndPlay("still3");
         }},
        {{8},
         [](Game& g) {
             pose(g, "hurtstill");
             faceRight(g);
         }},
    },
};

// Scene 7: the heal cup; the CD drops out of the air.
const Scene kHealing{
    {7},
    rabiheadgox,
    false,
    {
        {{1}, faceLeft},
        {{4},
         [](Game& g) {
             rt::DisplayObject& figure = playerFigure(g);
             cd(g).setPosition(figure.x(), figure.y() - 150);
             cd(g).setVisible(true);
             glowPanel(g).gotoAndStop(7);
             glowPanel(g).setVisible(true);
         }},
    },
};

// Scene 8: the CD goes into the computer, which shows a memory, and the night shift begins.
const Scene kFirstCd{
    {8},
    rabiheadgox,
    false,
    {
        {{1},
         [](Game& g) {
             glowPanel(g).gotoAndStop(5);
             glowPanel(g).setVisible(true);
             npc(g, 1).setPosition(555, 315);
             npc(g, 1).gotoAndPlay("still");
             playerFigure(g).setPosition(490, 400);
             sceneanix(g);
             g.tut.tuttimer = 90;
             if (rt::Clip* computer = g.findClip("pc"))
                 computer->gotoAndPlay(3);
             Game* gp = &g;
             if (!g.rt.hasFrameHandler("tutorialpcevent"))
                 g.rt.addFrameHandler("tutorialpcevent", [gp] { tutorialpcevent(*gp); });
             forcedAuto(g);
         }},
        {{2}, forcedAuto},
        {{3}, endForcedAuto},
        {{6},
         [](Game& g) {
             closepc(g);
             g.stage.lockmovement = g.stage.lockjump = g.stage.locksprint = 2;
             g.shell.stopall = 2;
             g.stage.stopmonster = 2;
         }},
    },
};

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
    static const std::vector<const Scene*> table{
        &kWaking,    &kVizoArrives, &kPowerCut,   &kPowerBack, &kAttack,    &kHealing,
        &kFirstCd,   &kNightTwo,    &kNightThree, &kNightFour, &kNightFive, &kMirror,
        &kGodOfFizz, &kZadosDiary,  &kRoof,       &kRedPortal, &kNightSix,
    };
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

}  // namespace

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
    g.rt.bindScript("vizo_figure", kVizoLands, [gp](rt::Clip& vizo) {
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
    if (kind == "school") {
        if (const Scene* entry = find(schoolTable(), g.home.storypick))
            stage(g, *entry);
    } else if (kind == "moka" || kind == "rabi") {
        alanheadgox(g);
    }
    if (headFollows(g))
        alanheadgox(g);
}

}  // namespace qm::game
