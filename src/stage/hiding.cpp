// Hiding spots: lockers, desks, garbage bins, wall niches and pillars. While the player is inside, monsters
// neither see nor touch him and an overlay offers the way out.

#include "stage/hiding.h"
#include "monsters/monsters.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/player.h"
#include "stage/proximity.h"

namespace qm::game {

namespace {

constexpr double kSlide = 2;  // px a frame onto the spot
constexpr int kInside = 25;   // the in-spot view's frame that hands over to the inside page
constexpr int kButtonExitGrace = 25;
constexpr int kEnterFrame = 2;  // a spot's "enter" starts here

rt::Clip& spot(Game& g, int i) {
    return g.clip("bg").clip("hide" + std::to_string(i));
}

const char* entryLabel(const Game& g) {
    const std::string& kind = g.stage.dropstage;
    int i = g.stage.hidehit;
    if (kind == "endroom" || kind == "null")
        return "hidewall";
    if (kind == "soul")
        return "hidelocker";
    if (i >= 10 && i <= 15)
        return "hidedesk";
    if (i >= 16 && i <= 20)
        return "hidegarbage";
    return "hidelocker";
}

void faceRight(Game& g) {
    playerFigure(g).setScaleX(g.stage.charscale);
    g.stage.chardir = 1;
}

void stopThePlayer(Game& g) {
    g.stage.xvelocity = 0, g.stage.yvelocity = 0;
    walkrightstop(g);
    walkleftstop(g);
    movestop(g);
    g.stage.onepush = 1;
}

void cones(Game& g, const char* label) {
    if (g.stage.dropstage != "school" || g.stage.flashlight != 2)
        return;
    for (const char* cone : {"lightx", "lightx2"})
        g.clip("bg").clip(cone).gotoAndPlay(label);
}

void gohiding(Game& g) {
    if (g.shell.pause != 1)
        return;
    rt::DisplayObject& figure = playerFigure(g);
    g.clip("bg").child("insidehide").setX(figure.x());
    g.stage.canthittimer = 10;
    double target = spot(g, g.stage.hidehit).x();
    if (figure.x() < target - kSlide) {
        figure.setX(figure.x() + kSlide);
    } else if (figure.x() > target + kSlide) {
        figure.setX(figure.x() - kSlide);
    } else {
        figure.setX(target);
        g.rt.removeFrameHandler("gohiding");
    }
    vcam(g);
}

// The exit button of the inside page: 25 frames of grace, and both exits play.
void exitButton(Game& g) {
    g.stage.canthittimer = kButtonExitGrace;
    g.clip("bg").clip("insidehide").gotoAndPlay("exit");
    spot(g, g.stage.hidehit).gotoAndPlay("exit");
    g.clip("hidefg").gotoAndStop(2);
}

void insidePage(Game& g, rt::Clip& overlay) {
    rt::DisplayObject& button = overlay.child("exitbt");
    // On stage 0's lesson the button waits until the monster has run past.
    bool lesson = g.stage.dropstage == "intro2";
    g.stage.fullhiding = lesson ? state::FullHiding::outside : state::FullHiding::inside;
    button.setVisible(!lesson);
    Game* gp = &g;
    button.listen(rt::EventType::pointerDown, "exitbtx", [gp](rt::Event&) { exitButton(*gp); });
}

}  // namespace

void gohide(Game& g) {
    auto& s = g.stage;
    stopThePlayer(g);
    rt::Clip& bg = g.clip("bg");
    bg.clip("insidehide").setVisible(true);
    bg.clip("insidehide").gotoAndPlay(2);
    if (s.dropstage == "intro2") {
        gohidetutorial(g);
    } else {
        playerRig(g).gotoAndPlay(entryLabel(g));
    }
    if (s.stagepick == 17 && g.monsters.monsteraggro[2] == 3)
        g.monsters.monsteraggro[2] = 4;
    faceRight(g);
    spot(g, s.hidehit).gotoAndPlay("enter");
    g.shell.stopall = 2;
    g.monsters.monstertimer[1] += 30;
    s.actionshow = state::ActionCode::none;
    s.hiding = state::Hiding::hidden;
    g.root->child("ui").setVisible(false);
    cones(g, "off");
    if (s.dropstage == "null") {
        rt::DisplayObject& figure = playerFigure(g);
        bg.child("insidehide").setX(figure.x());
        figure.setX(spot(g, 1).x());
        s.canthittimer = 10;
        vcam(g);
    } else {
        Game* gp = &g;
        g.rt.addFrameHandler("gohiding", [gp] { gohiding(*gp); });
    }
}

void unhide(Game& g) {
    auto& s = g.stage;
    faceRight(g);
    playerFigure(g).setVisible(true);
    g.shell.stopall = 1;
    g.root->child("ui").setVisible(true);
    s.hidehit = 0;
    checkhidehit(g);
    stopThePlayer(g);
    s.hiding = state::Hiding::visible;
    s.fullhiding = state::FullHiding::outside;
    cones(g, "on");
    playPlayerState(g, "still");
    g.clip("hidefg").gotoAndStop(2);
    g.rt.removeFrameHandler("gohiding");
}

void bindHiding(Game& g) {
    Game* gp = &g;
    g.rt.defineCall("unhide", [gp](rt::Clip&) { unhide(*gp); });
    g.rt.defineCall("hideplayer", [gp](rt::Clip&) { playerFigure(*gp).setVisible(false); });
    g.rt.bindScript("lockerfade_785", kInside, [gp](rt::Clip&) { gp->clip("hidefg").gotoAndStop(3); });
    g.rt.bindScript("hidefg_clip", 3, [gp](rt::Clip& overlay) { insidePage(*gp, overlay); });
    // The spots drawn with their scripted frames: the figure hidden, then unhide at the exit's end.
    struct SpotFrames {
        const char* symbol;
        int hidden, done;
    };
    // The locker, the desk and the bin sound as the entry starts; the niches and pillars are silent.
    struct SpotSound {
        const char* symbol;
        state::Sfx sound;
    };
    for (const SpotSound& s :
         {SpotSound{"lockerhide_385", state::Sfx::hidelocker}, SpotSound{"hidedesk_390", state::Sfx::hidedesk},
          SpotSound{"garbagebin_388", state::Sfx::hidecan}})
        g.rt.bindScript(s.symbol, kEnterFrame, [gp, sound = s.sound](rt::Clip&) { playsfx(*gp, sound); });
    for (const SpotFrames& f : {SpotFrames{"lockerhide_385", 9, 55}, SpotFrames{"hidedesk_390", 14, 62},
                                SpotFrames{"garbagebin_388", 14, 66}, SpotFrames{"bkroomhide_921", 9, 51},
                                SpotFrames{"hidingalan_914", 9, 51}, SpotFrames{"hidingtutoral_813", 9, 61}}) {
        g.rt.bindScript(f.symbol, f.hidden, [gp](rt::Clip&) { playerFigure(*gp).setVisible(false); });
        g.rt.bindScript(f.symbol, f.done, [gp](rt::Clip&) { unhide(*gp); });
    }
}

}  // namespace qm::game
