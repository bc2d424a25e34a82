// Proximity checks and the action button: which stage objects the player touches, and what one press of the
// action button does next.

#include "stage/proximity.h"
#include "nightshift/nightshift.h"
#include "shell/shell.h"
#include "stage/camera.h"
#include "stage/hiding.h"
#include "stage/player.h"
#include "stage/stage.h"
#include "story/presentation/dialogue.h"

namespace qm::game {

namespace {

// Tests the player's hitbox against the stage's objects and turns a contact into an action code
// for the button. The object checks keep a flag per object, 2 while touched and 1 otherwise, and
// an index per kind that holds the object touched first, or 0. While the figure stands, physic
// calls checkallhit and then checknohit, which withdraws the action once no flag reads 2.
// changeaction draws the button from actionshow, and Action carries out the code found there.
constexpr double kBelowRule = 25;  // an object this far below the feet lies on a lower floor
constexpr double kFallCatchY = -83;

// One kind of object the checks look for.
struct Kind {
    const char* stem;  // bg.<stem><i>
    bool wholeClip;    // the whole clip is tested, not its hitbox
    // Set when an object on a lower floor must not count although the hitboxes meet.
    bool heightRule;
    state::ActionCode code;  // the action code it offers; none for hazard zones
};

rt::DisplayObject& hitbox(Game& g) {
    return playerFigure(g).child("hitbox");
}

// The player's figure and hitbox, looked up once for a whole round of checks.
struct Player {
    rt::DisplayObject& figure;
    rt::DisplayObject& hitbox;
};

Player player(Game& g) {
    rt::DisplayObject& figure = playerFigure(g);
    return {figure, figure.child("hitbox")};
}

// y grows downwards, so with the feet at 300 an object at 320 counts and one at 325 does not.
// Objects above the feet are not limited.
bool touches(const Player& p, rt::DisplayObject& object, bool wholeClip, bool heightRule) {
    rt::DisplayObject& part = wholeClip ? object : object.child("hitbox");
    if (!part.hitTestObject(p.hitbox))
        return false;
    return !heightRule || object.y() < p.figure.y() + kBelowRule;
}

// The first contact keeps the index until checknohit or a landing sets it back to 0. That reset on
// landing lets an object be offered again after Jump has cleared the action, even if contact was
// never lost.
void offer(Game& g, int& index, int i, state::ActionCode code) {
    if (index != 0)
        return;
    index = i;
    // Hazard zones record their index but leave the button as it is.
    if (code != state::ActionCode::none) {
        g.stage.actionshow = code;
        changeaction(g);
    }
}

template <int N>
void checkKind(Game& g, const Kind& kind, int count, state::Family<int, N>& flags, int& index) {
    rt::Clip& bg = g.clip("bg");
    Player p = player(g);
    std::string name = kind.stem;
    // Numbering starts at 1. Flags past count are not written here, yet anyTouching reads all N,
    // so none of them may be left at 2.
    for (int i = 1; i <= count && i <= N; ++i) {
        // Cuts the old number off so the string can be reused: "npc9" goes back to "npc" and then
        // becomes "npc10".
        name.resize(std::char_traits<char>::length(kind.stem));
        name += std::to_string(i);
        rt::DisplayObject& object = bg.child(name);
        if (touches(p, object, kind.wholeClip, kind.heightRule)) {
            offer(g, index, i, kind.code);
            flags[i] = 2;
        } else {
            flags[i] = 1;
        }
    }
}

// For objects that exist once: the index is simply 1 when touched, and the whole clip is tested
// with the height rule.
void checkSingle(Game& g, const char* name, int& flag, int& index, state::ActionCode code) {
    if (touches(player(g), g.clip("bg").child(name), true, true)) {
        offer(g, index, 1, code);
        flag = 2;
    } else {
        flag = 1;
    }
}

template <int N>
bool anyTouching(const state::Family<int, N>& flags) {
    for (int i = 1; i <= N; ++i) {
        if (flags[i] == 2)
            return true;
    }
    return false;
}

}  // namespace

void checkpchit(Game& g) {
    checkSingle(g, "pc", g.stage.checkpc, g.stage.pchit, state::ActionCode::computer);
}
void checkcamhit(Game& g) {
    checkSingle(g, "cam", g.stage.checkcam, g.stage.camhit, state::ActionCode::camera);
}
void checknpchit(Game& g) {
    checkKind(g, {"npc", false, true, state::ActionCode::talk}, g.stage.maxnpc, g.stage.npchitcheck, g.stage.npchit);
}
void checkqportalhit(Game& g) {
    checkKind(g, {"qportal", false, true, state::ActionCode::door}, g.stage.maxqportal, g.stage.qportalcheck,
              g.stage.qportalhit);
}
void checknotehit(Game& g) {
    checkKind(g, {"note", false, true, state::ActionCode::note}, g.stage.maxnotes, g.stage.notecheck, g.stage.notehit);
}
void checkextrahit(Game& g) {
    checkKind(g, {"extra", true, true, state::ActionCode::extra}, g.stage.maxextra, g.stage.extracheck,
              g.stage.extrahit);
}
void checkbdoorhit(Game& g) {
    checkKind(g, {"bdoor", false, true, state::ActionCode::bathroomdoor}, g.stage.maxbdoor, g.stage.bdoorcheck,
              g.stage.bdoorhit);
}
void checkhidehit(Game& g) {
    checkKind(g, {"hide", false, false, state::ActionCode::hide}, g.stage.maxhides, g.stage.hidecheck, g.stage.hidehit);
}
void checkbadtouchhit(Game& g) {
    checkKind(g, {"badtouch", true, false, state::ActionCode::none}, g.stage.maxbadtouch, g.stage.badtouchcheck,
              g.stage.badtouchhit);
}

// Works only from the ground, and its order matters from the walk stops on.
void checkdoorhit2(Game& g) {
    auto& s = g.stage;
    rt::DisplayObject& door = g.clip("bg").child("doorx2");
    if (!s.onground || !door.child("hitbox").hitTestObject(hitbox(g)))
        return;
    playPlayerState(g, "still");
    static_cast<rt::Clip&>(door).gotoAndPlay(2);
    s.debugon = 1;
    g.clip("debugopen").gotoAndStop(2);
    s.xvelocity = 0, s.yvelocity = 0;
    // Both stops must come before stopall becomes 2, because walkstop acts only while free() holds
    // and walking would otherwise stay set.
    walkrightstop(g);
    walkleftstop(g);
    g.shell.stopall = 2;
    s.stopmonster = 2;
    clearstage(g);
}

// Only the height is changed; x and the velocities stay, so the figure goes on falling from -83.
void checkfallhit(Game& g) {
    if (!g.clip("bg").child("deathx").hitTestObject(hitbox(g)))
        return;
    playerFigure(g).setY(kFallCatchY);
    g.stage.qmap = 2;
    checkbgwidth(g);
    // eFrame called vcam before the move, so it is called again for the new position.
    vcam(g);
}

// Each kind guards only its own index, so when several kinds are first touched in one round the
// later check sets the button. A computer and a door touched together offer the door.
void checkallhit(Game& g) {
    auto& s = g.stage;
    if (!s.onground)
        return;
    if (s.dropstage == "school") {
        checkpchit(g);
        checkcamhit(g);
    }
    if (s.maxnpc >= 1)
        checknpchit(g);
    if (s.maxqportal >= 1)
        checkqportalhit(g);
    if (s.maxnotes >= 1)
        checknotehit(g);
    if (s.maxextra >= 1)
        checkextrahit(g);
    if (s.maxbdoor >= 1)
        checkbdoorhit(g);
    if (s.maxhides >= 1)
        checkhidehit(g);
    // Comes last because it can end the stage through clearstage.
    if (s.lightdoor == 2)
        checkdoorhit2(g);
}

// One touched object of any kind keeps the action and all indexes. It relies on the flags being
// fresh, so it has to follow the checks.
void checknohit(Game& g) {
    auto& s = g.stage;
    bool touching = s.checkpc == 2 || s.checkcam == 2 || s.checkpiano == 2 || anyTouching(s.npchitcheck) ||
                    anyTouching(s.qportalcheck) || anyTouching(s.hidecheck) || anyTouching(s.notecheck) ||
                    anyTouching(s.extracheck) || anyTouching(s.bdoorcheck) || anyTouching(s.badtouchcheck);
    if (touching)
        return;
    // Back to 0, so that the next contact counts as new and offer accepts it.
    s.npchit = s.qportalhit = s.notehit = s.extrahit = s.hidehit = s.bdoorhit = s.badtouchhit = 0;
    s.pchit = s.camhit = s.pianohit = 0;
    s.actionshow = state::ActionCode::none;
    changeaction(g);
    if (auto* piano = g.findClip("musicgame"))
        piano->gotoAndStop(1);
}

// Callers must set actionshow first, since the button is drawn from it alone.
void changeaction(Game& g) {
    rt::Clip& button = g.root->clipAt("ui.actionbt");
    state::ActionCode code = g.stage.actionshow;
    if (code == state::ActionCode::none) {
        button.setVisible(false);
        button.gotoAndStop(1);
        return;
    }
    // The enum's values double as frame numbers, so renumbering the codes would show the wrong
    // pictures.
    button.gotoAndStop(static_cast<int>(code));  // a frame per code
    if (code == state::ActionCode::door)
        button.clip("dirx").gotoAndStop(3);
    button.setVisible(true);
}

void Action(Game& g) {
    switch (g.stage.actionshow) {
        case state::ActionCode::talk:
            gotalk(g);
            break;
        case state::ActionCode::door:
            goqportal(g);
            break;
        case state::ActionCode::hide:
            gohide(g);
            break;
        case state::ActionCode::extra:
            goextra(g);
            break;
        case state::ActionCode::note:
            gonote(g);
            break;
        case state::ActionCode::computer:
            // Pressing again while the computer is open does nothing; the camera follows the same
            // rule.
            if (g.stage.openpc == 1)
                gopc(g);
            break;
        case state::ActionCode::camera:
            if (g.stage.opencam == 1)
                gocam(g);
            break;
        case state::ActionCode::bathroomdoor:
            gobdoor(g);
            break;
        case state::ActionCode::piano:
            pushpiano(g);
            break;
        default:
            break;
    }
}

}  // namespace qm::game
