// The keyboard: the desktop path of play beside the HUD's buttons, on the stage and the cutscene screens.

#include "stage/keyboard.h"
#include "bosses/bosses.h"
#include "monsters/monsters.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

using rt::KeyCode;

// Only works with upper-case letters, because the character's own value is taken as the key code.
constexpr KeyCode key(char c) {
    return static_cast<KeyCode>(c);
}

// Which roles a key has in the current scheme.
bool isAction(const Game& g, KeyCode k) {
    // Scheme 2 swaps the roles of Space and the W/Up pair, while E stays an action key in both
    // schemes. The test must mirror isJump's, so that no key both acts and jumps on one press.
    if (g.shell.pccontrolsx == 2)
        return k == KeyCode::up || k == key('E') || k == key('W');
    return k == KeyCode::space || k == key('E');
}
bool isJump(const Game& g, KeyCode k) {
    if (g.shell.pccontrolsx == 2)
        return k == KeyCode::space;
    return k == key('W') || k == KeyCode::up;
}
bool isRight(KeyCode k) {
    return k == key('D') || k == KeyCode::right;
}
bool isLeft(KeyCode k) {
    return k == key('A') || k == KeyCode::left;
}
bool isDrop(KeyCode k) {
    return k == key('S') || k == KeyCode::down;
}

// Keys act only while the root rests on their screen, so nothing acts during the reload hold, whose screen
// code still names the screen just left.
bool onStage(const Game& g) {
    return g.shell.mapx == state::Screen::stage && g.root->currentLabel() == "game";
}
bool onCutscene(const Game& g) {
    return g.shell.mapx == state::Screen::cutscene && g.root->currentLabel() == "cutscene";
}

bool conversationLineShows(Game& g) {
    if (g.home.storypick < 1)
        return false;
    // The talk clip may be absent, hence the null test. A line counts as showing only while the
    // clip is visible and rests on frame 3.
    rt::Clip* talk = g.findClip("talkx");
    return talk && talk->currentFrame() == 3 && talk->visible();
}

// One key serves many uses and the first match wins, so the order is the priority: conversation,
// escape from a grab, leaving a spot, closing a note, the PC or the camera, then the general
// action. Only the conversation works before startstage is 2.
void actionKey(Game& g) {
    auto& s = g.stage;
    bool started = s.startstage == 2;
    if (conversationLineShows(g)) {
        pushstory(g, "talkx");
    } else if ((s.handlocker == 2 || s.moongrabtimer > 0) && started) {
        tryescape(g);
    } else if (s.fullhiding == state::FullHiding::inside && started) {
        // Moving on from "inside" keeps a second press from restarting the exit. The spot's last
        // scripted frame calls unhide, which sets the state to outside and clears hidehit, so
        // hidehit must still name the spot here.
        s.fullhiding = state::FullHiding::leaving;
        rt::Clip& bg = g.clip("bg");
        bg.clip("insidehide").gotoAndPlay("exit");
        bg.clip("hide" + std::to_string(s.hidehit)).gotoAndPlay("exit");
        g.clip("hidefg").gotoAndPlay(1);
    } else if (s.opennote == 2 && started) {
        g.clip("noteopen").gotoAndPlay("close");
        // Play resumes at once, while the note's closing animation is still running.
        g.shell.stopall = 1;
        s.opennote = 1;
        s.stopmonster = 1;
        g.root->child("ui").setVisible(true);
    } else if (s.openpc == 3 && g.night.tutorialx == 1 && started) {
        // Night 1 sets tutorialx to 2, and while it holds that value this key closes neither the
        // PC nor the camera.
        removeevents(g);
        closepc(g);
    } else if (s.opencam == 3 && g.night.tutorialx == 1 && started) {
        closecam(g);
    } else if (s.moongrabtimer <= 0 && started && s.hp > 0) {
        Action(g);  // nothing after a game over
    }
    // Set whichever branch ran, or none. It blocks the other one-push keys too, until a release
    // puts onepush back to 1.
    s.onepush = 2;
}

void stageKeyDown(Game& g, KeyCode k) {
    auto& s = g.stage;
    // Tested before the startstage check below, since a conversation line can be advanced before
    // play has started.
    if (isAction(g, k) && s.onepush == 1)
        actionKey(g);
    if (s.startstage != 2)
        return;
    if (isRight(k))
        walkright(g);
    if (isLeft(k))
        walkleft(g);
    if (isJump(g, k))
        Jump(g);
    if (isDrop(k))
        Drop(g);
    // Hiding sets stopall to 2, so F does nothing inside a spot. In the moka, rabi and null arenas
    // it throws; on the other stages it switches the flashlight.
    if (k == key('F') && s.onepush == 1 && g.shell.stopall == 1) {
        const std::string& kind = s.dropstage;
        if (kind == "moka" || kind == "rabi" || kind == "null") {
            throwtali(g);
        } else {
            flashlightswitch(g);
        }
        s.onepush = 2;
    }
    if (k == KeyCode::shift && s.onepush == 1 && (s.dropstage == "school" || s.dropstage == "intro2")) {
        Run(g);
        s.onepush = 2;
    }
}

// Releases are handled whatever startstage is, unlike most presses. The action keys, F and Shift
// share the single onepush latch, so letting go of one of them rearms them all.
void stageKeyUp(Game& g, KeyCode k) {
    auto& s = g.stage;
    if (isRight(k))
        walkrightstop(g);
    if (isLeft(k))
        walkleftstop(g);
    if (isJump(g, k)) {
        s.upPress = false;
        g.root->clipAt("ui.jumpbt").gotoAndStop(1);
    }
    if (isAction(g, k) && s.onepush == 2)
        s.onepush = 1;
    if (k == key('F') || k == KeyCode::shift)
        s.onepush = 1;
}

void cutsceneKeyDown(Game& g, KeyCode k) {
    if (k != KeyCode::space || g.stage.onepush != 1 || g.story.autof != 1)
        return;
    // With any of these three modes on, Space acts as a click on the screen instead of advancing
    // the dialogue.
    if (g.story.automode == 2 || g.story.startskip == 2 || g.story.logmode == 2) {
        clickscreen(g);
    } else {
        pushstory(g, "talkxx");
    }
    g.stage.onepush = 2;
}

}  // namespace

void keyPressed(Game& g, rt::KeyCode k) {
    if (g.shell.pause != 1)
        return;
    if (onStage(g)) {
        stageKeyDown(g, k);
    } else if (onCutscene(g)) {
        cutsceneKeyDown(g, k);
    }
}

void keyRelease(Game& g, rt::KeyCode k) {
    if (g.shell.pause != 1)
        return;
    if (onStage(g)) {
        stageKeyUp(g, k);
    } else if (onCutscene(g)) {
        // Any key's release rearms Space here, not just that of Space itself.
        g.stage.onepush = 1;
    }
}

void listenKeyboard(Game& g) {
    // The listeners keep this pointer, so the Game must outlive them.
    Game* gp = &g;
    // A held key's repeats reach the walk keys only; every other key acts once per press.
    g.rt.stage().listen(rt::EventType::keyDown, "keyPressed", [gp](rt::Event& e) {
        if (!e.repeat || isRight(e.key) || isLeft(e.key))
            keyPressed(*gp, e.key);
    });
    g.rt.stage().listen(rt::EventType::keyUp, "keyRelease", [gp](rt::Event& e) { keyRelease(*gp, e.key); });
}

}  // namespace qm::game
