// Scene 30: Vuve lives Zado's weeks. The computer room bends into a loop, the loop becomes the hallway that
// repeats, where each step takes him further from Vizo until he is alone under the bucket; the water; the
// classroom with its masks, the lunch, the mud, the voices; the classroom once more; then the night train,
// where Zado waits and Vizo crashes in.
//
// Actors by background: "school", "schoolloop" and "rabihallway": 1 Vuve, 2 Vizo. "classroom": 1 Vuve at
// Zado's desk, 2 Zado (absent, so hidden), 3-5 the three classmates. "moka": 1 Vuve, 2 Vizo, 3 Zado's dream
// figure. "alanwater", "alanmud" and "static" are pictures with no actors.

#include "shell/shell.h"
#include "story/presentation/cutscene_table.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

// It also sets the shortest head that zadoLipSync() accepts: a head of 49 frames passes the test
// there, one of 48 is left alone.
constexpr int kTalkingHead = 49;  // the head frame that lip-sync shows

using state::Music;
using state::Sfx;

// These are written as they are into story.ndir, where ncheckdir() and nwalkgo() find them, so the
// numbers must stay in step with those two.
constexpr int kKeep = 1, kLeft = 2, kRight = 3;  // facing codes
constexpr int kWalking = 2;                      // walk code

void play(Stager& s, int k, const char* label) {
    s.actor(k).gotoAndPlay(label);
}
// Call this after the background is up and before ncheckdir() runs. Each background stands its own
// figures in the numbered slots, so a scale kept from the last picture need not fit the new one,
// and a scale read after a turn is the turned one.
void capture(Stager& s, int k) {
    s.g.story.nscale[k] = s.actor(k).scaleX();
}
// ncheckdir() is given the whole game and no actor number, so the ndir entries of the other actors
// should already hold what they ought to when this is called.
void face(Stager& s, int k, int dir) {
    s.g.story.ndir[k] = dir;
    ncheckdir(s.g);
}
// Pace, facing and target are all stored before nwalkgo(), which gets no actor number and has only
// the story arrays to go by. The start is wherever the actor stands, and nothing checks that the
// target lies to his right, so the caller must pick an x further along.
void walkRight(Stager& s, int k, double to) {
    s.g.story.nwalk[k] = kWalking;
    s.g.story.ndir[k] = kRight;
    s.g.story.nxpos[k] = to;
    nwalkgo(s.g);
}
// The picture is reached through "talkxx" and not through the background, so a cue chooses it
// separately from s.background().
void cg(Stager& s, int frame) {
    s.g.clip("talkxx").clipAt("cgx").gotoAndStop(frame);
}

// Where the classmates stand round Zado's desk, in backdrop pixels, and which way each looks.
struct Seat {
    // The same number picks the actor and his slot in ndir and nscale, so it must be one of the
    // five that classroom() captures.
    int actor;
    double x, y;
    int facing;
};
// The looks meet at the desk: the one at x 250 faces right, those at 690 and 810 face left. If a
// seat is moved across the desk, its facing has to change too.
constexpr Seat kClassmates[] = {{3, 250, 386, kRight}, {4, 690, 372, kLeft}, {5, 810, 392, kLeft}};

// The classroom as it is each time Vuve finds himself there: at Zado's desk, the masks round him, the
// lunch not yet spilled, Zado's own place empty.
void classroom(Stager& s) {
    // The background comes first because everything below, the actors and the plate alike, is
    // looked up in the picture now showing.
    s.background("classroom");
    // All five scales are taken before any direction is set, since the one ncheckdir() call
    // further down covers the whole group.
    for (int k = 1; k <= 5; ++k)
        capture(s, k);
    for (const Seat& seat : kClassmates) {
        s.actor(seat.actor).setPosition(seat.x, seat.y);
        s.g.story.ndir[seat.actor] = seat.facing;
        s.actor(seat.actor).gotoAndPlay("still");
    }
    s.g.story.ndir[1] = kRight;
    s.g.story.ndir[2] = kRight;
    ncheckdir(s.g);
    s.actor(2).gotoAndPlay("still");
    s.actor(2).setVisible(false);
    s.actor(1).gotoAndPlay("bullied");
    // The hand is looked up after the jump to "bullied", so the frame is set on the hand that
    // belongs to that pose.
    s.actor(1).clipAt("hand").gotoAndStop(2);
    s.prop("plate").setVisible(false);
}

// The hallway's walk: each line Vuve gets further along, and the camera keeps up with him.
constexpr double kHallStops[] = {540, 700, 860, 1020, 1180};  // lines 22 to 26

// Zado's dream figure talks once its head has the talking frame; a head without one keeps its own face.
void zadoLipSync(Game& g) {
    if (g.clip("bgscene").clipAt("npc3.head").totalFrames() >= kTalkingHead)
        mokaheadgo4(g);
}

}  // namespace

// The entry has three parts: the scene number, the cues keyed by story line, and a function that
// picks the talking heads for a line. A cue changes only what it names, and a line with no cue,
// such as 2 or 12, leaves the stage as it was. Later cues therefore build on earlier ones, and
// moving or dropping one can upset those after it.
const SceneStaging& scene30Staging() {
    // The table is a static local, built on the first call and kept until the program ends, so the
    // returned reference stays good. The lambdas capture nothing; what one cue leaves for another
    // lives in the game, for instance in the story arrays.
    static const SceneStaging entry{{30},
                                    {
                                        // At the computer
                                        {{1},
                                         [](Stager& s) {
                                             s.background("school");
                                             play(s, 1, "still");
                                             play(s, 2, "stillx2");  // no jokes tonight
                                             s.music(Music::event_eeriepiano);
                                         }},
                                        {{3}, [](Stager& s) { play(s, 1, "still2"); }},
                                        {{11},
                                         [](Stager& s) {
                                             play(s, 2, "stillx3");  // "Double stitch, rookie."
                                             play(s, 1, "think");
                                         }},
                                        // The school bends into a loop
                                        {{13},
                                         [](Stager& s) {
                                             s.background("schoolloop");
                                             s.overlay("static");
                                             s.shake();
                                             play(s, 1, "surprise");
                                             s.music(Music::bgm_hum);
                                             s.sound(Sfx::screechsfx);
                                         }},
                                        {{16}, [](Stager& s) { s.overlay("start"); }},
                                        // The hallway that repeats
                                        {{18},
                                         [](Stager& s) {
                                             s.background("rabihallway");
                                             s.overlay("end");
                                             s.camera(1, 0, 0);
                                             // These are the hallway's own figures, so both scales
                                             // are taken afresh before the first turn.
                                             capture(s, 1);
                                             capture(s, 2);
                                             s.g.story.ndir[1] = kRight;
                                             s.g.story.ndir[2] = kLeft;  // Vizo looks back the way they came
                                             ncheckdir(s.g);
                                             play(s, 1, "still");
                                             play(s, 2, "still");
                                         }},
                                        {{22}, [](Stager& s) { walkRight(s, 1, kHallStops[0]); }},
                                        {{23},
                                         [](Stager& s) {
                                             face(s, 2, kRight);  // and sees how far ahead Vuve is
                                             walkRight(s, 1, kHallStops[1]);
                                             s.camera(3, -310, 0);
                                         }},
                                        {{24},
                                         [](Stager& s) {
                                             walkRight(s, 1, kHallStops[2]);
                                             // The camera's x falls as Vuve goes right, but not
                                             // pixel for pixel: from stop 700 to 860 it moves 220,
                                             // from -310 to -530. A changed stop needs its camera
                                             // value tuned again by eye.
                                             s.camera(3, -530, 0);
                                         }},
                                        {{25},
                                         [](Stager& s) {
                                             s.overlay("start");
                                             s.shake();
                                             walkRight(s, 1, kHallStops[3]);
                                             // The first argument drops from 3 to 2 here, so -620
                                             // is not to be measured against the -530 before it.
                                             // Within this setting the next stop, again 160
                                             // further, takes the camera to -810.
                                             s.camera(2, -620, 0);
                                         }},
                                        {{26},
                                         [](Stager& s) {
                                             s.overlay("static");
                                             s.shake();
                                             s.actor(2).setVisible(false);  // the hall has taken him
                                             walkRight(s, 1, kHallStops[4]);
                                             s.camera(2, -810, 0);
                                         }},
                                        {{27},
                                         [](Stager& s) {
                                             s.camera(4, -1320, 244);  // up, at the door and what sits on it
                                             s.shake();
                                             s.actor(1).setVisible(false);
                                             // Frame 7 goes up as Vuve is hidden, and the next cue
                                             // replaces it with frame 2.
                                             cg(s, 7);
                                             s.sound(Sfx::dooropen);
                                         }},
                                        // The water
                                        {{28},
                                         [](Stager& s) {
                                             // The actors are put back to frame 1 before the
                                             // switch, because "alanwater" is a picture without
                                             // actors and they could not be reached after it.
                                             s.actor(1).gotoAndStop(1);
                                             s.actor(2).gotoAndStop(1);
                                             s.background("alanwater");
                                             s.overlay("openeyes");
                                             s.camera(1, 0, 0);
                                             cg(s, 2);
                                             s.sound(Sfx::watersplashfx);
                                             s.sound(Sfx::raindropsfx);
                                         }},
                                        {{29}, [](Stager& s) { s.camera(3, 0, 0); }},
                                        {{31}, [](Stager& s) { s.camera(1, 0, 0); }},
                                        {{33},
                                         [](Stager& s) {
                                             s.background("static");
                                             s.camera(1, 0, 0);
                                         }},
                                        // The classroom
                                        {{35},
                                         [](Stager& s) {
                                             classroom(s);
                                             s.camera(1, 0, 0);
                                             s.music(Music::event_doomend);
                                         }},
                                        {{40},
                                         [](Stager& s) {
                                             s.prop("plate").setVisible(true);  // the lunch tipped over the desk
                                             s.chatBox("movedown");
                                         }},
                                        {{41}, [](Stager& s) { play(s, 1, "bullied2"); }},
                                        {{43},
                                         [](Stager& s) {
                                             // This has to come before the background changes,
                                             // since "static" has no actors. The loop takes in
                                             // actor 2 as well, though he is hidden.
                                             for (int k = 1; k <= 5; ++k)
                                                 s.actor(k).gotoAndStop("still");
                                             s.background("static");
                                             // The mud cue that follows sets no camera of its own
                                             // and starts from this view.
                                             s.camera(1, 0, 0);
                                         }},
                                        // The mud
                                        {{44},
                                         [](Stager& s) {
                                             s.background("alanmud");
                                             s.overlay("end");
                                             s.shake();
                                             s.sound(Sfx::punchfx);
                                         }},
                                        {{45},
                                         [](Stager& s) {
                                             s.camera(2, 0, 0);
                                             s.shake();
                                         }},
                                        {{46},
                                         [](Stager& s) {
                                             s.camera(3, 0, 0);
                                             s.shake();
                                         }},
                                        {{48},
                                         [](Stager& s) {
                                             s.camera(4, 0, 0);
                                             s.shake();
                                         }},
                                        {{50}, [](Stager& s) { s.camera(1, 0, 0); }},
                                        // The voices
                                        {{51},
                                         [](Stager& s) {
                                             s.overlay("start");
                                             s.music(Music::bgm_hum);
                                         }},
                                        {{57},
                                         [](Stager& s) {
                                             s.background("static");
                                             s.overlay("glitch");
                                             s.chatBox("moveup");
                                         }},
                                        // The classroom again, and this time Vuve speaks
                                        {{68},
                                         [](Stager& s) {
                                             // The second call undoes what the first visit
                                             // changed: the plate is hidden again and Vuve goes
                                             // from "bullied2" back to "bullied".
                                             classroom(s);
                                             s.camera(1, 0, 0);
                                             s.chatBox("movedown");
                                             s.music(Music::bgm_fastscary);
                                         }},
                                        {{72}, [](Stager& s) { s.camera(2, 0, 0); }},
                                        {{73}, [](Stager& s) { s.camera(3, 0, 0); }},
                                        {{74},
                                         [](Stager& s) {
                                             s.overlay("trainstart");
                                             // The count starts at 2 so that Vuve alone is left at
                                             // the desk when the train comes in.
                                             for (int k = 2; k <= 5; ++k)
                                                 s.actor(k).setVisible(false);
                                             s.camera(1, 0, 0);
                                             s.music(Music::bgm_hum);
                                             s.sound(Sfx::trainsound);
                                             s.hold();
                                         }},
                                        // The night train
                                        {{77},
                                         [](Stager& s) {
                                             s.background("moka");
                                             s.overlay("trainexit");
                                             // The train has three actors, but slots 4 and 5 still
                                             // hold the classmates' kLeft. All five are cleared
                                             // first and the next loop then sets 1 to 3, so
                                             // ncheckdir() finds kRight in slots 1 to 3 and kKeep
                                             // in 4 and 5.
                                             for (int k = 1; k <= 5; ++k)
                                                 s.g.story.ndir[k] = kKeep;
                                             for (int k = 1; k <= 3; ++k) {
                                                 capture(s, k);
                                                 s.g.story.ndir[k] = kRight;
                                             }
                                             ncheckdir(s.g);
                                             s.actor(2).setVisible(false);
                                             s.actor(3).setVisible(true);
                                             play(s, 1, "still");
                                             play(s, 3, "still");
                                             s.camera(1, 0, 0);
                                             s.music(Music::bgm_fastsuspense);
                                         }},
                                        {{78}, [](Stager& s) { s.camera(4, -200, 20); }},  // on Zado
                                        {{79}, [](Stager& s) { s.chatBox("moveup"); }},
                                        {{81},
                                         [](Stager& s) {
                                             s.camera(1, 0, 0);
                                             play(s, 1, "nervous");
                                         }},
                                        {{82}, [](Stager& s) { play(s, 1, "still"); }},
                                        {{84},
                                         [](Stager& s) {
                                             s.actor(2).setVisible(true);
                                             face(s, 2, kLeft);
                                             s.shake();
                                             s.sound(Sfx::shinefx);
                                         }},
                                        {{87},
                                         [](Stager& s) {
                                             face(s, 2, kRight);
                                             s.camera(3, -190, 0);
                                         }},
                                    },
                                    [](Game& g, int line) {
                                        if (line >= 77)
                                            zadoLipSync(g);
                                        if (line <= 25)
                                            rabiheadgo(g);
                                        if (line >= 84)
                                            rabiheadgo2a(g);
                                        if (line <= 25 || (line >= 35 && line <= 42) || line >= 68)
                                            alanheadgo(g);
                                    }};
    return entry;
}

}  // namespace qm::game
