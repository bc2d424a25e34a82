// Scene 25: the five candles, the locker, and the night at the hospital. The candle hall empties as if the
// scene were over; Vuve walks alone into a row of lockers and opens the one Rava's voice comes from; the
// empty bed at dawn tells what happened; Zado's room; the hospital in the evening with her father and her
// diary; the corner in the first rain; and Vuve awake in his dream room.
// Actors: on "soul" 1 Vuve, 2 Lemo, 3 Juli; on "soul2" 1 Vuve, 2 Rava; in Zado's room 1 Vuve, 2 Zado; outside
// the hospital and at the corner 1 Vuve, 2 Zado, 3 her father.

#include <initializer_list>

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/scene_window.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

using state::Music;
using state::Sfx;

enum Facing : int { keep = 1, left = 2, right = 3 };
enum Pace : int { walking = 2, running = 3 };

// On a new background the actors' own scales are taken before they are turned.
void capture(Stager& s, int actors) {
    for (int k = 1; k <= actors; ++k)
        s.g.story.nscale[k] = s.actor(k).scaleX();
}
void face(Stager& s, int k, Facing f) {
    s.g.story.ndir[k] = f;
    ncheckdir(s.g);
}
// Starts a walk or run of actor k towards x; it ends there with "still", or at the next line at the latest.
void go(Stager& s, int k, Pace pace, Facing f, double x) {
    s.g.story.nwalk[k] = pace;
    s.g.story.ndir[k] = f;
    s.g.story.nxpos[k] = x;
    nwalkgo(s.g);
}
// An actor that was waiting off the edge of the picture comes in.
void enter(Stager& s, int k, double fromX, Pace pace, double toX) {
    s.actor(k).setX(fromX);
    s.actor(k).setVisible(true);
    go(s, k, pace, toX < fromX ? left : right, toX);
}
void allToFrame1(Stager& s, int actors) {
    for (int k = 1; k <= actors; ++k)
        s.actor(k).gotoAndStop(1);
}

// Forced auto: the lines go on by themselves and the player's controls are put away.
void forcedAuto(Stager& s, bool on) {
    SceneWindow{s.g, "talkxx"}.state().automode = on ? 2 : 1;
    if (on)
        autofalse(s.g);
    else
        autotrue(s.g);
}
void innerBox(Stager& s, bool shown) {
    SceneWindow{s.g, "talkxx"}.innerBox().setVisible(shown);
}

// Zado's room is drawn with the memories: there the camera finds the people where that picture stands them.
void lookAtPeople(Stager& s, int preset, std::initializer_list<int> actors) {
    constexpr double kAboveFeet = 55;  // the part of a figure the camera frames, above its feet
    double x = 0, y = 0;
    for (int k : actors) {
        x += s.actor(k).x();
        y += s.actor(k).y();
    }
    const auto n = static_cast<double>(actors.size());
    s.lookAt(preset, x / n, y / n - kAboveFeet);
}
void wide(Stager& s) {
    s.camera(1, 0, 0);
}

rt::Clip& lemoHead(Stager& s) {
    return s.actor(2).clip("head");
}
rt::Clip& locker(Stager& s) {
    return s.prop("lockerx");
}
void shadows(Stager& s, bool shown) {
    s.prop("yuniblack1").setVisible(shown);
    s.prop("yuniblack2").setVisible(shown);
}

// Where people stand. Off the edges of the picture they wait to come in, or go when they leave.
constexpr double kOffLeft = -160, kOffRight = 1120;
constexpr double kFaceY = 315;                                                  // head height on every background here
constexpr double kVuveAtLocker = 360, kLockerX = 600;                           // the row of lockers
constexpr double kVuveOutside = 300, kZadoOutside = 540, kFatherOutside = 700;  // the hospital door
constexpr double kVuveCorner = 380, kZadoCorner = 540, kFatherCorner = 720;     // the crossing
constexpr double kPinX = 560, kPinY = 300;                                      // the pin on the pillow

// Lemo's faces on the candle hall: crying and glad at once, then glad.
constexpr int kLemoTearful = 7, kLemoGlad = 3;

}  // namespace

const SceneStaging& scene25Staging() {
    static const SceneStaging entry{
        {25},
        {
            // The candle hall, all five lit
            {{1},
             [](Stager& s) {
                 s.background("soul");
                 for (int k = 1; k <= 3; ++k)
                     s.actor(k).gotoAndPlay("still");
                 capture(s, 3);
                 s.g.story.ndir[1] = right;  // Vuve towards the others
                 s.g.story.ndir[2] = right;  // Lemo up at the candles he lit
                 s.g.story.ndir[3] = left;   // Juli towards the boys
                 ncheckdir(s.g);
                 s.music(Music::dreamvibe);
             }},
            {{2}, [](Stager& s) { lemoHead(s).gotoAndStop(kLemoTearful); }},
            {{3},
             [](Stager& s) {
                 s.lookAt(2, 600, 270);  // Lemo and Juli, and the candles behind them
                 face(s, 2, left);       // to Vuve, crying all over him
                 lemoHead(s).gotoAndStop(kLemoTearful);
             }},
            {{5}, [](Stager& s) { lemoHead(s).gotoAndStop(kLemoGlad); }},
            {{6}, [](Stager& s) { face(s, 3, right); }},  // Juli looks at the candles: five weeks
            {{7},
             [](Stager& s) {
                 // They part as if the scene were over: the box closes and the lines run on by themselves.
                 s.chatBox("fakequit");
                 innerBox(s, false);
                 forcedAuto(s, true);
                 wide(s);
                 go(s, 1, walking, left, kOffLeft);
                 go(s, 2, walking, right, kOffRight);
                 go(s, 3, walking, right, kOffRight + 60);
             }},
            // The row of lockers, and Rava's voice from inside one
            {{8},
             [](Stager& s) {
                 allToFrame1(s, 3);
                 for (int k = 1; k <= 3; ++k)
                     s.g.story.ndir[k] = keep;
                 s.background("soul2");
                 // Vuve stands here turned towards the way he came; facing right is the other way.
                 s.g.story.nscale[1] = -s.actor(1).scaleX();
                 s.actor(1).setX(kOffLeft);
                 go(s, 1, walking, right, kVuveAtLocker);
                 locker(s).gotoAndStop(1);
                 s.actor(2).setVisible(false);
                 shadows(s, false);
                 wide(s);
                 s.chatBox("start2");
                 innerBox(s, true);
                 forcedAuto(s, false);
             }},
            {{9}, [](Stager& s) { s.lookAt(2, (kVuveAtLocker + kLockerX) / 2, kFaceY); }},
            {{13}, [](Stager& s) { face(s, 1, left); }},  // he cannot look at it
            {{14},
             [](Stager& s) {
                 face(s, 1, right);
                 s.lookAt(3, (kVuveAtLocker + kLockerX) / 2 + 30, kFaceY);
             }},
            {{19},
             [](Stager& s) {
                 locker(s).gotoAndPlay("open2");
                 wide(s);
                 s.sound(Sfx::biglocker);
             }},
            {{20},
             [](Stager& s) {
                 shadows(s, true);
                 s.actor(2).setVisible(true);
                 s.actor(2).gotoAndPlay("dead");
                 s.actor(1).gotoAndPlay("scaredfall");
                 s.lookAt(2, (kVuveAtLocker + kLockerX) / 2, kFaceY);
                 s.music(Music::bgm_unknown);
                 s.sound(Sfx::dropsoundfx);
             }},
            {{21},
             [](Stager& s) {
                 s.actor(2).gotoAndPlay("dead2");
                 s.chatBox("moveup");
             }},
            {{22}, [](Stager& s) { s.chatBox("movedown"); }},
            // The empty bed at dawn: the camera comes slowly to the pin on the pillow
            {{24},
             [](Stager& s) {
                 allToFrame1(s, 2);
                 s.background("yunideath");
                 wide(s);
                 s.sound(Sfx::heartbeatsx);
             }},
            {{27},
             [](Stager& s) {
                 s.lookAt(2, 510, kPinY);
                 s.chatBox("moveup");
             }},
            {{30}, [](Stager& s) { s.lookAt(3, 540, kPinY); }},
            {{31}, [](Stager& s) { s.lookAt(4, kPinX, kPinY); }},
            {{32},
             [](Stager& s) {
                 s.background("static");
                 s.overlay("glitch");
                 wide(s);
                 s.music(Music::bgm_hum);
                 s.stopSounds();
             }},
            // Zado's room, the torn sketchbook
            {{33},
             [](Stager& s) {
                 s.background("mokaroom");
                 rt::Clip& sketchbook = s.prop("ripped");
                 sketchbook.setVisible(true);
                 sketchbook.gotoAndStop(2);
                 capture(s, 2);
                 s.g.story.ndir[1] = right;  // Vuve to her
                 s.g.story.ndir[2] = right;  // she will not look at him
                 ncheckdir(s.g);
                 s.music(Music::lullabydream);
             }},
            {{36},
             [](Stager& s) {
                 lookAtPeople(s, 3, {1, 2});
             }},
            {{38},
             [](Stager& s) {
                 lookAtPeople(s, 4, {2});  // on her, not looking at him
                 s.chatBox("movedown");
             }},
            {{41},
             [](Stager& s) {
                 allToFrame1(s, 2);
                 s.background("static");
             }},
            // Outside the hospital on the hill, in the evening
            {{42},
             [](Stager& s) {
                 s.background("outside2");
                 wide(s);
                 capture(s, 3);
                 s.actor(2).setVisible(false);
                 s.actor(3).setVisible(false);
                 s.g.story.ndir[1] = right;  // Vuve towards the doors
                 s.g.story.ndir[2] = left;
                 s.g.story.ndir[3] = left;
                 ncheckdir(s.g);
                 s.actor(1).gotoAndPlay("still");
                 s.chatBox("moveup");
                 s.music(Music::event_outside);
             }},
            {{43}, [](Stager& s) { enter(s, 3, kOffRight, walking, kFatherOutside); }},
            {{50}, [](Stager& s) { enter(s, 2, kOffRight, walking, kZadoOutside); }},
            {{51}, [](Stager& s) { s.actor(2).gotoAndPlay("note1"); }},  // the diary held out
            {{53}, [](Stager& s) { s.actor(2).gotoAndPlay("note2"); }},
            {{55}, [](Stager& s) { face(s, 1, left); }},  // he cannot look at her
            {{57},
             [](Stager& s) {
                 face(s, 2, right);  // to her father: one minute
                 s.actor(2).gotoAndPlay("note4");
             }},
            {{62}, [](Stager& s) { go(s, 1, walking, left, kOffLeft); }},
            {{63}, [](Stager& s) { s.actor(2).gotoAndPlay("note1"); }},  // the diary after him
            {{68}, [](Stager& s) { face(s, 2, left); }},
            {{71}, [](Stager& s) { go(s, 2, running, left, kOffLeft); }},
            // The corner by the crossing, the first rain
            {{72},
             [](Stager& s) {
                 s.background("outside3");
                 capture(s, 3);
                 s.actor(1).setX(kVuveCorner);
                 face(s, 1, left);  // at the kerb, the light red
                 s.actor(3).setVisible(false);
                 enter(s, 2, kOffRight, running, kZadoCorner);
             }},
            {{73}, [](Stager& s) { face(s, 1, right); }},  // she has his sleeve
            {{78}, [](Stager& s) { s.music(Music::bgm_hum); }},
            {{79},
             [](Stager& s) {
                 enter(s, 3, kOffRight, walking, kFatherCorner);
                 s.hold();
             }},
            {{80}, [](Stager& s) { s.overlay("closeeyes"); }},
            // His dream room, eyes open
            {{81},
             [](Stager& s) {
                 allToFrame1(s, 3);
                 s.background("alaneye");
                 s.overlay("openeyes");
                 s.chatBox("movedown");
             }},
        },
        [](Game& g, int line) {
            auto in = [line](int from, int to) { return line >= from && line <= to; };
            // Zado, from whichever slot her portrait speaks in
            if (in(33, 40) || in(73, 78))
                mokaheadgo(g);
            else if (in(50, 62) || in(79, 80))
                mokaheadgo2(g);
            else if (in(63, 71))
                mokaheadgo3(g);
            if (in(1, 6) || in(9, 23) || in(33, 40) || in(43, 62) || in(72, 80))
                alanheadgo(g);
        }};
    return entry;
}

}  // namespace qm::game
