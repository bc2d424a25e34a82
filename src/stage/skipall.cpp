// Skip-all: the playable start state that follows a stage's opening conversation, on a retry, at the end
// of some openings, and from the debug menu.

#include "bosses/bosses.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

// Resets both position and visibility, so whoever brings a parked object back has to set both
// again, as soulStory does for npc2 and npc3.
void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

void playBanner(Game& g) {
    g.clip("gamewin").gotoAndPlay("start");
}

void room(Game& g) {
    checkbgwidth(g);
    vcam(g);
}

// Leaves the walk pad ready for use: touchgo 1 is its idle state, and lockmovement 1 is one of the
// two values that the pad's press test in touch.cpp asks for.
void freeWalk(Game& g) {
    room(g);
    g.stage.touchgo = 1;
    g.stage.lockmovement = 1;
}

// The how-to card opens from the pause menu's frame 4; its end plays the banner.
void openHowTo(Game& g) {
    // The card may replace a pause page that auto mode left open under it; play must not stay paused.
    g.shell.pause = 1;
    // Without a pause menu there is no card whose end could play the banner, so the banner is
    // played directly.
    if (rt::Clip* menu = g.findClip("pausemenu"))
        menu->gotoAndPlay(4);
    else
        playBanner(g);
}

// Night 1 after its tutorial: every object at its place for normal play.
void nightOneLayout(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject& figure = playerFigure(g);
    figure.setPosition(490, 400);
    figure.setScaleX(s.charscale);
    s.chardir = 1;
    playerRig(g).gotoAndPlay("still");
    // A value of 2 marks particles that still have to go; dropping it to 1 keeps a second pass
    // from removing them again.
    if (g.shell.particleadd == 2) {
        removeParticles(g);
        g.shell.particleadd = 1;
    }
    if (g.night.poweron == 1)
        turnonpower(g);
    g.clip("mainfg").gotoAndStop(2);
    checkallhit(g);
    checknohit(g);
    s.qmap = 1;
    // pickConversation uses tutorialx as a scene number while the tutorial runs. Setting 1 ends
    // that: the next talk with Vizo gives scene 9, and schoolEnd runs its hit checks.
    g.night.tutorialx = 1;
    s.hp = 3;
    g.clip("hurtfg").gotoAndStop(2);
    bg.child("qportal1").setPosition(700, 400);
    bg.clip("door1").gotoAndStop(1);
    // The tutorial's scene 5 moves these three hitboxes to -200; this brings them back to their
    // height for normal play.
    for (int i : {7, 8, 9})
        bg.at("hide" + std::to_string(i) + ".hitbox").setY(115);
    bg.child("extra2").setPosition(1223, 370);
    bg.child("qportal2").setY(400);
    bg.child("qportal4").setY(400);
    // A y of 0 means the door is shut. With unlockstages 10 the door goes to 0 and its blocker
    // shows; with 11 it goes to 400 and the blocker hides. The door must be placed before
    // matchBlockers, which reads this y.
    bg.child("qportal7").setY(g.home.unlockstages >= 11 ? 400 : 0);
    matchBlockers(g);
    bg.child("pc").setY(374);
    bg.child("cam").setY(374);
    bg.child("extra3").setY(-340);
    for (const char* name : {"spook1", "spook2"}) {
        rt::Clip& spook = bg.clip(name);
        spook.gotoAndStop(2);
        spook.setVisible(false);
    }
    static constexpr double kNotes[4][2] = {{2331, 388}, {-1206, 388}, {6251, 388}, {588, -326}};
    for (int i = 1; i <= 4; ++i) {
        rt::DisplayObject& note = bg.child("note" + std::to_string(i));
        note.setVisible(true);
        // Notes count from 1 and the table from 0, so note4 takes row 3 and lands at (588, -326).
        note.setPosition(kNotes[i - 1][0], kNotes[i - 1][1]);
        // note[i] gives the index into sn for this spot. The test comes after the placing, so an
        // entry of 2 overrides the position and visibility just set.
        if (g.home.sn[s.note[i]] == 2)
            park(note);
    }
    bg.child("qportal5").setY(-314);
    bg.at("hide10.hitbox").setY(40);
    bg.child("extra1").setY(368);
    room(g);
    rt::Clip& glow = bg.clip("glowx");
    glow.clip("pc").gotoAndStop(5);
    glow.child("staticx").setVisible(true);
    glow.child("signx").setVisible(false);
    openHowTo(g);
    g.night.tcom = 1;
    g.night.task = 4;
    g.night.min = 31;
    showtime(g);
}

void soulStory(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    bg.child("npc2").setVisible(true);
    bg.child("npc3").setVisible(true);
    park(bg.child("npc1"));
    bg.child("npc2").setPosition(450, 397);
    bg.child("npc3").setPosition(940, 395);
    // retry is tested before it becomes 2 below. On the first pass no banner plays here: opentut 2
    // asks endtalk to open the how-to card instead. Later passes go straight to the banner.
    if (s.retry == 1)
        s.opentut = 2;
    else
        playBanner(g);
    s.retry = 2;
    s.firsttalk = 2;
}

}  // namespace

// The hallway barricades stand over doors 7 and 10: each shows while its door is out of reach.
void matchBlockers(Game& g) {
    rt::Clip& bg = g.clip("bg");
    // The comparison is exact because a shut door is put at exactly 0. Call this again after
    // moving either door, since the blockers don't follow by themselves.
    bg.clip("hallway1").child("blocker").setVisible(bg.child("qportal7").y() == 0);
    bg.clip("hallway2").child("blocker").setVisible(bg.child("qportal10").y() == 0);
}

// Stops the pad first, so that no held direction carries over into the start state, then branches
// on kind and difficulty. The ends of several conversations call it too, so a change here also
// affects what follows a talk.
void skipall(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    // 1. Common start
    movestop(g);
    g.story.timerx = 0;
    s.stamina = s.maxstamina;
    // With firsttalk at 2, pickConversation leaves the opening scenes behind: on Night 2, Vizo
    // then gives scene 20 instead of 19.
    s.firsttalk = 2;

    // 2. By kind
    const std::string& kind = s.dropstage;
    // On "school" the difficulty is the night's number, so this flag tells story from EX only for
    // the other kinds.
    bool story = s.difficulty == 1;
    if (kind == "moka") {
        bg.clip("moka").gotoAndPlay("mokaex2");
        park(bg.child("npc2"));
        playBanner(g);
        bg.clip("mokatv").gotoAndPlay(3);
        if (story)
            talibegin(g);
        room(g);
    } else if (kind == "rabi") {
        playBanner(g);
        if (story) {
            bg.clip("npc1").gotoAndPlay("jump");
            talibegin(g);
        }
    } else if (kind == "null") {
        // The EX fight needs its extra background running and nullx at its start position;
        // otherEnd makes the same changes when the fight begins after a talk.
        if (s.difficulty == 2) {
            rt::Clip& back = g.clip("bgmid").clip("nullbg");
            back.setVisible(true);
            back.gotoAndPlay("start");
            bg.child("nullx").setX(-100);
        }
        playBanner(g);
        room(g);
    } else if (kind == "seeker") {
        rt::Clip& overlay = g.clip("staticfg");
        overlay.gotoAndStop("openeyes");
        overlay.gotoAndPlay("static");
        seeker_start(g);
        playBanner(g);
        freeWalk(g);
    } else if (kind == "soul") {
        if (story) {
            soulStory(g);
        } else {
            for (const char* name : {"npc1", "npc2", "npc3"})
                park(bg.child(name));
            s.retry = 2;
            s.firsttalk = 2;
            playBanner(g);
        }
        freeWalk(g);
    } else if (kind == "school") {
        g.root->at("ui.flashlightbt").setVisible(false);
        if (s.difficulty == 1) {
            nightOneLayout(g);
        } else {
            // endtalk reads startstage: at 1 it doesn't release play itself but leaves that to the
            // banner started here.
            s.startstage = 1;
            playBanner(g);
            playerRig(g).gotoAndPlay("still");
        }
    } else {
        playBanner(g);
        room(g);
    }

    // 4. Common end
    if (g.shell.mapx == state::Screen::stage && g.home.storypick >= 1)
        endevent(g);
    stopvoice(g);
}

}  // namespace qm::game
