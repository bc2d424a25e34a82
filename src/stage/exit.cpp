// Leaving a stage: the clear, the teardown and the routing to the next screen, the reload hold's router and
// the clear-time clock.

#include <limits>

#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

// The per-frame handlers of play, detached at every way out of a stage. The second group stops by itself
// when its work ends; detaching it here too keeps it from acting on a stage that is gone.
constexpr const char* kPlayHandlers[] = {
    "eFrame",
    "onetimergo",
    "gohiding",
    "extraevent",
    "walkpc",
    "speedtimeevent",
    "movecheck",
    "gethurtflash",
    "walkupevent2",
    "sedoai",
    "sedowalk",
    "sedowalk2",
    "introMonster1",
    "introMonster2",
    "msgevent",
    "eyesevent",
    "camshakeevent",
    "flicker",
    "seeker_ai",
    "yuni_ai",
    "soul_ai",
    "monster_ai",
    "crasher_ai",
    "bathmontimerx",
    "sludge_ai",
    "cryken_ai",
    "denki_window",
    "moon_ai",
    "moon_trans",
    "puppet_ai",
    "smiler_ai",
    "endloop_event",
    "flyingheadloop",
    "nullevent",
    "checkendtext",
    "seeker_scene",
    "moka_scene",
    "roof_scene",
    "moka_ai",
    "deskfollow",
    "deskreturn",
    "deskmotion",
    "trainmotion",
    "rabi_ai",
    "null_ai",
    "throwtalievent",
    "lighttalievent",
    "talimini",
    "timeevent",
    "quicktask",
    "taskdownloading",
    "pianoevent",
    "cd_event",
    // stopping by themselves, but not after the stage is gone
    "cam_event",
    "cd_eventtimer",
    "checklastsprint",
    "darkcome",
    "hand_event",
    "nullhand_event",
    "nullmovescreen",
    "puppet_trans",
    "stamtimer",
    "talkchecktimer",
    "tutorialpcevent",
};

// The stage screen's objects, reset and removed in this order at the teardown.
constexpr const char* kTeardown[] = {
    "bg",       "mainfg", "ui",       "talkx",       "debugopen", "hidefg", "gameoveropen", "gamewin",
    "staticfg", "hurtfg", "noteopen", "jumpscarego", "pc",        "cam",    "fadefg",       "pausemenu",
    "notready", "bgend",  "bgback",   "bgmid",       "bgnomove",  "moonx",  "musicgame",
};

std::string twoDigits(int n) {
    std::string digits = n <= 9 ? "0" : "";
    digits += std::to_string(n);
    return digits;
}

void recordClearTime(Game& g) {
    auto& s = g.stage;
    rt::Clip& timer = g.clip("gamewin").clip("timerx");
    const int n = s.stagepick;
    if (s.ramunade > 1 || n == 0 || n == 11) {
        timer.setVisible(false);
        return;
    }
    std::string minutes = s.speedmin <= 0 ? "0" : std::to_string(s.speedmin);
    std::string seconds = twoDigits(s.speedsec);
    int newtime = s.speedmin * 60 + s.speedsec;
    int best = s.speedmin_[n] == 0 && s.speedsec_[n] == 0 ? std::numeric_limits<int>::max()
                                                          : s.speedmin_[n] * 60 + s.speedsec_[n];
    bool record = newtime < best;
    if (record)
        s.speedmin_[n] = s.speedmin, s.speedsec_[n] = s.speedsec;
    timer.child("newrecord").setVisible(record);
    timer.setVisible(true);
    minutes += ":";
    minutes += seconds;
    timer.text("timex").setText(minutes);
}

// A conversation still running when the stage ends (the red portal clears the night from its last line) is
// closed at once, so its window stops typing and its handlers go with it.
void closeConversation(Game& g) {
    if (g.home.storypick >= 1)
        endevent(g, "talkx");
}

void sideQuestEnd(Game& g) {
    auto& s = g.stage;
    s.stagepick = 12;
    s.droptitle = "Dream of Rava EX";
    s.ramunade = 0;
    if (g.home.unlockstages <= 11)
        g.home.unlockstages = 12;
    g.home.olddroptitle = "";
    g.home.oldstagepick = -1;
    s.retry = 1;
    s.o[2] = 0;
    s.mainstage = 2;
    savex(g);
    // Finished again later, when stage 12 is no longer the newest: the reload hold enters stage 12 itself.
    if (g.home.unlockstages > 12) {
        checkstageinfo(g);
        s.mainstage = 1;
        s.retry = 3;
    }
}

}  // namespace

void removeallevents(Game& g) {
    if (auto* bg = g.findClip("bg")) {
        for (int i = 1; i <= g.stage.maxnpc; ++i)
            bg->clip("npc" + std::to_string(i)).gotoAndStop(1);
    }
    for (const char* name : kPlayHandlers)
        g.rt.removeFrameHandler(name);
}

void clearstage(Game& g) {
    auto& s = g.stage;
    removeallevents(g);
    g.home.winner = 2;
    closeConversation(g);
    s.xvelocity = 0, s.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    s.retry = 1;
    s.stopmonster = 2;
    playsfx(g, state::Sfx::victory_light);
    if (s.hp == 1) {
        rt::Clip& hurt = g.clip("hurtfg");
        hurt.gotoAndPlay("quit");
        hurt.mouseEnabled = hurt.mouseChildren = false;
    }
    s.startstage = 1;
    g.clip("jumpscarego").gotoAndStop(2);
    g.clip("staticfg").gotoAndStop(2);
    g.clip("gamewin").gotoAndPlay("clear");
    for (const char* name : {"ui", "pausebt", "debugbt"})
        g.root->child(name).setVisible(false);
    if (auto* menu = g.findClip("pausemenu"))
        menu->gotoAndStop(2);
    g.clip("debugopen").gotoAndStop(2);
    g.shell.pause = 1;
    recordClearTime(g);
    if (s.stagepick == 0 && g.shell.firsttime == 1)
        g.shell.firsttime = 2;
    s.cutstagepick = s.stagepick;
    if (s.stagepick == g.home.unlockstages && s.stagepick <= 20) {
        ++g.home.unlockstages;
        checkunlockstage(g);
        checkstageinfo(g);
    }
    savex(g);
}

void exitmap(Game& g) {
    auto& s = g.stage;
    removeallevents(g);
    closeConversation(g);
    if (auto* hint = g.findClip("talk2"))
        hint->gotoAndStop(2);
    if (auto* bg = g.findClip("bg")) {
        if (auto* rig = bg->findPath("char.char"); rig && rig->kind() == rt::DisplayObject::Kind::clip) {
            static_cast<rt::Clip*>(rig)->gotoAndStop(1);
        }
    }
    if (g.shell.particleadd == 2) {
        removeParticles(g);
        g.shell.particleadd = 1;
    }
    for (const char* name : kTeardown) {
        if (rt::Clip* c = g.findClip(name))
            std::string(name) == "bg" ? c->gotoAndStop("reset") : c->gotoAndStop(1);
    }
    for (const char* name : kTeardown) {
        if (auto* o = g.root->find(name))
            o->removeFromParent();
    }
    stopmusic(g);
    stopvoice(g);

    const int winner = g.home.winner;
    const int cut = s.cutstagepick;
    const char* next = "title";
    const char* fade = "white";
    if (winner == 1) {
        fade = "fadein";
        next = s.retry == 3 ? "reload" : "title";
    } else if (winner == 2) {
        if (cut == 21) {
            next = "title";
        } else if (cut >= 20) {
            next = "cutscene";
        } else if (cut >= 1 && cut <= 11 && s.difficulty == 1 && s.ramunade == 7) {
            sideQuestEnd(g);
            next = "reload";
        } else if (cut >= 1 && cut <= 11) {
            next = s.mainstage == 2 || s.intropart == 2 ? "cutscene" : "title";
        } else {
            next = "reload";
        }
    } else {
        next = "cutscene";
    }
    playTransition(g, fade);
    gotoScreen(g, next);
}

void smalltimer(Game& g) {
    auto& s = g.stage;
    if (g.shell.mapx == state::Screen::cutscene && g.home.winner >= 2) {
        g.home.storypick = g.home.oldstorypick;
        gotoScreen(g, "cutscene");
        // The scene before ended under the memory transition, held covered: the next scene is uncovered.
        playTransition(g, "white");
        return;
    }
    g.shell.mapx = state::Screen::routing;
    if (s.mainstage == 2) {
        checkunlockstage(g);
        checkstageinfo(g);
        joingame(g);
    } else if (s.retry == 1) {
        gotoScreen(g, "title");
    } else {
        joingame(g);
        s.retry = 1;
    }
    playTransition(g, s.retry == 2 ? "fadein" : "white");
}

void speedtimeevent(Game& g) {
    auto& s = g.stage;
    if (g.shell.pause != 1 || s.stopmonster != 1)
        return;
    if (++s.speedtimer < 30)
        return;
    if (++s.speedsec == 60) {
        s.speedsec = 0;
        if (s.speedmin < 99)
            ++s.speedmin;
    }
    s.speedtimer = 0;
}

}  // namespace qm::game
