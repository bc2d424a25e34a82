// Conversations inside stages: who is talked to, which scene that picks, and what its end leaves behind. The
// lines themselves play in the stage's dialogue window while the stage stays behind it.

#include "story/presentation/conversation.h"

#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"
#include "story/presentation/cutscene.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"
#include "story/presentation/staging.h"
#include "story/scripts/scenes.h"

namespace qm::game {

namespace {

// Both directions are stopped without asking which one was active, and the velocity is cleared so
// that no drift remains.
void halt(Game& g) {
    g.stage.xvelocity = g.stage.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
}

void banner(Game& g) {
    g.clip("gamewin").gotoAndPlay("start");
}

// The three values are set before zoomgox is called, so it runs with the zoom already back at its
// base.
void zoomReset(Game& g) {
    g.story.zoomon = 1, g.story.zoomx = 0, g.story.zoomy = 0;
    zoomgox(g);
}

// Shows a single-page hint: the message number, the page count and the current page must be set
// before starttext begins the text.
void hintSet(Game& g, int message) {
    g.story.chatmsg = message, g.story.maxchat = 1, g.story.chat = 1;
    starttext(g);
}

rt::Clip& npc(Game& g, int k) {
    return g.clip("bg").clip("npc" + std::to_string(k));
}

void headReset(Game& g, int k) {
    // The cast gives null when the path is missing or isn't a clip, and then the figure is simply
    // left as it is.
    if (auto* head = dynamic_cast<rt::Clip*>(npc(g, k).findPath("head")))
        head->gotoAndStop(1);
}

void parkHidden(rt::DisplayObject& o) {
    o.setPosition(0, 0);
    o.setVisible(false);
}

}  // namespace

// The tests run in order of priority and the first match wins, so moving one can change which
// scene plays. An empty result means no talk. Two branches also change the stage's state, so call
// this once per talk and not just to peek.
std::optional<int> pickConversation(Game& g) {
    auto& s = g.stage;
    const std::string& kind = s.dropstage;
    int d = s.difficulty;
    bool story = d == 1;
    if (s.extrahit == 4) {
        // extrahit 4 outranks kind and partner: difficulties 3, 4 and 5 give scenes 29, 34 and 39,
        // and any other gives no talk.
        if (d >= 3 && d <= 5)
            return d == 3 ? 29 : d == 4 ? 34 : 39;
        return std::nullopt;
    }
    // From here to the EX dreams, kind and difficulty alone settle the scene, and the touched
    // partner isn't looked at.
    if (kind == "moka")
        return story ? 31 : 63;
    if (kind == "rabi")
        return story ? 36 : 64;
    if (kind == "endroom")
        return story ? 65 : 66;
    if (kind == "endloop")
        return story ? 67 : 68;
    if (kind == "null")
        return story ? 41 : 69;
    if (kind == "seeker" && d == 2)
        return 61;
    if (kind == "soul" && d == 2)
        return 62;
    bool school = kind == "school";
    bool opening = s.firsttalk == 1;
    // These special school scenes come before the partner's name is read, so they replace whatever
    // that partner would otherwise say.
    if (school && d == 1 && g.home.unlockstages >= 11 && opening && s.o[2] >= 1 && s.ramunade == 2)
        return 60;
    if (school && d == 6 && g.home.unlockstages >= 21 && opening)
        return 90;
    // With the last task reached, the opening still has its usual scene 27; after it, scene 88
    // leads on to the computer. Night 5 does the same with 38 and 89.
    if (school && d == 3 && g.night.outtask == 7)
        return opening ? 27 : 88;
    if (school && d == 5 && g.night.outtask == 8)
        return opening ? 38 : 89;
    // From here on the touched partner decides, so npchit must be a valid index into npcchoice.
    // fasttalk fills slot 1 for talks that start without a touch.
    const std::string& name = s.npcchoice[s.npchit];
    if (name == "Vizo") {
        if (school) {
            switch (d) {
                case 1:
                    // During the tutorial tutorialx is itself the scene number, so 3 plays scene
                    // 3. The value 1 means the tutorial is over and gives scene 9.
                    return g.night.tutorialx == 1 ? 9 : g.night.tutorialx;
                case 2:
                    return opening ? 19 : 20;
                case 3:
                    return opening ? 27 : 28;
                case 4:
                    return 33;
                case 5:
                    return 38;
                default:
                    return std::nullopt;
            }
        }
        if (kind == "seeker") {
            int phase = g.monsters.yuniphase;
            // Phases up to 3 give scene 12, phase 4 gives 15 and later ones 17.
            return phase <= 3 ? 12 : phase == 4 ? 15 : 17;
        }
        if (kind == "soul")
            return 45;
        return std::nullopt;
    }
    if (name == "Ramunade") {
        if (s.ramunade == 2)
            return 71;
        if (s.ramunade == 3) {
            bool all = true;
            // All five entries must be 2. If even one is still 1, scene 72 plays and the quest
            // stays at 3.
            for (int k = 1; k <= 5; ++k)
                all = all && s.findcomrade[k] == 2;
            if (all) {
                // The step is taken when the scene is picked, not when it ends: sideQuestEnd
                // relies on finding 4 to tell this talk from scene 72.
                s.ramunade = 4;
                return 73;
            }
            return 72;
        }
        return std::nullopt;
    }
    if (name == "Ramunade2")
        return 74;
    // Accepts exactly Pet1 to Pet5. The digit check keeps the number within the entries that
    // findcomrade uses here and in sideQuestEnd.
    if (name.size() == 4 && name.rfind("Pet", 0) == 0 && name[3] >= '1' && name[3] <= '5') {
        if (s.ramunade == 3)
            return 74 + (name[3] - '0');
        return std::nullopt;
    }
    if (name == "Redportal") {
        if (s.ramunade == 6)
            return 80;
        return std::nullopt;
    }
    if (name == "Lemo") {
        if (kind == "soul")
            return 23;
        return std::nullopt;
    }
    // Scene 22 ends in skipall, which sets firsttalk to 2, so later talks give 24.
    if (name == "Juli")
        return opening ? 22 : 24;
    if (name == "Rava" && kind == "seeker") {
        switch (g.monsters.yuniphase) {
            case 2:
                return 11;
            case 3: {
                rt::Clip& rava = npc(g, 1);
                if (auto* cherry = rava.findPath("head.cherry"))
                    cherry->setVisible(false);
                // The phase moves on before the scene starts, so the next talk with Rava gives
                // scene 14 and the cherry is moved just once.
                g.monsters.yuniphase = 4;
                g.clip("bg").child("cherrypin").setPosition(440, 331);
                return 13;
            }
            case 4:
                return 14;
            case 5:
                return 16;
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

// The side quest's talks on Night 1.
void sideQuestEnd(Game& g) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    // The branch is chosen by partner and quest step, not by scene number. The steps run 2, 3, 4
    // (set by pickConversation), 5, 6, 7, and each talk here moves the quest forward by its own
    // amount.
    const std::string& name = s.npcchoice[s.npchit];
    if (name == "Ramunade" && s.ramunade == 2) {
        s.ramunade = 3;
        // Each row is a figure number, x and y. Pet k is figure k + 2, so these rows are pets 1,
        // 2, 4 and 5; pet 3, figure 5, is handled separately below.
        static constexpr double kComrades[][3] = {{3, -974, -1104}, {4, 5941, 155}, {6, -1025, -324}, {7, 4188, -1036}};
        for (auto& c : kComrades) {
            rt::Clip& figure = npc(g, static_cast<int>(c[0]));
            figure.setPosition(c[1], c[2]);
            figure.setVisible(true);
        }
        // 1 means not found yet and 2 found; pickConversation waits for all five to reach 2.
        s.findcomrade.fill(1);
        npc(g, 5).setPosition(0, 0);
        resetbdoor(g);
        npc(g, 5).setVisible(false);
        s.findcomrade[3] = 1;
        bg.clip("ground2").gotoAndStop(2);
        bg.child("boxes").setVisible(true);
        bg.clipAt("electric.ventx").gotoAndStop(2);
        releasePlay(g);
        hintSet(g, 2);
    } else if (name == "Ramunade" && s.ramunade == 4) {
        g.clip("staticfg").gotoAndPlay("faststatic");
        s.ramunade = 5;
        releasePlay(g);
        parkHidden(npc(g, 2));
        bg.child("comrades").setVisible(true);
        bg.clip("ground").gotoAndStop(2);
        bg.child("chairmess").setVisible(false);
    } else if (name == "Ramunade") {
        // scene 72: the search goes on
    } else if (name == "Ramunade2") {
        s.ramunade = 6;
        npc(g, 9).setPosition(2144.65, -336);
        releasePlay(g);
        hintSet(g, 3);
    } else if (name.size() == 4 && name.rfind("Pet", 0) == 0) {
        // For Pet4, k is 4: figure npc6 disappears, findcomrade[4] becomes 2 and comrade4 shows in
        // the chair mess. The offset of 2 must stay in step with the placement table above.
        int k = name[3] - '0';
        g.clip("staticfg").gotoAndPlay("faststatic");
        parkHidden(npc(g, k + 2));
        s.findcomrade[k] = 2;
        releasePlay(g);
        ++s.totalcomrades;
        hintSet(g, 1);
        bg.clip("chairmess").child("comrade" + std::to_string(k)).setVisible(true);
    } else if (name == "Redportal") {
        s.ramunade = 7;
        // The stage is won at this point, so play isn't released as it is after the other steps.
        clearstage(g);
    } else {
        // Talks outside the quest end here too, such as scene 9 with Vizo once the tutorial is
        // over.
        releasePlay(g);
    }
}

void nightOneEnd(Game& g, int scene) {
    auto& s = g.stage;
    rt::Clip& bg = g.clip("bg");
    Game* gp = &g;
    // Scenes 2 to 8 are the tutorial's steps. Those that break go on to reset npc1's head below;
    // those that return have finished their own work.
    switch (scene) {
        case 60:
            banner(g);
            s.firsttalk = 2;
            zoomReset(g);
            vcam(g);
            return;
        case 2:
            // The computer may still be open when this scene ends, and then it has to be closed.
            if (s.openpc >= 2) {
                g.clip("staticfg").gotoAndPlay("rabijumpscare");
                closepc(g);
                g.clip("ui").setVisible(false);
            }
            // As the next scene number, this makes the following talk with Vizo scene 3.
            g.night.tutorialx = 3;
            break;
        case 3:
            hintSet(g, 1);
            break;
        case 4:
            releasePlay(g);
            g.clip("ui").setVisible(true);
            break;
        case 5: {
            rt::Clip& arrow = bg.clip("goarrow1");
            arrow.gotoAndStop(2);
            arrow.setVisible(false);
            arrow.setPosition(0, 0);
            rt::Clip& dark = bg.clip("darkness");
            dark.gotoAndStop(3);
            dark.setVisible(true);
            dark.setPosition(2150, -485);
            g.night.darktrigger = 0;
            bg.child("extra3").setY(0);
            // Takes the hiding places out of reach for the darkness; nightOneLayout later puts
            // them back at 115.
            for (int i : {7, 8, 9})
                bg.at("hide" + std::to_string(i) + ".hitbox").setY(-200);
            // Jumping is locked and its button hidden together. Scene 6 undoes both, so the two
            // cases have to change as a pair.
            s.lockjump = 2;
            g.root->at("ui.jumpbt").setVisible(false);
            g.rt.addFrameHandler("darkcome", [gp] { darkcome(*gp); });
            releasePlay(g);
            g.clip("ui").setVisible(true);
            break;
        }
        case 6: {
            s.lockmovement = 1, s.hp = 1, s.lockjump = 1, s.extratimer = 0, s.locksprint = 1;
            releasePlay(g);
            rt::Clip& ui = g.clip("ui");
            ui.setVisible(true);
            for (const char* name : {"jumpbt", "arrowkeys", "runbt"})
                ui.child(name).setVisible(true);
            bg.child("extra2").setPosition(1223, 370);
            // eFrame may already be attached, and the check keeps it from being added a second
            // time.
            if (!g.rt.hasFrameHandler("eFrame"))
                g.rt.addFrameHandler("eFrame", [gp] { eFrame(*gp); });
            break;
        }
        case 7:
            releasePlay(g);
            g.clip("ui").setVisible(true);
            bg.child("pc").setY(374);
            // Makes the next talk scene 8, the one that ends the tutorial.
            g.night.tutorialx = 8;
            npc(g, 1).gotoAndPlay("jump4");
            parkHidden(bg.child("cdx"));
            break;
        case 8:
            // On difficulty 1 this runs nightOneLayout, which sets tutorialx to 1 and glowx.pc to
            // frame 5. The frame 1 set below must therefore come after it.
            skipall(g);
            s.retry = 2;
            headReset(g, 1);
            bg.clipAt("glowx.pc").gotoAndStop(1);
            showtime(g);
            return;
        default:
            sideQuestEnd(g);
            return;
    }
    headReset(g, 1);
}

void laterNightEnd(Game& g, int scene) {
    auto& s = g.stage;
    switch (scene) {
        case 19:
        case 27:
        case 33:
        case 38:
            // The opening talk hands over to the common start state, which plays the banner, so
            // play isn't released here.
            skipall(g);
            s.firsttalk = 2;
            break;
        case 88:
        case 89: {
            // gotalk left stopall at 2; it goes back to 1 before gopc is called.
            g.shell.stopall = 1;
            gopc(g);
            rt::Clip& ui = g.clip("ui");
            ui.setY(500);
            ui.setVisible(false);
            for (const char* name : {"jumpbt", "arrowkeys", "runbt", "actionbt"})
                ui.child(name).setVisible(false);
            break;
        }
        case 90:
            banner(g);
            s.firsttalk = 2;
            zoomReset(g);
            checkbgwidth(g);
            vcam(g);
            break;
        case 29:
        case 34:
        case 39:
            // These are the extrahit 4 scenes, met in the middle of play, so there is no banner
            // and play is released directly.
            g.clip("staticfg").gotoAndPlay("mirrorquit");
            zoomReset(g);
            checkbgwidth(g);
            vcam(g);
            releasePlay(g);
            break;
        default:
            releasePlay(g);
            break;
    }
}

void schoolEnd(Game& g, int scene) {
    auto& s = g.stage;
    showtime(g);
    // The zoom goes back to its base only at the start of a stage with the tutorial over;
    // otherwise just the camera is updated.
    if (g.night.tutorialx == 1 && s.o[2] <= 1 && s.startstage == 1) {
        zoomReset(g);
        vcam(g);
    } else {
        vcam(g);
    }
    if (s.difficulty == 1)
        nightOneEnd(g, scene);
    else
        laterNightEnd(g, scene);
    // Read again after the scene's end step, because scene 8 turns tutorialx from 8 to 1 in
    // skipall; the hit checks then run in that same call.
    if (g.night.tutorialx == 1) {
        checknohit(g);
        checkallhit(g);
        checkpchit(g);
    }
}

void otherEnd(Game& g, int scene) {
    auto& s = g.stage;
    const std::string& kind = s.dropstage;
    bool story = s.difficulty == 1;
    if (kind == "seeker") {
        if (scene == 11) {
            banner(g);
        } else if (scene == 16) {
            headReset(g, 2);
            // On the first try opentut 2 makes endtalk open the how-to card, which takes the
            // banner's place. With retry at 2 from then on, later tries get the banner.
            if (s.retry == 1) {
                s.startstage = 1;
                s.opentut = 2;
            } else {
                banner(g);
            }
            s.retry = 2;
        } else if (scene != 13 && !story) {
            banner(g);
            s.retry = 2;
        }
    } else if (kind == "soul") {
        if (scene == 22) {
            // skipall takes care of retry and of the banner or card itself, so nothing is added
            // here.
            skipall(g);
        } else if (!story) {
            banner(g);
            s.retry = 2;
        }
    } else if (kind == "moka" || kind == "rabi" || kind == "null") {
        if (kind == "null" && !story) {
            rt::Clip& back = g.clip("bgmid").clip("nullbg");
            back.setVisible(true);
            back.gotoAndPlay("start");
            g.clip("bg").child("nullx").setX(-100);
        }
        // As with the Seeker, the first story attempt leaves the start to the how-to card. EX
        // fights and retries play the banner at once.
        if (story && s.retry == 1)
            s.opentut = 2;
        else
            banner(g);
        s.retry = 2;
    } else {
        banner(g);
        s.retry = 2;
    }
}

// The stage's how-to card opens from the pause menu; where the menu is not on the screen the banner plays.
void openHowTo(Game& g) {
    if (auto* button = g.root->find("pausebt"))
        button->setVisible(false);
    // The card may replace a pause page that auto mode left open under it; play must not stay paused.
    g.shell.pause = 1;
    if (rt::Clip* menu = g.findClip("pausemenu"))
        menu->gotoAndPlay("optionsx");
    else
        banner(g);
    // Play stays held behind the card or the banner, as endtalk doesn't release it on this path.
    holdPlay(g);
}

}  // namespace

// Stops the player and the pad before looking for a scene, so even a talk that finds none ends the
// current walk.
void gotalk(Game& g) {
    auto& s = g.stage;
    rt::Clip& hints = g.clip("talk2");
    // A frame above 2 means a hint is showing. Its text and its end check have to go, or that
    // check would keep running during the talk.
    if (hints.currentFrame() > 2) {
        hints.clipAt("chatx.chatx").text("tb").setText("");
        hints.gotoAndStop(2);
        g.rt.removeFrameHandler("checkendtext");
    }
    halt(g);
    movestop(g);
    s.onepush = 1;
    g.story.part = 1;
    g.story.timerx = 0;
    // Only a scene picked now is started and staged; without one, storypick keeps its value.
    auto scene = pickConversation(g);
    if (!scene)
        return;
    g.home.storypick = *scene;
    // The tutorial's number is passed on as a scene, so it can be below 2; nothing is started
    // then, though storypick has already taken the value.
    if (g.home.storypick < 2)
        return;
    s.stopmonster = 2;
    g.clip("ui").setVisible(false);
    // storypick must hold the new scene before this call and the dialogue that follows.
    importsnippet(g);
    g.shell.stopall = 2;
    startDialogue(g, "talkx");
    // Undoes what the debug button set, so the debug state doesn't stay open over the dialogue.
    s.debugon = 1;
    g.clip("debugopen").gotoAndStop(2);
    halt(g);
    talkcheck(g);
}

void fasttalk(Game& g) {
    auto& s = g.stage;
    const std::string& kind = s.dropstage;
    const char* name = kind == "school" && s.extrahit < 4 ? "Vizo"
                       : kind == "seeker"                 ? "Rava"
                       : kind == "soul"                   ? "Juli"
                                                          : nullptr;
    // Puts a fixed partner into slot 1 so that pickConversation finds a name without any touch.
    // Kinds without a name here leave the slot alone; the boss fights, for example, are settled by
    // kind before names are read.
    if (name) {
        s.npchit = 1;
        s.npcchoice[1] = name;
    }
    halt(g);
    holdPlay(g);
    g.clip("ui").setVisible(false);
    gotalk(g);
}

// The counterpart of gotalk: it frees the controls, lets the stage kind apply the scene's
// consequences, and only then decides between card, HUD and release, since those handlers may have
// set opentut, startstage or tutorialx.
void endtalk(Game& g) {
    auto& s = g.stage;
    g.story.timerx = 0;
    // padPress refuses a new finger until the old one is cleared and touchgo is 1, so both are
    // reset before play resumes.
    if (g.shell.app == 2)
        s.jumpTouchID = s.touchbgTouchID = -1;
    s.touchgo = 1;
    g.clip("touchbg").gotoAndStop(3);
    int scene = g.home.storypick;
    if (s.dropstage == "school")
        schoolEnd(g, scene);
    else
        otherEnd(g, scene);
    playerRig(g).gotoAndPlay(s.flashlight == 2 ? "still_light" : "still");
    if (g.home.winner == 1) {
        // At a stage's start play isn't released here: the card or the banner does that later. In
        // the middle of a stage no banner follows, so the other branch releases it at once.
        if (s.startstage == 1) {
            if (s.opentut == 2)
                openHowTo(g);
            else if (g.night.tutorialx == 1)
                g.clip("ui").setVisible(true);
        } else {
            if (g.night.tutorialx == 1)
                g.clip("ui").setVisible(true);
            releasePlay(g);
        }
        if (g.home.storypick >= 1)
            endevent(g);
    }
    s.alanface = 1;
    changeface(g);
}

}  // namespace qm::game
