// Push-out: after each move the figure is pushed back out of the solid shape one pixel at a time, and
// lands on floors; one-way floors are passed from below and stood on from above.

#include "shell/shell.h"
#include "stage/player.h"
#include "stage/proximity.h"

namespace qm::game {

namespace {

constexpr double kWallProbe = 35;     // px left and right of the figure, on the stage
constexpr double kWallProbePc = 30;   // the same for the platform game's avatar
constexpr double kCeilingProbe = 80;  // px above the feet
constexpr double kStandVelocity = 3, kStandGravity = 2, kCeilingVelocity = 2;

// Which figure, shapes and rules one set of routines works with.
struct Body {
    rt::DisplayObject& figure;
    rt::DisplayObject& parent;  // its position is added; its scale is not
    rt::DisplayObject& solid;
    rt::DisplayObject& oneWay;
    bool stage;  // the stage set, not the platform game's
    double wallProbe;
};

Body stageBody(Game& g) {
    rt::Clip& bg = g.clip("bg");
    return {bg.child("char"), bg, bg.child("ground"), bg.child("ground2"), true, kWallProbe};
}

Body pcBody(Game& g) {
    rt::Clip& pc = g.root->clipAt("pc.pc");
    return {pc.child("char"), pc, pc.child("ground"), pc.child("ground2"), false, kWallProbePc};
}

// The shapes are tested in screen coordinates, as the layout clip sits at scale 1 with the screen's origin.
bool inside(rt::DisplayObject& shape, double x, double y) {
    return shape.hitTestPoint(x, y, true);
}

void wall(Game& g, Body b, double side) {
    double virtx = b.figure.x() + b.parent.x() + g.stage.xvelocity;
    double virty = b.figure.y() + b.parent.y();
    for (double d : g.stage.vertarr) {
        double px = virtx + side * b.wallProbe, py = virty + d;
        while (inside(b.solid, px, py)) {
            virtx -= side;
            px -= side;
            b.figure.setX(b.figure.x() - side);
            g.stage.xvelocity = 0;
        }
    }
}

void ceiling(Game& g, Body b) {
    double virtx = b.figure.x() + b.parent.x();
    double virty = b.figure.y() + b.parent.y();
    for (double d : g.stage.uparr) {
        double px = virtx + d, py = virty - kCeilingProbe;
        while (inside(b.solid, px, py)) {
            virty += 1;
            py += 1;
            b.figure.setY(b.figure.y() + 1);
            g.stage.yvelocity = kCeilingVelocity;
        }
    }
}

void clearContacts(Game& g, bool oneWay) {
    auto& s = g.stage;
    s.npchit = 0, s.qportalhit = 0, s.notehit = 0, s.extrahit = 0, s.hidehit = 0;
    if (!oneWay)
        s.pchit = 0, s.camhit = 0;
}

void land(Game& g, Body b, bool oneWay) {
    if (!b.stage) {
        auto& avatar = static_cast<rt::Clip&>(b.figure);
        avatar.gotoAndPlay(g.stage.walking == 1 ? "still" : "run");
        return;
    }
    playLanding(g);
    clearContacts(g, oneWay);
}

// One floor pass: while a probe lies in the shape the figure is lifted a pixel and stands. The two passes
// differ only in what standing on their floor says about dropping through it.
void floorPass(Game& g, Body b, rt::DisplayObject& shape, bool oneWay, double virtx, double& virty) {
    auto& s = g.stage;
    rt::DisplayObject& dropbt = g.root->at("ui.dropbt");
    for (double d : s.downarr) {
        double px = virtx + d, py = virty;
        while (inside(shape, px, py)) {
            if (!s.onground)
                land(g, b, oneWay);
            if (oneWay) {
                bool nullPhase = s.dropstage == "null" && g.bosses.phaseon2 >= 2;
                dropbt.setVisible(!b.stage || !nullPhase);
                s.candrop = 2;
            } else if (b.stage) {
                s.candrop = 1;
                dropbt.setVisible(false);
            }
            s.jumping = false;
            s.onground = true;
            virty -= 1, py -= 1;
            b.figure.setY(b.figure.y() - 1);
            s.Gravity = kStandGravity;
            s.yvelocity = kStandVelocity;
            if (s.upPress)
                Jump(g);
        }
    }
}

void floors(Game& g, Body b) {
    double virtx = b.figure.x() + b.parent.x();
    double virty = b.figure.y() + b.parent.y();
    floorPass(g, b, b.solid, false, virtx, virty);
    if (g.stage.yvelocity > 0)  // moving up passes through one-way floors
        floorPass(g, b, b.oneWay, true, virtx, virty);
}

}  // namespace

void LeftPush(Game& g) {
    wall(g, stageBody(g), -1);
}
void RightPush(Game& g) {
    wall(g, stageBody(g), +1);
}
void downPush(Game& g) {
    ceiling(g, stageBody(g));
}
void upPush(Game& g) {
    floors(g, stageBody(g));
}
void LeftPush2(Game& g) {
    wall(g, pcBody(g), -1);
}
void RightPush2(Game& g) {
    wall(g, pcBody(g), +1);
}
void downPush2(Game& g) {
    ceiling(g, pcBody(g));
}
void upPush2(Game& g) {
    floors(g, pcBody(g));
}

}  // namespace qm::game
