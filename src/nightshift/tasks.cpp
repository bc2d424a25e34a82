// The in-stage computer's task engine: beginning a task, the avatar's lives and viruses, putting a half-played
// task back on the screen, the end of a task, and what a completed task does to the night.

#include <algorithm>
#include <cmath>

#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/game_root.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/hintbox.h"

namespace qm::game {

namespace {

// Tasks 1 to 15 are mini-games, so the tests against 15 in this file separate them from the
// errand.
constexpr int kErrand = 16;        // the CD errand's task number
constexpr double kFallLine = 300;  // the avatar is lost below this y
constexpr double kParkedY = -330;  // where a spent virus waits
constexpr int kInvincibleFrames = 30;

std::string numbered(const char* stem, int k) {
    std::string name = stem;
    name += std::to_string(k);
    return name;
}

// The handler keeps a pointer to the game, which must outlive it. The name is the key
// removeFrameHandler needs later.
void attach(Game& g, const char* name, void (*fn)(Game&)) {
    Game* gp = &g;
    g.rt.addFrameHandler(name, [gp, fn] { fn(*gp); });
}

// In these tasks viruses enter at 218 and climb; in the others they enter at -230 and fall.
bool risingViruses(int task) {
    return task == 6 || task == 9 || task == 15;
}

bool virusNight(const Game& g) {
    return g.night.tutorialx == 1 && g.stage.difficulty >= 2;
}

// The computer's content clip, while the window shows one.
rt::Clip* content(Game& g) {
    // The result is null when the window shows no clip. It must be fetched again after any call
    // that can close the window, such as a win or a lost life.
    auto* o = g.root->findPath("pc.pc");
    return o && o->kind() == rt::DisplayObject::Kind::clip ? static_cast<rt::Clip*>(o) : nullptr;
}

struct Spawn {
    double x, y;
};
// Where the avatar starts, tasks 1 to 15.
constexpr Spawn kSpawn[15] = {{0, 140}, {0, 0},   {-80, 0}, {0, 140}, {0, 0},   {0, 0},     {-80, 140}, {0, 0},
                              {0, 0},   {0, 140}, {0, 140}, {0, 0},   {-80, 0}, {-80, 140}, {0, 0}};

struct VirusNight {
    double speed;
    int interval;
    double scale;
};
// Nights 2 to 6; night 1 has no viruses.
constexpr VirusNight kViruses[5] = {{5, 80, 0.8}, {6, 50, 1}, {7, 30, 1.1}, {8, 20, 1.2}, {9, 15, 1.3}};

// The game objects the mini-games draw on the task screen; absent ones are skipped.
constexpr const char* kGamePools[][2] = {{"star", "10"}, {"virus", "10"}, {"fish", "7"},   {"bait", "3"},
                                         {"baitx", "3"}, {"fruit", "10"}, {"rocket", "5"}, {"rocketbt", "5"},
                                         {"sign", "4"},  {"but", "4"}};

void hideIfThere(rt::Clip& screen, const std::string& name) {
    if (auto* o = screen.find(name))
        o->setVisible(false);
}

void startInvincible(Game& g, rt::Clip& screen) {
    // A second call during the spell sets the count back to 30. Paused frames don't count, and
    // virusevent ignores contact until the count is 0.
    g.pc.invincible = kInvincibleFrames;
    screen.child("char").setAlpha(0.5);
    attach(g, "invinciblego", [](Game& gg) {
        if (gg.shell.pause != 1)
            return;
        if (--gg.pc.invincible < 1) {
            // The window may have closed in the meantime; the count still has to end, so only the
            // fade is skipped.
            if (rt::Clip* s = content(gg))
                s->child("char").setAlpha(1);
            gg.pc.invincible = 0;
            gg.rt.removeFrameHandler("invinciblego");
        }
    });
}

void parkVirus(Game& g, rt::Clip& screen, int k) {
    rt::DisplayObject& v = screen.child(numbered("virus", k));
    v.setY(kParkedY);
    v.setVisible(false);
    // State 1 is a waiting virus and 2 a flying one. The stored height changes along with the
    // clip, so checkreturn puts the virus back in the same place on a new screen.
    g.pc.virusx[k] = 1;
    g.pc.virusyy[k] = kParkedY;
}

void lostTask(Game& g, bool byVirus) {
    // The handlers go first, so no further step or virus can touch a task that is already lost.
    removeevents(g);
    // Only a fall on night 1 spares the player the scare; there the window just closes.
    if (byVirus || g.stage.difficulty >= 2) {
        g.stage.jumpscare = state::Scare::virus;
        gethurt(g);
    } else if (g.stage.openpc == 3) {
        closepc(g);
    }
    // State 1 brings back the task list. The task number and the count of finished tasks stay as
    // they are, so a loss doesn't advance the night's order.
    g.night.pcgamestart = 1;
    g.pc.taskready = 1;
    g.night.newtasktimer = 30;
    startquicktask(g);
}

void taskevent(Game& g) {
    if (g.shell.pause != 1)
        return;
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    minigamestep(g);
    // The step may have won the task, which sets pcgamestart to 1 and can close the window.
    // Without this second look the code below would use a screen that is gone or count a fall in a
    // finished task.
    if (!(screen = content(g)) || g.night.pcgamestart != 2)
        return;
    rt::DisplayObject& avatar = screen->child("char");
    // updatetaskpage puts the avatar back at this saved place when the window is opened again.
    g.night.pccharx = avatar.x();
    g.night.pcchary = avatar.y();
    if (avatar.y() > kFallLine)
        pclosslife(g, 0);
}

void virusevent(Game& g) {
    if (g.shell.pause != 1)
        return;
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& pc = g.pc;
    const bool rising = risingViruses(g.night.task);
    if (--pc.virustimer < 1) {
        const int k = pc.viruson;
        rt::DisplayObject& v = screen->child(numbered("virus", k));
        v.setPosition(g.rt.randomInt(-273, 276), rising ? 218 : -230);
        v.setVisible(true);
        pc.virusx[k] = 2;
        // Slots are taken in turn, 10 being followed by 1. On night 6 a virus crosses in 50 frames
        // at speed 9, while its slot comes round only after 10 times 15, or 150, frames. On night
        // 2 it is 90 against 800, so a slot is free again well before its next use.
        pc.viruson = pc.viruson >= 10 ? 1 : pc.viruson + 1;
        pc.virustimer = pc.virusinterval;
    }
    for (int k = 1; k <= 10; ++k) {
        if (pc.virusx[k] != 2)
            continue;
        rt::Clip& v = screen->clip(numbered("virus", k));
        v.setY(v.y() + (rising ? -pc.virusspeed : pc.virusspeed));
        // Saved every frame so that checkreturn can rebuild the swarm on a new screen.
        pc.virusxx[k] = v.x();
        pc.virusyy[k] = v.y();
        // The loop can go on after a hit that lost the task, so the state is tested for each virus
        // to keep a second one from taking another life.
        if (g.night.pcgamestart == 2 && pc.invincible <= 0 &&
            v.child("hitbox").hitTestObject(screen->at("char.hitbox"))) {
            pclosslife(g, k);
            if (!(screen = content(g)))
                return;
        }
        // The limits lie at the far side from the entry: a virus that enters at 218 leaves below
        // -230, and one that enters at -230 leaves above 218.
        if ((rising && v.y() < -230) || (!rising && v.y() > 218))
            parkVirus(g, *screen, k);
    }
}

// The night task order: what comes after the tcom-th completion on nights 1 to 3.
struct Next {
    int task = 0;      // 0 leaves the task as it is
    int spot = 0;      // CD errand spot, for task 16
    int statics = 0;   // the photo's static level
    bool cut = false;  // the errand cuts the power
};
constexpr Next kCd(int spot, int statics, bool cut = false) {
    return {kErrand, spot, statics, cut};
}
// Rows are nights, columns the completions so far. On night 1 the fourth completion gives kCd(2,
// 3): task 16 at spot 2 with static level 3 and no power cut. The lists fill the 360 minutes:
// counting a mini-game before the first entry, night 1 has eight at 30 and two errands at 60,
// nights 2 and 3 have six and three. The closing {0} is met when the night is over.
constexpr Next kOrder[3][9] = {
    {{4}, {7}, {10}, kCd(2, 3), {13}, {1}, {4}, {7}, kCd(3, 4, true)},
    {{5}, kCd(2, 2), {8}, {11}, kCd(3, 3, true), {14}, {2}, kCd(2, 4), {0}},
    {{6}, kCd(4, 2), {9}, {12}, kCd(5, 3), {15}, {3}, kCd(7, 4), {0}},
};

void planErrand(Game& g, int spot) {
    // Only the spot is noted here; begintask lays the CD out when the player starts the task.
    g.night.task = kErrand;
    g.pc.outtaskpick = spot;
}

// The ways to the bathroom and the library close when a story errand opens its own way.
void closeSideWays(rt::Clip& bg) {
    bg.child("qportal11").setPosition(0, 0);
    bg.child("qportal13").setPosition(0, 0);
}

void nextTask(Game& g) {
    auto& n = g.night;
    // taskcomplete raises tcom before calling this, so done includes the task just finished and
    // starts at 1.
    const int night = g.stage.difficulty, done = n.tcom;
    rt::Clip& bg = g.clip("bg");
    if (night >= 1 && night <= 3) {
        // The tenth completion of night 1 has no entry, and this keeps it from reading past the
        // row.
        if (done < 1 || done > 9)
            return;
        const Next& next = kOrder[night - 1][done - 1];
        if (next.task == 0)
            return;
        n.task = next.task;
        if (next.task != kErrand)
            return;
        planErrand(g, next.spot);
        n.photoon = next.statics;
        if (next.cut)
            g.pc.checkpointpower = 2;
        if (next.spot == 7) {
            bg.clip("spook2").gotoAndPlay("loop");
            bg.child("mokasignx").setVisible(false);
            bg.child("qportal17").setPosition(5171, 400);
            closeSideWays(bg);
        }
        return;
    }
    // From night 4 on, the fourth, eighth and twelfth tasks are errands. Nine mini-games at 20
    // minutes and three errands at 60 make 360, so the twelfth completion ends a night that began
    // at minute 0.
    if (done == 3 || done == 7 || done == 11) {
        // Night 5 uses spot 3, with its power cut, for the first two errands and the roof for the
        // last; on the other nights the spot is drawn each time.
        int spot = night == 5 ? 3 : g.rt.randomInt(2, 5);
        ++n.photoon;
        if (night == 5 && done == 11) {
            spot = 8;
            bg.clipAt("roof.roofsignx").setVisible(false);
            bg.child("qportal19").setPosition(-1026, -315);
            closeSideWays(bg);
        } else if (spot == 3) {
            g.pc.checkpointpower = 2;
        }
        planErrand(g, spot);
        return;
    }
    // A plain draw, so the same mini-game can come twice in a row.
    n.task = g.rt.randomInt(1, 15);
}

// Every finished task on nights 2 to 6 pushes each night monster one step, twice on night 6.
void forceEscalation(Game& g) {
    const int rounds = g.stage.difficulty == 6 ? 2 : 1;
    for (int round = 1; round <= rounds; ++round) {
        // The music loses 100 a round, so on night 6 a box at 250 drops to 50. trypuppet sees the
        // lowered value before it is raised back to 0.
        g.watch.puppetmusic -= 100;
        g.chase.puppetchancernd = 1;
        trypuppet(g);
        if (g.watch.puppetmusic < 1) {
            g.watch.puppetmusic = 0;
            g.clip("bg").clip("musicnotes").gotoAndStop(2);
        }
        g.chase.denkichancernd = 1;
        trydenki(g);
        g.chase.moonchancernd = 1;
        trymoon(g);
        g.chase.crasherchancernd = 1;
        trycrasher(g);
        // The talisman is the exception to the doubling: it gets one try even on night 6.
        if (round == 1) {
            g.chase.talismanchancernd = 1;
            trytalisman(g);
        }
    }
}

// The banner, the minutes and, at 6 AM, the night's end.
void rewardTask(Game& g) {
    auto& n = g.night;
    // This has to come before the 360-minute test below, which closes the window for any value
    // from 2 up.
    g.stage.openpc = 4;
    if (auto* window = g.findClip("pc"); window && window->find("closebt"))
        window->child("closebt").setVisible(false);
    rt::Clip* screen = content(g);
    if (screen) {
        screen->clip("taskcompletex").gotoAndPlay(3);
        rt::Clip& badge = screen->clip("timex");
        badge.gotoAndPlay(3);
        badge.clip("timex").gotoAndStop(1);
    }
    const char* minutes = "+60 Minutes";
    // The reward depends on the task just finished, so this must run before nextTask picks another
    // one.
    if (n.task == kErrand) {
        playsfx(g, state::Sfx::victory_game2);
        n.min += 60;
    } else {
        playsfx(g, state::Sfx::victory_game1);
        const bool early = g.stage.difficulty <= 3;
        minutes = early ? "+30 Minutes" : "+20 Minutes";
        n.min += early ? 30 : 20;
    }
    if (screen)
        screen->clipAt("timex.timex").text("timex").setText(minutes);
    if (n.min >= 360) {
        if (g.stage.openpc >= 2)
            closepc(g);
        if (g.stage.opencam >= 2)
            closecam(g);
        clearstage(g);
    }
    showtime(g);
    // closepc may have taken the screen away, so it is fetched anew before the viruses play their
    // "win" animation.
    if ((screen = content(g))) {
        for (int k = 1; k <= 10; ++k)
            screen->clip(numbered("virus", k)).gotoAndPlay("win");
    }
    removeevents(g);
}

}  // namespace

// The order matters: the reward reads the old task number, then the count rises, then nextTask
// reads that count. Only after this are the states set back and the wait for the next task
// started, provided the night isn't over.
void taskcomplete(Game& g) {
    auto& n = g.night;
    if (g.stage.openpc >= 2)
        rewardTask(g);
    if (g.stage.difficulty >= 2)
        forceEscalation(g);
    ++n.tcom;
    nextTask(g);
    n.pcgamestart = 1;
    g.pc.taskready = 1;
    n.newtasktimer = 30;
    if (n.min < 360) {
        if (n.tutorialx == 1) {
            // Night 1 goes straight on only while o[2] is at most 1; the later nights don't look
            // at it.
            if (g.stage.difficulty >= 2 || g.stage.o[2] <= 1)
                startquicktask(g);
        } else {
            if (rt::Clip* screen = content(g))
                screen->child("timex").setVisible(false);
            g.story.chatmsg = 3;
            g.story.maxchat = 1;
            g.story.chat = 1;  // hint 2 left its second line as the current one
            starttext(g);
        }
    } else {
        rt::Clip& panel = g.clip("bg").clipAt("glowx.pc");
        panel.gotoAndStop(4);
        panel.setVisible(true);
    }
    resetpcvalues(g);
}

void begintask(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    playsfx(g, state::Sfx::gamestart);
    // pcgamestart must be 2 before updatetaskpage and addtaskevent run, as both take any running
    // task from it. A score and lives left from a lost try are cleared here too.
    n.pcgamestart = 2, n.pclife = 3, n.pcscore = 0;
    g.pc.taskready = 3;
    // The constants come before minigamesetup, so the new round is built with this task's goal and
    // speeds.
    checkreturn(g);
    spawnchar(g);
    screen->clip("fadex").gotoAndPlay(3);
    if (n.task <= 15) {
        // An outtask of 1 means no CD has been laid out yet. Any other value belongs to an errand
        // under way, which another start must not lay out again.
        minigamesetup(g);
    } else if (n.outtask == 1) {
        n.outtask = g.pc.outtaskpick;
        rt::Clip& page = screen->clip("outtask");
        page.setVisible(true);
        page.gotoAndStop(n.outtask);
        move_cd(g);
        const int night = g.stage.difficulty;
        // These two counts are where nextTask planned the story errands, spot 7 on night 3 and
        // spot 8 on night 5.
        if ((night == 3 && n.tcom == 8) || (night == 5 && n.tcom == 11))
            removemonsters(g);
    }
    if (virusNight(g) && n.task <= 15) {
        // checkreturn has just placed the viruses from the previous round's state, so all ten are
        // set back to waiting, just inside their entry side.
        for (int k = 1; k <= 10; ++k) {
            rt::Clip& v = screen->clip(numbered("virus", k));
            g.pc.virusx[k] = 1;
            v.setVisible(false);
            v.gotoAndStop(1);
            v.setPosition(g.rt.randomInt(-273, 276), risingViruses(n.task) ? 220 : -220);
            g.pc.virusxx[k] = v.x();
            g.pc.virusyy[k] = v.y();
        }
    }
    if (n.tutorialx >= 2) {
        rt::Clip& ui = g.clip("ui");
        ui.child("jumpbt").setVisible(true);
        ui.child("arrowkeys").setVisible(true);
        if (rt::Clip* arrow = g.findClip("goarrow")) {
            arrow->setVisible(false);
            arrow->gotoAndStop(2);
            arrow->setPosition(0, 0);
        }
    }
    for (const char* name : {"ground", "ground2", "bgx"})
        screen->clip(name).gotoAndStop(n.task);
    updatetaskpage(g);
    addtaskevent(g);
}

// Serves both a new task and a reopened window. It loads constants and puts viruses back from
// their saved state, but leaves score, lives and round alone, so a half-played task can go on.
void checkreturn(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    g.stage.yvelocity = 0;
    minigameconstants(g);
    if (n.task <= 15) {
        for (const char* name : {"ground2", "ground", "bgx"})
            screen->clip(name).gotoAndStop(n.task);
        g.clip("ui").setVisible(false);
        // The clamp keeps the table index between 0 and 4 once night 1 has been ruled out.
        const int night = std::clamp(g.stage.difficulty, 1, 6);
        if (night >= 2) {
            const VirusNight& v = kViruses[night - 2];
            g.pc.virusspeed = v.speed, g.pc.virusinterval = v.interval, g.pc.virusscale = v.scale;
        }
        if (virusNight(g)) {
            for (int k = 1; k <= 10; ++k) {
                rt::DisplayObject& virus = screen->child(numbered("virus", k));
                virus.setVisible(g.pc.virusx[k] == 2);
                virus.setScale(g.pc.virusscale);
                virus.setPosition(g.pc.virusxx[k], g.pc.virusyy[k]);
            }
        }
    }
    // removeevents saved this scale, and with it the way the avatar faced, before the old screen
    // went.
    screen->child("char").setScaleX(g.pc.pcface);
}

void spawnchar(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    rt::Clip& avatar = screen->clip("char");
    if (n.task >= 1 && n.task <= 15) {
        const Spawn& at = kSpawn[n.task - 1];
        // The start is stored as well as shown; otherwise updatetaskpage would move the avatar
        // back to its last saved place. For the errand only the animation is reset.
        n.pccharx = at.x, n.pcchary = at.y;
        avatar.setPosition(at.x, at.y);
    }
    avatar.gotoAndPlay("still");
}

void updatetaskpage(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    screen->clip("scorex").gotoAndStop(std::clamp(n.task, 1, 16));
    // Movement still running from before the page change would otherwise carry over to the avatar.
    g.stage.xvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    screen->clip("char").gotoAndPlay("still");
    if (n.pcgamestart == 1) {
        screen->clip("fadex").gotoAndPlay(3);
        screen->clip("pages").gotoAndStop("tasks");
        removeevents(g);
    } else {
        // Every return to a running task grants the 30 frames again, so a virus next to the avatar
        // can't hit at once.
        startInvincible(g, *screen);
        screen->child("char").setPosition(n.pccharx, n.pcchary);
        if (n.task <= 15) {
            minigamerestore(g);
            screen->text("tasknamex").setText(minigamename(g));
            g.clip("ui").setVisible(true);
            for (const char* name : {"char", "livesx", "scorex"})
                screen->child(name).setVisible(true);
            updatetaskui(g);
        } else if (n.outtask == 6) {
            screen->clip("cdin").gotoAndPlay(3);
            rt::Clip& page = screen->clip("outtask");
            page.setVisible(true);
            page.gotoAndStop(6);
            rt::Clip& avatar = screen->clip("char");
            avatar.setPosition(330, 400);
            avatar.gotoAndPlay("still");
            n.cdtimer = 150;
            addcdtimer(g);
            n.outtask = 9;
            rt::DisplayObject& cd = g.clip("bg").child("cdx");
            cd.setVisible(false);
            cd.setPosition(0, 0);
        } else if (n.outtask != 9) {
            rt::Clip& page = screen->clip("outtask");
            page.setVisible(true);
            page.gotoAndStop(n.outtask);
            screen->text("tasknamex").setText("Memory.exe");
        }
        screen->child("pages").setVisible(false);
    }
    screen->text("tasknamexx").setText(screen->text("tasknamex").text());
}

void updatetaskui(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    if (n.task >= 4 && n.task <= 6)
        binarytexts(g);
    std::string score = std::to_string(n.pcscore);
    score += "/";
    score += std::to_string(g.mini.maxscore);
    screen->clip("scorex").text("scorex").setText(score);
    // No lives has its own picture, frame 4; frames 1 to 3 show the lives left.
    if (n.pclife == 0) {
        playsfx(g, state::Sfx::game_fail);
        screen->clip("livesx").gotoAndStop(4);
    } else {
        screen->clip("livesx").gotoAndStop(std::clamp(n.pclife, 1, 3));
    }
}

void addtaskevent(Game& g) {
    // The errand gets no handlers here, and outside a running task nothing is attached.
    if (g.night.pcgamestart != 2 || g.night.task > 15)
        return;
    attach(g, "taskevent", taskevent);
    if (virusNight(g))
        attach(g, "virusevent", virusevent);
}

void removeevents(Game& g) {
    if (rt::Clip* screen = content(g)) {
        // The facing has to be read while the screen still exists; checkreturn applies it to the
        // next one.
        g.pc.pcface = screen->child("char").scaleX();
        screen->child("virushit").setVisible(false);
    }
    for (const char* handler : {"taskevent", "virusevent", "invinciblego"})
        g.rt.removeFrameHandler(handler);
}

void pclosslife(Game& g, int virus) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    auto& n = g.night;
    --n.pclife;
    playsfx(g, state::Sfx::game_damage);
    screen->clipAt("bgx.hurtx").gotoAndPlay(2);
    // Drawn before the test for a lost task, so the last life is seen to go and the failure sound
    // plays.
    updatetaskui(g);
    if (n.pclife < 1) {
        lostTask(g, virus != 0);
        return;
    }
    if (virus == 0) {
        spawnchar(g);
        // Without this the speed of the fall would stay with the avatar at its starting point.
        g.stage.yvelocity = 0;
    } else {
        rt::Clip& burst = screen->clip("virushit");
        rt::DisplayObject& v = screen->child(numbered("virus", virus));
        // The burst copies the virus's place first, because parkVirus then moves the virus to
        // -330.
        burst.setPosition(v.x(), v.y());
        burst.setVisible(true);
        burst.gotoAndPlay("hit");
        parkVirus(g, *screen, virus);
    }
    startInvincible(g, *screen);
}

void restarttask(Game& g) {
    removeevents(g);
    if (rt::Clip* screen = content(g))
        screen->clip("fadex").gotoAndPlay(3);
    g.rt.removeFrameHandler("taskevent");
    g.pc.taskready = 1;
    // The screen must be cleared before closepc, since hideassets does nothing once the content is
    // gone.
    hideassets(g);
    closepc(g);
    showtime(g);
}

void hideassets(Game& g) {
    rt::Clip* screen = content(g);
    if (!screen)
        return;
    // Each pool is walked from 1 to its count, and names this screen lacks are passed over, so one
    // list serves every mini-game.
    for (const auto& pool : kGamePools) {
        const int count = std::stoi(pool[1]);
        for (int k = 1; k <= count; ++k)
            hideIfThere(*screen, numbered(pool[0], k));
    }
    g.rt.removeFrameHandler("taskevent");
    screen->clip("bgx").gotoAndStop("black");
    screen->child("char").setVisible(false);
    screen->child("pages").setVisible(true);
    if (auto* statics = screen->find("statics"); statics && statics->kind() == rt::DisplayObject::Kind::clip)
        static_cast<rt::Clip*>(statics)->gotoAndStop(2);
    for (const char* name : {"livesx", "scorex", "zeronum", "ufox"})
        hideIfThere(*screen, name);
    g.clip("ui").setVisible(false);
}

namespace {

// The content clip is made anew at each opening of the window: its first frame sets it up from the state.
void createscreen(Game& g, rt::Clip& screen) {
    screen.stop();
    for (int k = 1; k <= 10; ++k) {
        screen.child(numbered("virus", k)).setVisible(false);
        hideIfThere(screen, numbered("fruit", k));
    }
    screen.child("virushit").setVisible(false);
    screen.child("outtask").setVisible(false);
    rt::DisplayObject& overhead = screen.child("overhead");
    overhead.mouseEnabled = false;
    overhead.mouseChildren = false;
    // Hidden, but still needed: flyUfo tests the UFO against both walls to turn it round.
    for (const char* shape : {"ground", "ground2", "leftwall", "rightwall"})
        screen.child(shape).setVisible(false);
    auto& pc = g.pc;
    // Starting values for a screen without a task; when one is running, checkreturn below loads
    // its own.
    g.mini.maxscore = 99, g.mini.fruitspeed = 6, pc.fruitinterval = 40, g.mini.maxfish = 1, g.mini.fishgoal = 260;
    pc.virusspeed = 4, pc.virusinterval = 40, pc.virusscale = 1, pc.invincible = 30;
    g.mini.starpick = 0, g.mini.starrandomy = 1;
    if (auto* ufo = screen.find("ufox"))
        g.mini.ufoscale = ufo->scaleX();
    if (auto* fish = screen.find("fish1"))
        g.mini.fishscale = fish->scaleX();
    // Everything is hidden first, then a running task shows just its own pieces. The other way
    // round, the restored task would vanish again.
    hideassets(g);
    if (g.night.pcgamestart == 2) {
        checkreturn(g);
        updatetaskpage(g);
    }
}

}  // namespace

void registerTasks(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("pc_1017", 1, [gp](rt::Clip& screen) { createscreen(*gp, screen); });
}

}  // namespace qm::game
