// The in-stage staging of the Seeker dream: Rava's arrival, her hide-and-seek and the pin, and the turn of the
// field into the hunt. Rava is NPC 1, Vizo NPC 2.

#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/stage_acts.h"
#include "story/presentation/staging.h"

namespace qm::game::stageacts {

namespace {

using state::Music;
using state::Sfx;

rt::Clip& rava(Game& g) {
    return npc(g, 1);
}
rt::Clip& vizo(Game& g) {
    return npc(g, 2);
}
void ravaFace(Game& g, int frame) {
    rava(g).clip("head").gotoAndStop(frame);
}
// Vizo faces the way his remembered scale says, or the other way.
void vizoFaces(Game& g, bool away) {
    vizo(g).setScaleX(away ? -g.stage.npcscale[2] : g.stage.npcscale[2]);
}
rt::Clip& watcher(Game& g) {
    return g.clip("bgback").clip("watcher");
}
void hold(Game& g) {
    sceneanix(g);
}

// Scene 16, line 12: the field makes Vuve walk towards the eye.
void seeker_scene(Game& g) {
    scriptedWalk(g, "seeker_scene", 8, 884, "still2", 11);
}

// Scene 11: Vuve wakes in the field; Rava and Vizo have come running. She makes him seek and runs off to hide.
const Scene kArrival{
    {11},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             faceRight(g);
             pose(g, "sleep");
         }},
        {{2},
         [](Game& g) {
             playerRig(g).clip("head").gotoAndStop(1);
             pose(g, "situp");
             zoom(g, 4, -2160, -80);
             chatBox(g, "movedown");
         }},
        {{3}, [](Game& g) { pose(g, "standup"); }},
        {{4},
         [](Game& g) {
             rava(g).gotoAndPlay("still");  // the arrival left both standing stopped
             vizo(g).gotoAndPlay("still");
             ravaFace(g, 14);
         }},
        {{6}, [](Game& g) { ravaFace(g, 42); }},
        {{8}, [](Game& g) { ravaFace(g, 6); }},
        {{9, 18, 20, 23}, [](Game& g) { ravaFace(g, 49); }},
        {{11},
         [](Game& g) {
             ravaFace(g, 3);
             pose(g, "still3");
         }},
        {{12}, [](Game& g) { ravaFace(g, 14); }},
        {{21}, [](Game& g) { ravaFace(g, 3); }},
        {{22}, [](Game& g) { ravaFace(g, 7); }},
        {{25},
         [](Game& g) {
             ravaFace(g, 15);
             rt::Clip& r = rava(g);
             r.setScaleX(-g.stage.npcscale[1]);
             r.gotoAndPlay("run");
             Game* gp = &g;
             if (!g.rt.hasFrameHandler("yuni_ai"))
                 g.rt.addFrameHandler("yuni_ai", [gp] { yuni_ai(*gp); });
             zoom(g, 2, -1760, -30);
         }},
        {{26}, [](Game& g) { overlay(g, "closeeyes"); }},
        {{28},
         [](Game& g) {
             overlay(g, "openeyes");
             g.monsters.yuniphase = 3;
             rt::Clip& r = rava(g);
             r.setScaleX(g.stage.npcscale[1]);
             r.gotoAndPlay("hiding");
             r.setX(3700);
             ravaFace(g, 5);
             zoomReset(g);
             vcam(g);
             chatBox(g, "moveup");
         }},
    },
};

// Scenes 12 and 15: Vizo in the field, speaking from his portrait's slot.
const Scene kVizoTips{{12}, rabiheadgox3, false, {}};
const Scene kVizoSmallTalk{{15}, rabiheadgox4, false, {}};

// Scene 13: found. Her pin is gone from her hair.
const Scene kFound{
    {13},
    nullptr,
    false,
    {
        {{1},
         [](Game& g) {
             playsfx(g, Sfx::bushjumpx);
             faceRight(g);
             rava(g).gotoAndPlay("find");
             ravaFace(g, 5);
         }},
        {{2}, [](Game& g) { ravaFace(g, 49); }},
        {{3}, [](Game& g) { ravaFace(g, 6); }},
        {{5},
         [](Game& g) {
             playmusic(g, Music::bgm_hum);
             ravaFace(g, 57);
         }},
    },
};

// Scene 16: the pin goes back in her hair; a counting rhyme; she is gone, and the field turns. The watcher opens
// its eye on Vuve, shuts it, and the field folds him back to its start for the hunt.
const Scene kTheHunt{
    {16},
    [](Game& g) {
        if (g.story.part >= 7)
            rabiheadgox3(g);
    },
    true,
    {
        {{1},
         [](Game& g) {
             movestop(g);
             playsfx(g, Sfx::ui_01);
             faceRight(g);
             pose(g, "still");
         }},
        {{2},
         [](Game& g) {
             rava(g).clip("head").child("cherry").setVisible(true);
             ravaFace(g, 3);
             hold(g);
         }},
        {{3},
         [](Game& g) {
             stopmusic(g);
             rava(g).gotoAndPlay("find");
             ravaFace(g, 49);
             hold(g);
         }},
        {{4},
         [](Game& g) {
             playmusic(g, Music::bgm_fastscary);
             rava(g).gotoAndPlay("still");
             ravaFace(g, 4);
             hold(g);
         }},
        {{5},
         [](Game& g) {
             overlay(g, "start");
             pose(g, "nervous");
         }},
        {{6},
         [](Game& g) {
             rava(g).gotoAndStop("still");
             ravaFace(g, 2);
             hold(g);
         }},
        {{7},
         [](Game& g) {
             overlay(g, "closeeyes");
             rt::Clip& r = rava(g);
             r.gotoAndStop(1);
             r.setVisible(false);
             pose(g, "surprise");
             hold(g);
         }},
        {{11},
         [](Game& g) {
             g.stage.npcscale[2] = vizo(g).scaleX();
             overlay(g, "openeyes");
             overlay(g, "static");
             seeker_start(g);
             overlay(g, "glitch");
             chatBox(g, "movedown");
         }},
        {{12},
         [](Game& g) {
             pose(g, "run");
             startWalk(g, "seeker_scene", seeker_scene);
             hold(g);
             watcher(g).gotoAndPlay("open");
             vizoFaces(g, true);
         }},
        {{13},
         [](Game& g) {
             playsfx(g, Sfx::bigglitch);
             g.clip("jumpscarego").gotoAndPlay("jumpscare15");
             overlay(g, "start");
         }},
        {{16},
         [](Game& g) {
             playerFigure(g).setX(500);
             vcam(g);
             overlay(g, "faststatic");
             watcher(g).gotoAndPlay("close");
             g.rt.removeFrameHandler("seeker_scene");
             g.story.nwalk[1] = 1;
             pose(g, "panic");
             vizoFaces(g, false);
         }},
        {{19},
         [](Game& g) {
             g.rt.removeFrameHandler("eFrame");
             playsfx(g, Sfx::spibeeclankx);
             faceLeft(g);
             zoom(g, 2, 300, -55);
             vizo(g).gotoAndPlay("hop");
         }},
        {{22}, [](Game& g) { vizo(g).gotoAndPlay("hop"); }},
        {{23},
         [](Game& g) {
             addLoop(g);
             vcam(g);
             faceRight(g);
             zoomReset(g);
             pose(g, "still3");
             chatBox(g, "moveup");
             vizoFaces(g, false);
         }},
        {{24},
         [](Game& g) {
             rt::DisplayObject& figure = playerFigure(g);
             figure.setVisible(false);
             figure.setX(13356);
             vcam(g);
             vizoFaces(g, true);
         }},
        {{27},
         [](Game& g) {
             rt::DisplayObject& figure = playerFigure(g);
             figure.setVisible(true);
             figure.setX(500);
             vcam(g);
             pose(g, "still");
             vizoFaces(g, false);
         }},
        {{28}, [](Game& g) { stopmusic(g); }},
        {{29}, [](Game& g) { playmusic(g, Music::yuniexstage); }},
    },
};

}  // namespace

const std::vector<const Scene*>& seekerScenes() {
    static const std::vector<const Scene*> table{&kArrival, &kVizoTips, &kVizoSmallTalk, &kFound, &kTheHunt};
    return table;
}

}  // namespace qm::game::stageacts
