// The escape from a grab. The moon, the locker hand and the hand of NULL seize the player instead of striking
// him; each press of the action key or the escape button brings him one step nearer to breaking free, and the
// last one makes the grabber let go.

#include <algorithm>

#include "monsters/monsters.h"
#include "shell/game_root.h"
#include "stage/player.h"
#include "stage/proximity.h"

namespace qm::game {

namespace {

constexpr int kEscapePage = 4;       // the hiding overlay's grab page, label "escape"
constexpr int kPressFrame = 2;       // the escape button's press animation starts here
constexpr double kNullRetreat = 40;  // px per frame the hand of NULL starts its retreat with

// Every escape makes the stage's later grabs longer: by two presses, by one in the NULL fight.
int extraPresses(const Game& g) {
    return g.stage.dropstage == "null" ? 1 : 2;
}

void showProgress(Game& g) {
    const auto& s = g.stage;
    rt::Clip& page = g.clip("hidefg");
    page.clip("escapebt").gotoAndPlay(kPressFrame);
    double left = g.monsters.escapetriesmax > 0 ? static_cast<double>(s.escapetries) / g.monsters.escapetriesmax : 0;
    page.at("barx.barx").setScaleX(std::max(0.0, left));
}

void nullHandLetsGo(Game& g) {
    g.stage.handlocker = 3;
    g.monsters.handspeed = kNullRetreat;
    g.clip("bg").at("handx.handx").setVisible(true);
    g.clip("staticfg").gotoAndPlay("glitch2");
}

// The hand goes back into the big locker and the locker is sealed again.
void lockerHandLetsGo(Game& g) {
    g.rt.removeFrameHandler("hand_event");
    g.clip("staticfg").gotoAndPlay("glitch2");
    g.stage.handlocker = 0;
    g.monsters.handspeed = 0;
    rt::Clip& locker = g.clip("bg").clip("biglocker");
    locker.child("handx").setPosition(0, 0);
    g.monsters.talismans = 0;
    locker.gotoAndPlay("reset");
}

// The moon drops the player where it caught him and stands on the floor again, ready to rise at once.
void moonLetsGo(Game& g) {
    auto& m = g.monsters;
    m.moonmove = 1;
    m.moontimer = 0;
    g.stage.moongrabtimer = 0;
    m.monstertimer[5] = 0;
    m.monsteraggro[5] = 1;
    g.clip("staticfg").gotoAndPlay("glitch2");
    playerFigure(g).setX(g.stage.lastx);
    staticoff(g);
}

void grabberLetsGo(Game& g) {
    const auto& s = g.stage;
    if (s.dropstage == "null" && s.handlocker == 2) {
        nullHandLetsGo(g);
    } else if (s.handlocker == 2) {
        lockerHandLetsGo(g);
    } else if (s.moongrabtimer > 0) {
        moonLetsGo(g);
    }
}

void resumePlay(Game& g) {
    auto& s = g.stage;
    movestop(g);
    s.onepush = 1;
    g.shell.stopall = 1;
    s.stopmonster = 1;
    walkleftstop(g);
    walkrightstop(g);
    playPlayerState(g, "still");
    g.root->child("ui").setVisible(true);
    g.clip("hidefg").gotoAndStop(1);
}

void breakFree(Game& g) {
    auto& s = g.stage;
    s.onground = false;  // he drops to the floor
    s.actionshow = state::ActionCode::none;
    changeaction(g);
    grabberLetsGo(g);
    resumePlay(g);
    g.monsters.plusescape += extraPresses(g);
}

// Each touch or click on the button counts once; in touch mode the touch alone, since it also arrives as a
// pointer press.
void escapePage(Game& g, rt::Clip& page) {
    Game* gp = &g;
    rt::DisplayObject& button = page.child("escapebt");
    if (g.shell.app == 2) {
        button.listen(rt::EventType::touchBegin, "escapebtxx", [gp](rt::Event&) { tryescape(*gp); });
    } else {
        button.listen(rt::EventType::pointerDown, "escapebtx", [gp](rt::Event&) { tryescape(*gp); });
    }
}

}  // namespace

void tryescape(Game& g) {
    auto& s = g.stage;
    --s.escapetries;
    camshakego2(g);
    showProgress(g);
    if (s.escapetries < 1)
        breakFree(g);
}

void bindEscapePage(Game& g) {
    Game* gp = &g;
    g.rt.bindScript("hidefg_clip", kEscapePage, [gp](rt::Clip& page) { escapePage(*gp, page); });
}

}  // namespace qm::game
