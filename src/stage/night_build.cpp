// The night stage's build: the dream school laid out for one of the six nights, the Night 1 tutorial in the
// dark, and the Night 1 side quest after the Death scene.

#include <algorithm>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

// Moves the object to its parent's origin but leaves its visibility alone; parkHidden also hides
// it.
void park(rt::DisplayObject& o) {
    o.setPosition(0, 0);
}
void parkHidden(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

// Each field is the N of a one in N chance, so a smaller number means more visits. A 13 comes up
// on average every 13 × 60 = 780 frames, while 99999 makes a visit so rare that the monster is
// practically absent.
struct Odds {
    int denki, crasher, talisman, puppet, moon;
};
// One roll in N every 60 frames for each night monster, nights 1 to 6.
constexpr Odds kOdds[6] = {{99999, 99999, 99999, 99999, 99999},
                           {13, 15, 15, 15, 99999},
                           {11, 13, 13, 13, 14},
                           {10, 12, 11, 11, 12},
                           {8, 10, 10, 9, 10},
                           {5, 5, 5, 5, 5}};

void odds(Game& g, int night) {
    // The clamp keeps the index inside the table: night 0 would read the first row and night 9 the
    // last.
    const Odds& o = kOdds[std::clamp(night, 1, 6) - 1];
    auto& n = g.night;
    n.denkichance = o.denki, n.crasherchance = o.crasher, n.talismanchance = o.talisman;
    n.puppetchance = o.puppet, n.moonchance = o.moon;
}

void firstTask(Game& g, int night) {
    // A nonzero tcom keeps the current task, so building the night again doesn't replace it.
    // Nights 1 to 3 have the fixed tasks 1 to 3, and later nights draw one from 15.
    if (g.night.tcom != 0)
        return;
    g.night.task = night <= 3 ? night : g.rt.randomInt(1, 15);
}

void face(Game& g, int frame) {
    // The frame must be stored first, because changeface is handed only the game and not the
    // frame.
    g.stage.alanface = frame;
    changeface(g);
}

// 1. What every night shares.
void common(Game& g, int night) {
    // These are defaults for all six nights. nightOne and laterNight run afterwards and override
    // some of them, such as the PC panel's frame, so this has to come first.
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    for (int i = 1; i <= 4; ++i)
        bg.child("note" + std::to_string(i)).setVisible(false);
    s.bosson = 1;
    s.maxhp = 3;
    s.maxheals = 4;
    if (night >= 2) {
        // Starts the timer only when it stands at 0; a timer already running keeps its value.
        if (g.monsters.sedotimer == 0)
            g.monsters.sedotimer = 1;
        bg.clip("musicnotes").gotoAndPlay(3);
    }
    g.monsters.camshake = state::Shake::idle;
    parkHidden(bg.child("rabiclone"));
    g.clip("topblack").gotoAndStop(3);
    bg.child("roofoutside").setVisible(false);
    bg.child("mokaroom").setVisible(false);
    s.heals = 1;
    playerFigure(g).setY(398);
    s.maxbdoor = 14;
    s.maxbadtouch = 6;
    lightfollow(g);
    g.clip("fadefg").gotoAndStop(1);
    rt::Clip& glow = bg.clip("glowx");
    rt::Clip& panel = glow.clip("pc");
    panel.gotoAndStop(1);
    // A maximum of 0 gives an empty bar instead of a division by zero.
    double download = g.night.maxdownloadtimer == 0 ? 0 : g.night.taskdownload / g.night.maxdownloadtimer;
    panel.child("barx").setScaleX(download);
    // The bar is full at 360 minutes; at 90 it is drawn at 90 / 360.0 = 0.25 of its width.
    panel.child("dreambarx").setScaleX(g.night.min / 360.0);
    glow.child("signx").setVisible(false);
    bg.child("moon").setVisible(false);
    rt::Clip& sky = g.clip("moonx");
    sky.setVisible(true);
    sky.gotoAndStop("state1");
    bg.child("boxes").setVisible(false);
    bg.clip("ground2").gotoAndStop(1);
    bg.child("cryken").setVisible(false);
    bg.child("comrades").setVisible(false);
    // npc2 is hidden here with the others, and the side quest in nightOne brings it back.
    for (int i = 2; i <= 7; ++i)
        parkHidden(bg.child("npc" + std::to_string(i)));
    rt::Clip& marker = bg.clipAt("alanroom.healx");
    marker.setVisible(false);
    marker.gotoAndStop(1);
    showtime(g);
    park(bg.child("qportal17"));
    park(bg.child("qportal19"));
    rt::Clip& chairs = bg.clip("chairmess");
    chairs.setVisible(true);
    for (int i = 1; i <= 5; ++i)
        chairs.child("comrade" + std::to_string(i)).setVisible(false);
    // Nights 1 to 3 draw from 1 to 4, later nights from 1 to 8.
    g.night.zerostage = g.rt.randomInt(1, night <= 3 ? 4 : 8);
    for (int i = 1; i <= 6; ++i)
        bg.child("badtouch" + std::to_string(i)).setVisible(false);
    // Stage 0 hides these layers or gives them other frames, so the frame, the visibility and the
    // x are all set again.
    for (const char* name : {"bgmid", "bgback"}) {
        rt::Clip& layer = g.clip(name);
        layer.gotoAndStop("hall");
        layer.setVisible(true);
        layer.setX(0);
    }
    g.clip("bgend").setVisible(false);
    resetbdoor(g);
    monster_set(g);
    rt::Clip& arrow = bg.clip("goarrow1");
    arrow.setVisible(false);
    arrow.gotoAndStop(1);
    rt::Clip& vizo = bg.clip("npc1");
    // Only nights 2 to 4 place this figure. On the others it waits hidden at the origin, on its
    // first frame.
    if (night >= 2 && night <= 4) {
        vizo.setPosition(560, 317);
        vizo.setVisible(true);
    } else {
        parkHidden(vizo);
        vizo.gotoAndStop(1);
    }
}

void nightOne(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    park(bg.child("npc9"));
    odds(g, 1);
    g.night.photoon = 2;
    g.night.poweron = 1;
    firstTask(g, 1);
    rt::Clip& vizo = bg.clip("npc1");
    parkHidden(vizo);
    vizo.gotoAndStop(1);
    if (g.shell.lag >= 2) {
        addParticles(g);
        g.shell.particleadd = 2;
    }
    // While this is 2, the keyboard's action key can't close the PC or the camera. The three locks
    // below and the hidden buttons hold the player still as well.
    g.night.tutorialx = 2;
    s.lockmovement = s.lockjump = s.locksprint = 2;
    for (const char* name : {"arrowkeys", "runbt", "jumpbt", "staminabar"})
        g.clip("ui").child(name).setVisible(false);
    // Replaces the frame 1 that common has just set on the same panel.
    bg.clipAt("glowx.pc").gotoAndStop(5);
    for (int i = 1; i <= 4; ++i)
        parkHidden(bg.child("note" + std::to_string(i)));
    // A retry of 2 skips the opening. Otherwise the player starts asleep in the dark, with all 34
    // lights on frame 2, and matchBlockers runs once they are set.
    if (s.retry == 2) {
        skipall(g);
    } else {
        playerRig(g).gotoAndPlay("sleep");
        face(g, 6);
        rt::Clip& front = g.clip("mainfg");
        front.setVisible(true);
        front.gotoAndStop("yumelight");
        for (int i = 1; i <= 34; ++i)
            bg.clip("light" + std::to_string(i)).gotoAndStop(2);
        matchBlockers(g);
    }
    // The side quest needs both unlockstages of at least 11 and o[2] at 2, the value chooseHands
    // also tests on stage 1. It comes after the normal opening because it changes what that set
    // up, the face included.
    if (g.home.unlockstages >= 11 && s.o[2] == 2) {
        park(bg.child("pc"));
        park(bg.child("cam"));
        park(bg.child("pianohit"));
        bg.child("puppetsit").setVisible(false);
        g.clip("moonx").gotoAndStop(2);
        // buildNight reads this afterwards to choose the darker music, even though the night is 1.
        s.ramunade = 2;
        parkHidden(bg.child("npc1"));
        park(bg.child("extra4"));
        rt::Clip& seated = bg.clip("npc2");
        seated.setVisible(true);
        seated.gotoAndPlay("sit");
        seated.setPosition(3148, -312);
        // Clears the search for the comrades, so each build of the quest counts again from 0.
        s.findcomrade.fill(1);
        s.totalcomrades = 0;
        for (const char* hall : {"hallway1", "hallway2"})
            bg.clip(hall).child("blocker").setVisible(false);
        face(g, 27);
    }
}

// Sets what differs between nights 2 and 6: odds, task, note spots and hallway blockers. The notes
// were hidden by common and are only moved here, so they stay hidden when the build ends.
void laterNight(Game& g, int night) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    odds(g, night);
    g.night.photoon = night <= 3 ? 1 : 0;
    firstTask(g, night);
    face(g, 1);
    auto note = [&](int i) -> rt::DisplayObject& { return bg.child("note" + std::to_string(i)); };
    // Both hallways switch together; night 2 alone shows the blockers.
    auto blockers = [&](bool shown) {
        for (const char* hall : {"hallway1", "hallway2"})
            bg.clip(hall).child("blocker").setVisible(shown);
    };
    switch (night) {
        case 2:
            note(1).setPosition(3761, 388);
            note(2).setPosition(-1206, 388);
            note(3).setPosition(5165, 388);
            note(4).setPosition(340, -326);
            blockers(true);
            // Only y changes, so these two portals keep their x.
            bg.child("qportal7").setY(0);
            bg.child("qportal10").setY(0);
            break;
        case 3:
            note(1).setPosition(-1206, 388);
            note(2).setPosition(-1027, -314);
            note(3).setPosition(-689, -1100);
            // Nights 3 and 4 place three notes, so the fourth is put away.
            parkHidden(note(4));
            blockers(false);
            break;
        case 4:
            note(1).setPosition(5169, 400);
            note(2).setPosition(6492, -1025);
            note(3).setPosition(-689, -1100);
            parkHidden(note(4));
            blockers(false);
            break;
        case 5:
            for (int i = 1; i <= 4; ++i)
                park(note(i));
            note(4).setVisible(false);
            blockers(false);
            break;
        default:  // night 6: the spots stay hidden where the layout has them
            blockers(false);
            park(bg.child("extra4"));
            break;
    }
    // The last two nights also lose the flashlight button.
    if (night >= 5) {
        rt::Clip& vizo = bg.clip("npc1");
        parkHidden(vizo);
        vizo.gotoAndStop(1);
        g.clip("ui").child("flashlightbt").setVisible(false);
    }
    if (s.retry == 2)
        skipall(g);
}

}  // namespace

// The night number is the stage's difficulty. The shared layout comes first, then the night's own
// changes, then the music, which depends on them.
void buildNight(Game& g) {
    auto& s = g.stage;
    int night = s.difficulty;
    common(g, night);
    if (night == 1)
        nightOne(g);
    else
        laterNight(g, night);
    // Chosen only now because nightOne may have set ramunade to 2. Night 1 with the side quest
    // therefore gets darkclouds, as nights 5 and 6 do, while night 3 with ramunade at another
    // value gets event_lostdream.
    g.shell.bgm = night >= 5 || s.ramunade == 2 ? state::Music::darkclouds : state::Music::event_lostdream;
    playmusic(g);
    // A retry of 2 is left out because the night's own build has already called skipall for it.
    if (s.retry == 1 || s.retry == 3)
        fasttalk(g);
}

}  // namespace qm::game
