// The in-stage staging of Night 1's lesson, scenes 2 to 8: waking under the paper stars, Vizo out of the
// computer, the power cut and the breaker, NULL's attack, the heal cup and the first CD.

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

namespace qm::game::stageacts {

using state::Music;

// Scene 2: Vuve wakes in his room under paper stars, Yume leaves, the power comes on, the computer talks.
double starGlow(int line) {
    // The list is searched from the front for an exact match, so the order of its numbers is free,
    // and static keeps it from being rebuilt on every call.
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
             // The strip is looked up by path and may be missing or be something other than a
             // clip. The static_cast is only valid behind the kind check, and without a strip the
             // rest of the step still runs.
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
             // The state is written before the switch is called, so flashlightswitch starts from 1
             // whatever value the stage held before.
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
             // Two arrows are prepared. This one is a child of the background, so its position is
             // in the background's coordinates; the one named goarrow is reached through the game
             // itself and is parked hidden on frame 2 at the origin. Both are set before addLoop
             // is called.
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
             // Writing the stored scale replaces any mirroring or stretching the clip had been
             // left with, so Vizo reappears at the width kept for slot 1.
             npc(g, 1).setScaleX(g.stage.npcscale[1]);
             npc(g, 1).gotoAndPlay("catch");
         }},
        {{7},
         [](Game& g) {
             g.clip("jumpscarego").gotoAndPlay("continue");
             // Both darkness clips are stopped as well as hidden, since a clip that is merely
             // invisible could go on playing its frames.
             for (const char* name : {"darkness", "darkness2"}) {
                 rt::Clip& dark = bg(g).clip(name);
                 dark.gotoAndStop(2);
                 dark.setVisible(false);
             }
             g.rt.removeFrameHandler("flicker");
             // The map number is changed and the portal moved before checkbgwidth and vcam are
             // called, so both run with the new place already in force. Moving either call up
             // would have it work with the hallway's values.
             g.stage.qmap = 1;
             bg(g).child("qportal1").setPosition(0, 0);
             checkbgwidth(g);
             vcam(g);
             bg(g).clip("door1").gotoAndStop(1);
             // For i = 7 the path is "hide7.hitbox", a child reached through its parent. Only the
             // vertical position is changed; each hitbox keeps its own x.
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
             // The figure's place is read once, when this line comes up, so the CD appears above
             // wherever the player then stands: a figure at y 400 puts it at y 250. The numbers
             // are copied without conversion, so both objects have to share one coordinate space.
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
             // Vizo here and the player below get fixed positions, so the scene opens with the
             // same arrangement wherever scene 7 left them.
             npc(g, 1).setPosition(555, 315);
             npc(g, 1).gotoAndPlay("still");
             playerFigure(g).setPosition(490, 400);
             sceneanix(g);
             // Set before the frame handler below is added, so the first run of a handler added
             // here finds 90 and not a leftover value.
             g.tut.tuttimer = 90;
             // A stage without this clip just skips the animation; the timer, the handler and the
             // forced auto mode are still set up.
             if (rt::Clip* computer = g.findClip("pc"))
                 computer->gotoAndPlay(3);
             // The handler runs long after this step has returned, so it carries a pointer to the
             // game, which must outlive it. The name check keeps a single handler if the line is
             // staged twice.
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
             // These values are written after closepc, so they stand whatever closepc itself does
             // to them.
             g.stage.lockmovement = g.stage.lockjump = g.stage.locksprint = 2;
             g.shell.stopall = 2;
             g.stage.stopmonster = 2;
         }},
    },
};

// Hands out pointers to the constants above, not copies, and they stay valid for the whole run. A
// new scene is reachable through this function only once it is listed here. The scenes are built
// during static initialisation, so code running that early in another file must not read them
// through this table.
const std::vector<const Scene*>& tutorialScenes() {
    static const std::vector<const Scene*> table{&kWaking, &kVizoArrives, &kPowerCut, &kPowerBack,
                                                 &kAttack, &kHealing,     &kFirstCd};
    return table;
}

}  // namespace qm::game::stageacts
