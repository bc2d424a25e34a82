// The two developer tools: the title's panel (story progress, secret level, note and wallpaper presets, frame
// rate) and the stage's debug menu (hurt, god mode, the night's clock, skipping a scripted opening, clearing).
// Both are English only and shown by the debug level.

#include "computer/computer.h"
#include "home/home.h"
#include "home/parts.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"
#include "story/presentation/hintbox.h"
#include "story/presentation/staging.h"

namespace qm::game {

namespace {

// Ties two symbols to the live game state: registerDebug binds scripts to frames 1, 2 and 3 of the
// panel and to frame 3 of the menu, and those scripts put press handlers on the buttons. A handler
// writes its value straight into the shared Game state and then, where something on show has
// changed, calls a redraw: updatedebug or updatedebug2 for the panel, updatebt for the menu. The
// redraws also apply the frame rate, so a handler that changes fpsx has to call one.
constexpr const char* kPanel = "quickdebug_459";
constexpr const char* kMenu = "debugmenu_1206";
// Index 0 is a filler that lets presets 1 to 4 index the table directly. updatedebug reads it
// without a range check, so allnote and allwp must stay within 0 to 4.
constexpr const char* kPresetNames[] = {"", "none", "all", "one", "some"};
constexpr int kSomeNotes[] = {2, 6, 8, 9, 12, 13, 15, 19, 20};

// Notes and wallpapers share the list up to 20; from 21 on there is no note of that number and a
// wallpaper counts by its number alone. So 7 is out for both, 8 is in for both, and 21 is in for a
// wallpaper.
bool inSome(int k, bool wallpaper) {
    for (int n : kSomeNotes) {
        if (n == k)
            return true;
    }
    return wallpaper && k >= 21;
}

// 1 none, 2 all, 3 one, 4 some
int presetFlag(int preset, int k, bool wallpaper) {
    // The result is a flag of 1 or 2, where 2 is what the note reader and the map's note count
    // take as found. An unknown preset falls through to 1, the same as "none".
    switch (preset) {
        case 2:
            return 2;
        case 3:
            return k == 9 ? 2 : 1;
        case 4:
            return inSome(k, wallpaper) ? 2 : 1;
        default:
            return 1;
    }
}

void applyFrameRate(Game& g) {
    setFrameRate(g, g.shell.fpsx == 1 ? 30 : 60);
}

void progressBy(Game& g, int d) {
    auto& h = g.home;
    h.unlockstages += d;
    // The game page shows its glitch pictures only while o[2] is 2, so stepping the progress by
    // hand keeps them hidden when they are next set.
    g.stage.o[2] = 1;
    if (h.unlockstages == 10)
        g.stage.o[3] = 1;
    // Progress wraps within 0 to 21: a step up from 21 gives 22 and becomes 0, a step down from 0
    // gives -1 and becomes 21. It has to be wrapped before the redraws, which use it as a stage
    // number and a frame.
    if (h.unlockstages > 21)
        h.unlockstages = 0;
    if (h.unlockstages < 0)
        h.unlockstages = 21;
    updatedebug(g);
    updatestage(g);
}

void secretBy(Game& g, int d) {
    auto& c = g.computer;
    c.secretx += d;
    if (c.secretx > 7)
        c.secretx = 1;
    if (c.secretx < 1)
        c.secretx = 7;
    resetpass(g);
    updatedebug(g);
}

void panelFull(Game& g, rt::Clip& panel) {
    // Only the two labels start over at "none"; the flags in sn and wp_ keep their values until a
    // preset button is pressed.
    g.home.allnote = g.home.allwp = 1;
    updatedebug(g);
    Game* gp = &g;
    // Each handler keeps its own copy of fn, because bind and its arguments are gone by the time a
    // press arrives. The captured panel reference is used only during the binding itself.
    auto bind = [&panel](const char* name, std::function<void()> fn) {
        panel.child(name).listen(rt::EventType::pointerDown, std::string(name) + "x", [fn](rt::Event&) { fn(); });
    };
    bind("rightbt1", [gp] { progressBy(*gp, 1); });
    bind("leftbt1", [gp] { progressBy(*gp, -1); });
    bind("rightbt2", [gp] { secretBy(*gp, 1); });
    bind("leftbt2", [gp] { secretBy(*gp, -1); });
    bind("notesbt", [gp] {
        auto& h = gp->home;
        // Steps 1, 2, 3, 4 and back to 1. Since the panel opens on 1, the first press gives 2,
        // "all".
        h.allnote = h.allnote % 4 + 1;
        for (int k = 1; k <= 20; ++k)
            h.sn[k] = presetFlag(h.allnote, k, false);
        updatedebug(*gp);
    });
    bind("wpbt", [gp] {
        auto& h = gp->home;
        h.allwp = h.allwp % 4 + 1;
        for (int k = 1; k <= 26; ++k)
            gp->computer.wp_[k] = presetFlag(h.allwp, k, true);
        updatedebug(*gp);
    });
    bind("fpsbt", [gp] {
        gp->shell.fpsx = gp->shell.fpsx == 1 ? 2 : 1;
        updatedebug(*gp);
    });
    rt::Clip* pp = &panel;
    // Frame 2 has its own script, whose closebt2 button brings frame 1 back.
    bind("closebt", [pp] { pp->gotoAndStop(2); });
}

void panelSpeed(Game& g, rt::Clip& panel) {
    updatedebug2(g);
    Game* gp = &g;
    panel.child("fpsbt2").listen(rt::EventType::pointerDown, "fpsbt2x", [gp](rt::Event&) {
        gp->shell.fpsx = gp->shell.fpsx == 1 ? 2 : 1;
        updatedebug2(*gp);
    });
}

// In-stage debug menu
void updatebt(Game& g, rt::Clip& menu) {
    // The settings double as frame numbers here, so fpsx and godmode must be 1 or 2.
    menu.clip("bt1").gotoAndStop(g.shell.fpsx);
    menu.clip("bt2").gotoAndStop(g.stage.godmode);
    menu.text("x1").setText(g.shell.fpsx == 1 ? "30 FPS" : "60 FPS");
    applyFrameRate(g);
}

void zoomReset(Game& g) {
    g.story.zoomon = 1, g.story.zoomx = 0, g.story.zoomy = 0;
    zoomgox(g);
    vcam(g);
}

bool nightStage(Game& g) {
    return g.stage.dropstage == "school";
}

void timeCheat(Game& g) {
    if (!nightStage(g))
        return;
    auto& n = g.night;
    int night = g.stage.difficulty;
    // Difficulty 1 has its own clock and task values, 2 and 3 share a set, and 4 upwards share
    // another. For difficulty 3 this gives min 151 and tcom 4.
    n.min = night == 1 ? 271 : night <= 3 ? 151 : 281;
    n.tcom = night == 1 ? 8 : night <= 3 ? 4 : 10;
    n.task = 1;
    showtime(g);
}

void endScene(Game& g) {
    if (g.home.storypick >= 1)
        endevent(g, "talkx");
}

void skipNightOneTutorial(Game& g) {
    auto& st = g.stage;
    // Moves the tutorial out of the 2 to 5 range that stageSkip tests, so another press on night
    // one takes the other branch instead of running this again.
    g.night.tutorialx = 6;
    g.clip("mainfg").gotoAndStop(2);
    endScene(g);
    if (g.night.poweron == 1)
        turnonpower(g);
    if (g.shell.particleadd == 2) {
        removeParticles(g);
        g.shell.particleadd = 1;
    }
    st.startstage = 2;
    g.night.darktrigger = 3;
    rt::Clip& bg = g.clip("bg");
    bg.child("extra2").setPosition(1223, 370);
    bg.clip("npc1").child("hitbox").setY(-537);
    bg.child("qportal1").setPosition(0, 0);
    bg.clip("door1").gotoAndStop(1);
    for (const char* name : {"pc", "cam", "extra3"})
        bg.child(name).setY(0);
    checkbgwidth(g);
    vcam(g);
    // starttext comes after the message number and the chat counters, so that it runs with this
    // line selected and not the one that was skipped.
    g.story.chatmsg = 9, g.story.chat = 1, g.story.maxchat = 2;
    starttext(g);
}

void stageSkip(Game& g) {
    auto& st = g.stage;
    auto& n = g.night;
    // The order of the tests matters: "endroom" wins whatever stagepick holds, and night one's
    // tutorial range is tried before the general night one case. A stage that matches nothing is
    // left as it is.
    if (st.dropstage == "endroom") {
        st.qmap = 17;
        st.qp = 55;
        returnqportal(g);
    } else if (st.stagepick == 5) {
        n.min = 271, n.tcom = 7, n.task = 3;
        n.photoon = 3;
        showtime(g);
        zoomReset(g);
    } else if (st.stagepick == 1 && n.tutorialx >= 2 && n.tutorialx <= 5) {
        skipNightOneTutorial(g);
    } else if (st.stagepick == 1) {
        st.ramunade = 4;
        // The note reader writes the same 1 to stopall and stopmonster when a note is closed in a
        // stage and play goes on.
        g.shell.stopall = 1;
        st.stopmonster = 1;
        rt::Clip& bg = g.clip("bg");
        bg.child("npc2").setVisible(false);
        bg.child("npc2").setPosition(0, 0);
        bg.child("comrades").setVisible(true);
        bg.clip("ground").gotoAndStop(2);
        bg.child("chairmess").setVisible(false);
        zoomReset(g);
    } else if (st.stagepick == 2) {
        st.startstage = 2;
        g.root->child("ui").setVisible(true);
        g.shell.stopall = 1;
        st.stopmonster = 1;
        endScene(g);
        rt::DisplayObject& mate = g.clip("bg").child("npc2");
        mate.setScaleX(-st.npcscale[2]);
        g.clip("staticfg").gotoAndPlay("static");
        seeker_start(g);
        zoomReset(g);
    }
}

void clearNow(Game& g, rt::Clip& menu) {
    if (nightStage(g)) {
        g.clip("pc").gotoAndStop("opened");
        g.stage.openpc = 2;
        // The clock and the opened computer are set before taskcomplete, so that it runs on the
        // finished state.
        g.night.min = 361;
        taskcomplete(g);
    } else {
        clearstage(g);
    }
    menu.gotoAndPlay(1);
}

// Hiding moves the tools off the screen; the restore button puts them back where they were.
void hideTools(Game& g, rt::Clip& menu) {
    auto& saved = g.debugPositions;
    rt::DisplayObject& pause = g.root->child("pausebt");
    rt::DisplayObject& debug = g.root->child("debugbt");
    rt::DisplayObject& ui = g.root->child("ui");
    // The hidden flag makes one function serve both buttons. Positions are read only while the
    // tools are in place; reading them again after hiding would store 750 and 1120 as the places
    // to return to.
    if (!saved.hidden) {
        saved = {true, menu.y(), pause.y(), debug.y(), ui.y()};
        menu.setY(750), pause.setY(750), debug.setY(750), ui.setY(1120);
        menu.clip("hideuix").gotoAndStop(2);
    } else {
        menu.setY(saved.menu), pause.setY(saved.pause), debug.setY(saved.debug), ui.setY(saved.ui);
        saved.hidden = false;
        menu.clip("hideuix").gotoAndStop(1);
    }
}

void menuShown(Game& g, rt::Clip& menu) {
    menu.child("infox").setVisible(nightStage(g));
    Game* gp = &g;
    rt::Clip* mp = &menu;
    auto bind = [&menu](const char* name, std::function<void()> fn) {
        menu.child(name).listen(rt::EventType::pointerDown, std::string(name) + "x", [fn](rt::Event&) { fn(); });
    };
    bind("hurtbt", [gp] {
        // jumpscare is also the code by which the death card picks its picture and text, so it is
        // cleared of an earlier scare before the hit.
        gp->stage.jumpscare = state::Scare::null;
        gethurt(*gp);
    });
    bind("hurtbt2", [gp] {
        // Hit points are lowered before gethurt, so the hit lands on the last one.
        gp->stage.hp = 1;
        gp->stage.jumpscare = state::Scare::null;
        gethurt(*gp);
    });
    bind("timebt", [gp] { timeCheat(*gp); });
    bind("skiptalkbt", [gp] {
        skipall(*gp);
        zoomReset(*gp);
    });
    bind("skiptalkbt2", [gp] { stageSkip(*gp); });
    bind("fpsbt", [gp, mp] {
        gp->shell.fpsx = gp->shell.fpsx == 1 ? 2 : 1;
        updatebt(*gp, *mp);
    });
    bind("godmodebt", [gp, mp] {
        gp->stage.godmode = gp->stage.godmode == 1 ? 2 : 1;
        updatebt(*gp, *mp);
    });
    bind("hidebt", [gp, mp] { hideTools(*gp, *mp); });
    bind("hideuix", [gp, mp] { hideTools(*gp, *mp); });
    bind("clearbt", [gp, mp] { clearNow(*gp, *mp); });
    bind("closebt", [gp, mp] {
        gp->stage.debugon = 1;
        mp->gotoAndStop(2);
    });
    updatebt(g, menu);
}

}  // namespace

void updatedebug(Game& g) {
    rt::Clip* panel = g.findClip("debughome");
    // The fields written below belong to frame 1. A call made while the panel is absent or on
    // another frame does nothing, the frame rate included.
    if (!panel || panel->currentFrame() != 1)
        return;
    panel->text("stagex").setText(std::to_string(g.home.unlockstages));
    panel->text("adminx").setText(std::to_string(g.computer.secretx));
    panel->text("notesx").setText(kPresetNames[g.home.allnote]);
    panel->text("wpx").setText(kPresetNames[g.home.allwp]);
    homeupdate(g);
    if (g.home.pagepick == 1)
        checkaccess(g);
    bool slow = g.shell.fpsx == 1;
    panel->text("x1").setText(slow ? "30" : "60");
    panel->clip("bt1").gotoAndStop(slow ? 1 : 2);
    applyFrameRate(g);
}

void updatedebug2(Game& g) {
    rt::Clip* panel = g.findClip("debughome");
    if (!panel || panel->currentFrame() != 3)
        return;
    bool slow = g.shell.fpsx == 1;
    panel->text("xx1").setText(slow ? "x1" : "x2");
    panel->clip("bt1").gotoAndStop(slow ? 1 : 2);
    applyFrameRate(g);
}

void updatestage(Game& g) {
    if (g.home.pagepick != 2)
        return;
    if (g.home.onpage == 1) {
        mainstageshow(g);
    } else {
        // dotsupdate goes first because it can move stagepick to the current progress, which
        // stageupdate then draws. With no remembered stage, a step from 4 to 5 selects and shows
        // stage 5.
        dotsupdate(g);
        stageupdate(g);
    }
}

void registerDebug(Game& g) {
    Game* gp = &g;
    g.rt.bindScript(kPanel, 1, [gp](rt::Clip& p) { panelFull(*gp, p); });
    g.rt.bindScript(kPanel, 2, [](rt::Clip& p) {
        p.child("closebt2").listen(rt::EventType::pointerDown, "closebt2x", [&p](rt::Event&) { p.gotoAndStop(1); });
    });
    g.rt.bindScript(kPanel, 3, [gp](rt::Clip& p) { panelSpeed(*gp, p); });
    g.rt.bindScript(kMenu, 3, [gp](rt::Clip& m) { menuShown(*gp, m); });
}

}  // namespace qm::game
