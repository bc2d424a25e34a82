// Extras, bathroom doors and notes: the stations the action button serves besides doors, talks and spots.

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// Timer values of the three uses and the frames where they act.
constexpr int kKickFrames = 26, kKickResetAt = 15;
// These values count frames left, not frames passed. The power use starts at 36 and acts when
// extraevent sees 14, on its 23rd running frame; the kick starts at 26 and acts at 15, on the
// 12th.
constexpr int kHealFrames = 60;
constexpr int kPowerFrames = 36, kPowerOnAt = 14;
constexpr double kWalkStep = 4, kWalkSnap = 2;

void stopWalking(Game& g) {
    g.stage.xvelocity = g.stage.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
}

// A use with nothing to do: player and monsters go free again, and the HUD comes back.
void letGo(Game& g) {
    releasePlay(g);
    g.clip("ui").setVisible(true);
}

// goextra has already frozen play when a use is refused, so the release here is what gives control
// back.
void refuse(Game& g) {
    g.clip("notready").gotoAndPlay(3);
    releasePlay(g);
}

void faceLeft(Game& g) {
    g.stage.chardir = 2;
    playerFigure(g).setScaleX(-g.stage.charscale);
}

// The rig's one-shot of a use, in its lantern form while the lantern is on.
void playUse(Game& g, const std::string& pose) {
    playerRig(g).gotoAndPlay(g.stage.flashlight == 2 ? pose + "_light" : pose);
}

// The idle pose by hit points and lantern.
void idle(Game& g) {
    // With 1 hit point and the lantern on this gives hurtstill_light.
    std::string pose = g.stage.hp >= 2 ? "still" : "hurtstill";
    if (g.stage.flashlight == 2)
        pose += "_light";
    playerRig(g).gotoAndPlay(pose);
}

// extratimer is both the countdown of extraevent and the lock that makes goextra ignore further
// presses until it is back at 0.
void addExtraEvent(Game& g, int frames) {
    g.stage.extratimer = frames;
    Game* gp = &g;
    g.rt.addFrameHandler("extraevent", [gp] { extraevent(*gp); });
}

void kick(Game& g) {
    int seals = g.monsters.talismans;
    // Only 1 to 5 seals can be kicked off. The count drops to 0 as soon as the kick starts, while
    // the locker clip resets later, from extraevent.
    if (seals < 1 || seals > 5) {
        refuse(g);
        return;
    }
    g.monsters.talismans = 0;
    playsfx(g, state::Sfx::lockerresetx1x);
    playUse(g, "kick");
    faceLeft(g);
    addExtraEvent(g, kKickFrames);
}

void heal(Game& g) {
    auto& s = g.stage;
    // Refused at full hit points and when the heals are used up. Nothing is added yet: hit points
    // and the heal count change in healDone, 60 running frames later.
    if (s.hp >= s.maxhp || s.heals >= s.maxheals) {
        refuse(g);
        return;
    }
    playUse(g, "heal");
    playsfx(g, state::Sfx::healfx);
    addExtraEvent(g, kHealFrames);
    s.actionshow = state::ActionCode::healing;
    g.root->at("ui.actionbt").setVisible(false);
}

void powerSwitch(Game& g) {
    // Only the value 1 can be switched. The power itself comes on during the animation, when
    // extraevent reaches kPowerOnAt.
    if (g.night.poweron != 1) {
        refuse(g);
        return;
    }
    playerRig(g).gotoAndPlay("power");
    addExtraEvent(g, kPowerFrames);
}

// The mirror speaks on nights 3 to 5; elsewhere it has nothing to say and lets the player go again.
void mirror(Game& g) {
    int night = g.stage.difficulty;
    if (g.stage.dropstage == "school" && night >= 3 && night <= 5) {
        // This way out keeps the hold set by goextra and starts no extratimer, so the conversation
        // begins with play still held.
        fasttalk(g);
        return;
    }
    letGo(g);
}

// Called by extraevent on the last frame of a heal. Each branch has to settle the hold itself: all
// of them release play except the tutorial one, which holds it for the talk.
void healDone(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    // Tested before the refill, since the last hit point is what decides whether the hurt overlay
    // has to be played out.
    if (s.hp == 1) {
        rt::Clip& hurt = g.clip("hurtfg");
        hurt.gotoAndPlay("quit");
        hurt.mouseEnabled = false;
        hurt.mouseChildren = false;
    }
    s.hp = s.maxhp;
    // Both displays are set, so whichever one is in use for maxhp shows the full count.
    g.clip("ui").clip("livesx").gotoAndStop(s.hp);
    g.clip("ui").clip("livesxx").gotoAndStop(s.hp);
    const std::string& kind = s.dropstage;
    if (kind == "school") {
        rt::Clip& marker = bg.clipAt("alanroom.healx");
        marker.setVisible(false);
        marker.gotoAndStop(1);
        if (g.night.tutorialx >= 2) {
            // The tutorial heal moves its station away and does not count towards heals.
            bg.child("extra2").setY(0);
            g.night.tutorialx = 7;
            playmusic(g, state::Music::event_lostdream);
            fasttalk(g);
            g.clip("talk2").gotoAndStop(2);
            holdPlay(g);
        } else {
            ++s.heals;
            // The heal count doubles as the frame of the window: the second heal shows frame 2,
            // and from the fourth on the other glass sound plays.
            bg.clipAt("alanroom.windowx").gotoAndStop(s.heals);
            playsfx(g, s.heals >= 4 ? state::Sfx::glassbreak2x : state::Sfx::glassbreak1x);
            releasePlay(g);
        }
    } else if (kind == "soul") {
        rt::Clip& marker = bg.clipAt("rooms.healx");
        marker.setVisible(false);
        marker.gotoAndStop(1);
        // In this kind heals are counted only at difficulty 2; at other difficulties the count
        // does not move towards maxheals here.
        if (s.difficulty == 2) {
            ++s.heals;
            g.clip("staticfg").gotoAndPlay("glitch");
            bg.at("rooms.r1.errorx").setVisible(true);
        }
        releasePlay(g);
    } else if (kind == "intro2") {
        bg.clip("ground").gotoAndStop(4);
        bg.child("wallx3").setVisible(true);
        bg.clip("winwin").gotoAndStop(2);
        bg.child("wallx2").setVisible(false);
        g.clip("staticfg").gotoAndPlay("glitch2");
        // Released before starttext, so that the release cannot undo a hold the conversation may
        // set.
        releasePlay(g);
        g.story.chatmsg = 6, g.story.maxchat = 1, g.story.chat = 1;
        starttext(g);
        // The walls have just been swapped, so the room is applied again.
        checkbgwidth(g);
    } else {
        releasePlay(g);
    }
}

// The walk input back to rest after a use.
void resetWalkInput(Game& g) {
    // Clears everything that could carry on from before the use: touches, speed and both walk
    // directions, so the player stands still until there is new input.
    auto& s = g.stage;
    if (g.shell.app == 2)
        s.jumpTouchID = s.touchbgTouchID = -1;
    s.touchgo = 1;
    g.clip("touchbg").gotoAndStop(3);
    s.xvelocity = s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    movestop(g);
    s.onepush = 1;
}

// The role of a bathroom door: the position of its number among the first four of bdoorarray.
int doorRole(Game& g, int door) {
    // If the shuffled order begins 9, 3, 12, 5, door 12 has role 3, and door 7, which is not among
    // the four, has role 0. The size check covers a shorter list.
    const auto& order = g.tables.bdoorarray;
    for (std::size_t k = 0; k < 4 && k < order.size(); ++k) {
        if (order[k] == door)
            return static_cast<int>(k) + 1;
    }
    return 0;
}

}  // namespace

// Both flags belong together: stopall for the player and stopmonster for the monsters. The
// clear-time clock also stands still, since speedtimeevent counts only while stopmonster is 1.
void holdPlay(Game& g) {
    g.shell.stopall = 2;
    g.stage.stopmonster = 2;
}
void releasePlay(Game& g) {
    g.shell.stopall = 1;
    g.stage.stopmonster = 1;
}

// Freezes play first and then leaves it to the chosen use, which must either release it at once or
// start something that does so later. extrahit has to survive until the end, as extraevent reads
// it again to know which use is running.
void goextra(Game& g) {
    auto& s = g.stage;
    if (s.extratimer >= 1)
        return;
    stopWalking(g);
    holdPlay(g);
    vcam(g);
    switch (s.extrahit) {
        case 1:
            if (s.dropstage == "school")
                kick(g);
            else
                letGo(g);  // the first extra of the other kinds has no use
            break;
        case 2:
            heal(g);
            break;
        case 3:
            powerSwitch(g);
            break;
        case 4:
            mirror(g);
            break;
        default:
            letGo(g);
            break;
    }
}

void extraevent(Game& g) {
    auto& s = g.stage;
    // While paused or outside running play the countdown stands still, so no use finishes behind a
    // menu.
    if (g.shell.pause != 1 || s.startstage != 2)
        return;
    lightfollow(g);
    if (s.dropstage == "school" && s.extrahit == 1 && s.extratimer == kKickResetAt)
        g.clip("bg").clip("biglocker").gotoAndPlay("reset");
    if (s.extrahit == 3 && s.extratimer == kPowerOnAt) {
        // Equality with the countdown makes this happen once per use, as the timer moves on in the
        // same frame.
        turnonpower(g);
        if (g.night.tutorialx > 2) {
            // The tutorial's conversation holds the player; extratimer stays at 13 until the tutorial clears it.
            --s.extratimer;
            g.rt.removeFrameHandler("extraevent");
            return;
        }
    }
    --s.extratimer;
    if (s.extratimer >= 1)
        return;
    // A survived hit sets extrahit to 0, and the use then ends in the plain release without
    // healing.
    if (s.extrahit == 2)
        healDone(g);
    else
        releasePlay(g);
    // Must follow healDone, because the pose depends on the hit points: after a heal from 1 to 3
    // the figure stands in still and not in hurtstill.
    idle(g);
    resetWalkInput(g);
    g.rt.removeFrameHandler("extraevent");
}

// Walks the figure 4 px per frame to the computer or the camera that is being opened, with the
// computer first if both are. Within 2 px it snaps to the exact x, takes the idle pose and
// detaches itself.
void walkpc(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1)
        return;
    rt::Clip& bg = g.clip("bg");
    rt::DisplayObject* target = nullptr;
    if (s.openpc >= 2)
        target = &bg.child("pc");
    else if (s.opencam >= 2)
        target = &bg.child("cam");
    if (!target)
        return;
    rt::DisplayObject& figure = playerFigure(g);
    double tx = target->x();
    if (figure.x() < tx - kWalkSnap) {
        figure.setX(figure.x() + kWalkStep);
        s.chardir = 1;
        figure.setScaleX(s.charscale);
        vcam(g);
    } else if (figure.x() > tx + kWalkSnap) {
        figure.setX(figure.x() - kWalkStep);
        faceLeft(g);
        vcam(g);
    } else {
        figure.setX(tx);
        vcam(g);
        idle(g);
        g.rt.removeFrameHandler("walkpc");
    }
}

// Closes all the stalls, deals out new roles and hides what an opened stall may have brought out,
// so that nothing from the last round stands at a door whose role has changed.
void resetbdoor(Game& g) {
    rt::Clip& bg = g.clip("bg");
    for (int i = 1; i <= 14; ++i)
        bg.clip("bdoor" + std::to_string(i)).gotoAndStop(1);
    randomizearray(g, g.tables.bdoorarray);
    rt::Clip& monster = bg.clip("bathmonin");
    monster.setVisible(false);
    monster.gotoAndStop(1);
    rt::Clip& sludge = bg.clip("sludge");
    sludge.setVisible(false);
    sludge.gotoAndStop(1);
    sludge.setPosition(0, 0);
    bg.child("note3").setVisible(false);
    // The two handlers must go as well, or they would keep working on the monsters just hidden.
    g.rt.removeFrameHandler("sludge_ai");
    g.rt.removeFrameHandler("bathmontimerx");
}

// What appears depends on the role of the door in the current shuffle and not on its number. Every
// role has its own condition, and when that fails the stall simply opens empty.
void gobdoor(Game& g) {
    auto& s = g.stage;
    int door = s.bdoorhit;
    rt::Clip& bg = g.clip("bg");
    rt::Clip& d = bg.clip("bdoor" + std::to_string(door));
    d.gotoAndPlay("open");
    switch (doorRole(g, door)) {
        case 1:
            // A note whose sn entry is 1 can still be found; gonote sets it to 2, after which the
            // stall no longer shows it.
            if ((s.difficulty == 3 && g.home.sn[14] == 1) || (s.difficulty == 4 && g.home.sn[17] == 1)) {
                rt::DisplayObject& note = bg.child("note3");
                note.setVisible(true);
                note.setPosition(d.x(), d.y() + 78);
            }
            break;
        case 2:
            if (s.ramunade <= 1) {
                rt::Clip& monster = bg.clip("bathmonin");
                monster.setVisible(true);
                monster.setPosition(d.x(), d.y());
                monster.gotoAndPlay(2);
                g.monsters.bathmontimer = 60;
                playsfx(g, state::Sfx::sludgecome);
                Game* gp = &g;
                g.rt.addFrameHandler("bathmontimerx", [gp] { bathmontimerx(*gp); });
            }
            break;
        case 3:
            // The lost pet waits here only until it has been found.
            if (s.difficulty == 1 && s.ramunade == 3 && s.findcomrade[3] == 1) {
                rt::DisplayObject& pet = bg.child("npc5");
                pet.setVisible(true);
                // The height is fixed and only x follows the door, unlike the other finds, which
                // are placed relative to it.
                pet.setPosition(d.x(), -1100);
            }
            break;
        case 4:
            if (g.night.outtask == 4) {
                rt::DisplayObject& cd = bg.child("cdx");
                cd.setVisible(true);
                cd.setPosition(d.x(), d.y() + 30);
            }
            break;
        default:
            break;
    }
    // The player is already standing at the stall, so whatever has just appeared there is checked
    // for right away.
    checknpchit(g);
    checknotehit(g);
}

void gonote(Game& g) {
    auto& s = g.stage;
    stopWalking(g);
    movestop(g);
    s.onepush = 1;
    holdPlay(g);
    s.opennote = 2;
    // Keeps the slot number for later, as notehit itself is cleared further down.
    s.oldnote = s.notehit;
    // Two numbers are in play: notehit is the slot in the stage, named note1, note2 and so on,
    // while id is the note's own number, used for the collection and the page shown.
    int id = s.note[s.notehit];
    g.home.sn[id] = 2;
    playsfx(g, state::Sfx::notesound);
    rt::Clip& reader = g.clip("noteopen");
    reader.gotoAndPlay("open");
    // The cast gives null when the page is absent or no clip, and the reader then opens without
    // setting a page.
    if (auto* paper = dynamic_cast<rt::Clip*>(reader.find("notex")))
        paper->gotoAndStop(id);
    rt::DisplayObject& spot = g.clip("bg").child("note" + std::to_string(s.notehit));
    spot.setVisible(false);
    spot.setPosition(-5555, -5555);
    // The note is gone: what the player still stands at (a stall, a door) is offered again, not the note.
    s.notecheck[s.notehit] = 1;
    // All the hits are cleared together before checkallhit, so that only what is really in reach
    // after the note has gone is offered.
    s.npchit = s.qportalhit = s.notehit = s.extrahit = s.hidehit = s.bdoorhit = s.pchit = s.camhit = 0;
    s.actionshow = state::ActionCode::none;
    changeaction(g);
    checkallhit(g);
    idle(g);
    vcam(g);
    g.clip("ui").setVisible(false);
    // Saved last, with the note already marked as found. Play stays held while the reader is open,
    // as nothing here releases it.
    savex(g);
}

}  // namespace qm::game
