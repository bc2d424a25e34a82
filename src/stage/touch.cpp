// The touch and mouse controls of the stage screen: the walk pad on the press layer, the HUD's five buttons,
// the pause and debug buttons. In touch mode each finger is its own touch, so the pad and the jump button can
// be held at once.

#include "bosses/bosses.h"
#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"
#include "stage/stage.h"

namespace qm::game {

namespace {

// The pad's resting place, to which movestop returns it. kPadX is also the dividing line between
// left and right when the pad stays fixed.
constexpr double kPadX = 172, kPadY = 467;
constexpr double kNeutral = 4;  // px either side of the floating pad's centre
constexpr int kRingFrame = 11;

using rt::Event;
using rt::EventType;

// Both values must be 1 for ordinary walking; a talk sets stopall to 2 and so shuts the pad out.
bool free(const Game& g) {
    return g.shell.stopall == 1 && g.stage.lockmovement == 1;
}
// The exception to that rule: the pad also works while stopall is 2, provided the computer's game
// is running.
bool platformGame(const Game& g) {
    return g.shell.stopall == 2 && g.stage.openpc == 3 && g.night.pcgamestart == 2;
}
bool onStageScreen(const Game& g) {
    return g.root->currentLabel() == "game";
}

rt::DisplayObject& pad(Game& g) {
    return g.root->at("ui.arrowkeys");
}

// A negative x scale mirrors the figure. Scale and chardir are set together so that the drawn side
// and the stored direction agree.
void face(Game& g, int dir) {
    playerFigure(g).setScaleX(dir == 1 ? g.stage.charscale : -g.stage.charscale);
    g.stage.chardir = dir;
}

// Runs per frame from padPress until movestop, reading the position that padMove stores, so a drag
// changes direction without a new press. It moves touchgo from 2 (pressed) to 3 (left) or 4
// (right).
void movecheck(Game& g) {
    auto& s = g.stage;
    if (g.shell.controlsx == 2) {
        // The centre is where the press began and doesn't follow the finger. For a press at 300,
        // 295 walks left, 305 walks right, and 296 to 304 is neutral.
        double c = s.setstart;
        if (s.mousexpos < c - kNeutral) {
            face(g, 2);
            s.touchgo = 3;
            walkleft(g);
        } else if (s.mousexpos > c + kNeutral) {
            face(g, 1);
            s.touchgo = 4;
            walkright(g);
        } else if (s.touchgo == 3 || s.touchgo == 4) {
            // The old direction picks the matching stop, so it must be read before touchgo is
            // reset. The handler stays on, and leaving the neutral zone starts walking again.
            s.touchgo == 3 ? walkleftstop(g) : walkrightstop(g);
            s.touchgo = 1;
        }
    } else if (s.mousexpos <= kPadX) {
        // The fixed pad has no neutral zone: x 172 still counts as left, and anything above it as
        // right.
        face(g, 2);
        s.touchgo = 3;
        walkleft(g);
    } else {
        face(g, 1);
        s.touchgo = 4;
        walkright(g);
    }
}

void padPress(Game& g, rt::Point at, int finger, bool touch) {
    auto& s = g.stage;
    if (!free(g) && !platformGame(g))
        return;
    // One finger owns the pad at a time, and the finger on the jump button can't claim it as well.
    // The mouse is a single pointer and skips this test.
    if (touch && (s.touchgo != 1 || s.touchbgTouchID != -1 || finger == s.jumpTouchID))
        return;
    g.clip("touchx").gotoAndStop(3);
    s.mousexpos = at.x, s.mouseypos = at.y;
    s.setstart = at.x;
    s.touchgo = 2;
    rt::DisplayObject& p = pad(g);
    p.setVisible(true);
    if (g.shell.controlsx == 2) {
        // The floating pad is drawn around the press, on the same centre that movecheck measures
        // from; the fixed one stays put and shows its dividing line.
        p.setPosition(at.x, at.y);
    } else {
        p.child("halfline").setVisible(true);
    }
    Game* gp = &g;
    // The name must match the one movestop removes, or walking would go on after the release. The
    // lambda keeps a pointer, so the Game has to outlive the handler.
    g.rt.addFrameHandler("movecheck", [gp] { movecheck(*gp); });
    g.clip("gocir").gotoAndStop(kRingFrame);
    if (touch)
        s.touchbgTouchID = finger;
}

void padMove(Game& g, rt::Point at, int finger, bool touch) {
    if (touch && finger != g.stage.touchbgTouchID)
        return;
    // While play is held the last position is kept, and movement of the finger is ignored.
    if (free(g) || platformGame(g))
        g.stage.mousexpos = at.x, g.stage.mouseypos = at.y;
}

void jumpRelease(Game& g, bool touch) {
    g.stage.upPress = false;
    g.root->clipAt("ui.jumpbt").gotoAndStop(1);
    // -1 stands for no finger, since 0 may be a real one. Until this is cleared, padPress refuses
    // the same finger.
    if (touch)
        g.stage.jumpTouchID = -1;
}

// In the three boss fights the same button throws instead of switching the light.
void flashlightButton(Game& g) {
    const std::string& kind = g.stage.dropstage;
    if (kind == "moka" || kind == "rabi" || kind == "null") {
        throwtali(g);
    } else {
        flashlightswitch(g);
    }
}

void debugbtx(Game& g) {
    g.clip("debugopen").gotoAndStop(3);
    g.stage.debugon = 2;
}

}  // namespace

// The common reset for both release and interruption: pausing, starting a talk and skipall go
// through it as well as the pad's own release.
void movestop(Game& g) {
    auto& s = g.stage;
    s.touchgo == 3 ? walkleftstop(g) : walkrightstop(g);
    s.touchgo = 1;
    // The press layer and the HUD are looked up without being required, so the state below is
    // reset even where they are absent.
    if (auto* track = g.findClip("touchx"))
        track->gotoAndStop(2);
    if (auto* ui = g.root->find("ui")) {
        rt::DisplayObject& p = ui->child("arrowkeys");
        p.setVisible(true);
        p.setPosition(kPadX, kPadY);
        p.child("halfline").setVisible(false);
    }
    // The jump finger loses its claim too, so it is unknown to the pad until it touches again.
    s.jumpTouchID = -1;
    s.touchbgTouchID = -1;
    s.jumping = false;
    s.upPress = false;
    g.rt.removeFrameHandler("movecheck");
}

void gopause(Game& g) {
    auto& s = g.stage;
    rt::Clip* menu = g.findClip("pausemenu");
    rt::DisplayObject* button = g.root->find("pausebt");
    // Only on the stage screen itself: during the reload hold the screen code still says stage.
    if (!onStageScreen(g) || !menu || !button || menu->currentFrame() >= 3 || !button->visible())
        return;
    // A hidden button fails the test above, which keeps the menu from being opened twice.
    button->setVisible(false);
    movestop(g);
    s.onepush = 1;
    // movestop stops just one direction, chosen by touchgo; here both are stopped whatever it was.
    walkleftstop(g);
    walkrightstop(g);
    g.shell.pause = 2;
    // Builds minutes and two-digit seconds: 2 and 5 give "2:05", 2 and 12 give "2:12", and minutes
    // of zero or less show as "0".
    std::string text = s.speedmin <= 0 ? "0" : std::to_string(s.speedmin);
    text += ":";
    if (s.speedsec <= 9)
        text += "0";
    text += std::to_string(s.speedsec);
    menu->gotoAndStop(3);
    menu->clipAt("timerx").text("timex").setText(text);
}

void bindControls(Game& g) {
    Game* gp = &g;
    rt::DisplayObject& ui = g.root->child("ui");
    auto on = [](rt::DisplayObject& o, EventType t, const char* name, std::function<void(Event&)> fn) {
        o.listen(t, name, std::move(fn));
    };
    // The two layers share the work: touchbg takes the press, then touchx takes the moves and the
    // release.
    rt::DisplayObject& touchbg = g.root->child("touchbg");
    rt::DisplayObject& touchx = g.root->child("touchx");
    rt::DisplayObject& jump = ui.child("jumpbt");
    if (g.shell.app == 1) {
        on(touchbg, EventType::pointerDown, "touchbgx", [gp](Event& e) { padPress(*gp, e.stage, 0, false); });
        on(touchx, EventType::pointerMove, "touchbtx", [gp](Event& e) { padMove(*gp, e.stage, 0, false); });
        on(touchx, EventType::pointerUp, "touchbtxx", [gp](Event&) { movestop(*gp); });
        // Leaving the layer counts as a release, so the figure doesn't keep walking when the
        // button goes up elsewhere.
        on(touchx, EventType::rollOut, "touchbtxf", [gp](Event&) { movestop(*gp); });
        on(jump, EventType::pointerDown, "jumpbtx", [gp](Event&) { Jump(*gp); });
        on(jump, EventType::pointerUp, "jumpbtxx", [gp](Event&) { jumpRelease(*gp, false); });
        on(jump, EventType::rollOut, "jumpbtxxd", [gp](Event&) { jumpRelease(*gp, false); });
        on(ui.child("runbt"), EventType::pointerDown, "runbtx", [gp](Event&) { Run(*gp); });
        on(ui.child("dropbt"), EventType::pointerDown, "dropbtx", [gp](Event&) { Drop(*gp); });
        on(ui.child("actionbt"), EventType::pointerDown, "actionbtx", [gp](Event&) { Action(*gp); });
        on(ui.child("flashlightbt"), EventType::pointerDown, "flashlightbtx", [gp](Event&) { flashlightButton(*gp); });
    } else {
        g.stage.jumpTouchID = g.stage.touchbgTouchID = -1;
        on(touchbg, EventType::touchBegin, "touchbgxa", [gp](Event& e) { padPress(*gp, e.stage, e.finger, true); });
        on(touchx, EventType::touchMove, "touchbtxaa", [gp](Event& e) { padMove(*gp, e.stage, e.finger, true); });
        auto release = [gp](Event& e) {
            // Lifting another finger, such as the jumping one, must not stop the walk.
            if (e.finger == gp->stage.touchbgTouchID)
                movestop(*gp);
        };
        on(touchx, EventType::touchEnd, "touchbtxxa", release);
        on(touchx, EventType::rollOut, "touchbtxxaa", release);
        on(jump, EventType::touchBegin, "jumpbtxt", [gp](Event& e) {
            Jump(*gp);
            // Recording the finger lets padPress turn it away if it slides or presses on the walk
            // layer.
            gp->stage.jumpTouchID = e.finger;
        });
        on(jump, EventType::touchEnd, "jumpbtxxt", [gp](Event&) { jumpRelease(*gp, true); });
        on(jump, EventType::rollOut, "jumpbtxxaax", [gp](Event&) { jumpRelease(*gp, true); });
        on(ui.child("runbt"), EventType::touchBegin, "runbtxt", [gp](Event&) { Run(*gp); });
        on(ui.child("dropbt"), EventType::touchBegin, "dropbtxt", [gp](Event&) { Drop(*gp); });
        on(ui.child("actionbt"), EventType::touchBegin, "actionbtxt", [gp](Event&) { Action(*gp); });
        on(ui.child("flashlightbt"), EventType::touchBegin, "flashlightbtxx", [gp](Event&) { flashlightButton(*gp); });
    }
    // These two buttons listen for the pointer in both modes, unlike the controls above.
    on(g.root->child("debugbt"), EventType::pointerDown, "debugbtx", [gp](Event&) { debugbtx(*gp); });
    on(g.root->child("pausebt"), EventType::pointerDown, "pausebtx", [gp](Event&) { gopause(*gp); });
}

}  // namespace qm::game
